/*
 * Lets a Monkey act N times, then prints how many buttons it touched and which windows it saw.
 */
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brimhold {

void AddMonkeyCommand(Playtest& playtest) {
    playtest.AddCommand("monkey N", [&](const Arguments& arguments) {
        const int actions = TruncateToInt(arguments.Expect(1).Number(0));
        Monkey monkey(playtest);
        monkey.Act(actions);
        // Throws if there is no way back, so a game left stuck fails the command.
        Player(playtest).ReturnToMenu();

        std::vector<std::string> windows;
        for (const WindowType kind : monkey.WindowsSeen()) windows.emplace_back(EnumName(kind));
        playtest.Print({{"actions", actions}, {"buttons", monkey.ButtonsTouched()}, {"windows", windows}});
    });
}

}  // namespace brimhold
