#pragma once
// The runtime's log: one line per call, routed to a sink the application installs.
#include <functional>
#include <string>

namespace rt {

enum class LogLevel { Debug, Info, Warn, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Replaces the sink; the default writes warnings and errors to stderr.
void setLogSink(LogSink sink);
void log(LogLevel level, const std::string& message);

}  // namespace rt
