#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Keeps the errors that the game logs, each text once. Ordinary play must log none.
class ErrorLog : public Tracked {
public:
    ErrorLog() { Log::OnLine.Add(this, &ErrorLog::Note); }

    const std::vector<std::string>& Lines() const { return lines; }

private:
    /// Every level logs this as it loads, with nothing wrong.
    static constexpr std::string_view LevelReminder = "Вызвать ивент когда нужно!!!";

    void Note(LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && line != LevelReminder) AddUnique(lines, std::string(line));
    }

    std::vector<std::string> lines;
};

}  // namespace brimhold
