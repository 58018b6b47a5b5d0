/*
 * Holds the run's layer names, where a name's place in the list is its layer's index and its bit
 * in a LayerMask. "Default" comes first, which makes it the layer of a default-constructed Layer,
 * and the declared names follow.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"

namespace engine {
namespace {

struct State {
    State() {
        const ContentNode declared = ContentFiles::Load("Data/Layers.yaml");
        for (const ContentNode& name : declared.Items()) {
            // A mask has 32 bits, one for each layer. "Default" takes one, which leaves 31 for the
            // file.
            if (CountOf(names) == Layer::Capacity) name.Fail("too many layers");
            AddUnique(names, name.Text());
        }
    }

    std::vector<std::string> names{"Default"};
};
PerRun<State> state;

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(state->names, name);
    if (found == state->names.end()) throw std::invalid_argument("There is no layer " + std::string(name));
    Layer layer;
    layer.index = static_cast<int>(found - state->names.begin());
    return layer;
}

const std::string& Layer::Name() const {
    return state->names[index];
}

void Layer::ReadContent(const ContentNode& node) {
    // Checked ahead of Named, so that the error can point at the content and list the known names.
    if (!Contains(state->names, node.Text())) {
        detail::FailUnknown(node, "layer", node.Text(), {state->names.begin(), state->names.end()});
    }
    *this = Named(node.Text());
}

void LayerMask::ReadContent(const ContentNode& node) {
    // Reading replaces the mask and does not add to it.
    bits = 0;
    for (const ContentNode& name : node.Items()) Add(name.As<Layer>());
}

}  // namespace engine
