#include <malloc.h>

#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brimhold {
namespace {

/// What is in use rather than what the process holds, so that any table or list of subscribers that grows shows.
std::size_t HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace

void AddCensusCommand(Playtest& playtest) {
    playtest.AddCommand("census", [&](const Arguments& arguments) {
        arguments.Expect(0);
        playtest.Print({{"objects", Scenes::FindAll<Transform>(Include::Inactive).size()},
                        {"components", Scenes::FindAll<Component>(Include::Inactive).size()},
                        {"heapKb", HeapKilobytes()}});
    });
}

}  // namespace brimhold
