/*
 * Passes messages to one replaceable process-wide sink; the initial one prints warnings and above
 * to stderr, and an empty one drops everything.
 */
#include "runtime/log.h"

#include <cstdio>

namespace rt {
namespace {
LogSink& sink() {
    static LogSink s = [](LogLevel level, const std::string& msg) {
        if (level >= LogLevel::Warn) std::fprintf(stderr, "%s\n", msg.c_str());
    };
    return s;
}
}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }
void log(LogLevel level, const std::string& message) {
    if (sink()) sink()(level, message);
}

}  // namespace rt
