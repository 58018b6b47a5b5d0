#pragma once

#include <string>
#include <vector>

#include "battle/spells/casting/SpellCaster.h"
#include "core/Prelude.h"

namespace brimhold {

/// Keeps the errors that the game logs, each text once. Ordinary play must log none.
///
/// One error is no fault: a cast that the limit ends because its caster lay knocked down through it. The game says so
/// as it ends the cast, and such lines are only counted.
class ErrorLog : public Tracked {
public:
    ErrorLog() {
        Log::OnLine.Add(this, &ErrorLog::Note);
        SpellCaster::OnCastTimeout.Add(this, &ErrorLog::NoteTimeout);
    }

    const std::vector<std::string>& Lines() const { return lines; }
    /// Casts ended by the limit after a fall.
    int FallenCasts() const { return fallenCasts; }

private:
    /// Every level logs this as it loads, with nothing wrong.
    static constexpr std::string_view LevelReminder = "Вызвать ивент когда нужно!!!";

    void NoteTimeout(const SpellCaster::Timeout& timeout) {
        if (timeout.isAfterFall) afterFall = timeout.line;
    }

    void Note(LogLevel level, std::string_view line) {
        if (level != LogLevel::Error || line == LevelReminder) return;
        if (!afterFall.empty() && line == afterFall) {
            afterFall.clear();
            ++fallenCasts;
            return;
        }
        AddUnique(lines, std::string(line));
    }

    std::vector<std::string> lines;
    /// The line that the game is about to log for a cast ended after a fall.
    std::string afterFall;
    int fallenCasts = 0;
};

}  // namespace brimhold
