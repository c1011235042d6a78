/*
 * Routes the runtime's log messages to standard error: the browser build filters by level itself
 * and writes plain lines, while the other build leaves filtering and colour to spdlog's default
 * logger.
 */
#include "app/log_sink.h"

#ifdef __EMSCRIPTEN__
#include <iostream>
#else
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#endif

#include "runtime/log.h"

#ifdef __EMSCRIPTEN__
// In the browser standard error is the page's console, which has its own levels and colours.
void logToStandardError(bool verbose) {
    rt::setLogSink([verbose](rt::LogLevel level, const std::string& msg) {
        // Indexed by the level's numeric value, so the order must follow rt::LogLevel.
        static const char* const names[] = {"debug", "info", "warning", "error"};
        if (level < rt::LogLevel::Warn && !verbose) return;
        std::cerr << names[static_cast<int>(level)] << ": " << msg << std::endl;
    });
}
#else
void logToStandardError(bool verbose) {
    // spdlog throws when a logger name is registered twice, so this can run only once per process.
    spdlog::set_default_logger(spdlog::stderr_color_mt("escape"));
    spdlog::set_pattern("%^%l%$: %v");
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    rt::setLogSink([](rt::LogLevel level, const std::string& msg) {
        switch (level) {
            case rt::LogLevel::Debug: spdlog::debug(msg); break;
            case rt::LogLevel::Info: spdlog::info(msg); break;
            case rt::LogLevel::Warn: spdlog::warn(msg); break;
            case rt::LogLevel::Error: spdlog::error(msg); break;
        }
    });
}
#endif
