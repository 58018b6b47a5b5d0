/*
 * Adds a state field listing the names of the windows shown, in the order in which WindowManager
 * gives them.
 */
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

void AddWindowFields(Playtest& playtest) {
    playtest.AddStateField("windows", [] {
        std::vector<std::string> names;
        for (const WindowType kind : WindowManager::ShownWindows()) names.emplace_back(EnumName(kind));
        return names;
    });
}

}  // namespace brimhold
