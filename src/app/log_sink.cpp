#include "app/log_sink.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "runtime/log.h"

void logToStandardError(bool verbose) {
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
