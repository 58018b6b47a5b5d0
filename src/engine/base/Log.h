#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/base/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Lines for developers, written to standard error while the log is on.
class Log {
public:
    /// Hears every line, also while the log is off.
    static inline StaticEvent<LogLevel, std::string_view> OnLine;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
