/*
 * Looks up colour names in a palette file that is loaded together with the state.
 */
#include "engine/content/Palette.h"

#include "engine/base/PerRun.h"
#include "engine/content/ContentFiles.h"

namespace engine {
namespace {

struct State {
    ContentNode colors = ContentFiles::Load("Data/Palette.yaml");
};
PerRun<State> state;

}  // namespace

std::optional<Color> Palette::Find(std::string_view name) {
    const ContentNode* const color = state->colors.Find(name);
    // The entry goes straight to `Color::Parse`, so it cannot refer to another palette name.
    return color ? Color::Parse(color->Text()) : std::nullopt;
}

}  // namespace engine
