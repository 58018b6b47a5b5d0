#include <malloc.h>

#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brimhold {
namespace {

enum class Place { InPlay, Pooled };

/// The pool is counted apart, as it grows to the most that any battle has needed.
template <class T>
std::ptrdiff_t Count(Place place) {
    return std::ranges::count_if(Scenes::FindAll<T>(Include::Inactive), [&](const Ref<T>& each) {
        return each->object->Path().starts_with("ObjectsPoolHiddenTransform") == (place == Place::Pooled);
    });
}

/// What is in use rather than what the process holds, so that any table or list of subscribers that grows shows.
std::size_t HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace

void AddCensusCommand(Playtest& playtest) {
    playtest.AddCommand("census", [&](const Arguments& arguments) {
        arguments.Expect(0);
        playtest.Print({{"objects", Count<Transform>(Place::InPlay)},
                        {"components", Count<Component>(Place::InPlay)},
                        {"pooled", Count<Transform>(Place::Pooled)},
                        {"heapKb", HeapKilobytes()}});
    });
}

}  // namespace brimhold
