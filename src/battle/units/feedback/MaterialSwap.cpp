/*
 * Holds pairs of a model and the material it wore when remembered. Apply leaves these pairs alone,
 * so it can be repeated and Restore still gives back the first material.
 */
#include "battle/units/feedback/MaterialSwap.h"

#include "engine/render/ModelRenderer.h"

namespace brimhold {

void MaterialSwap::Remember(const std::vector<Ref<ModelRenderer>>& renderers) {
    // Call this once, while the models wear their own materials: what they wear now is what
    // Restore returns, and a second call adds to the list.
    for (const Ref<ModelRenderer>& renderer : renderers) originals.emplace_back(renderer, renderer->material);
}

void MaterialSwap::Apply(const Material& material) const {
    for (const auto& [renderer, original] : originals) renderer->material = material;
}

void MaterialSwap::Restore() const {
    for (const auto& [renderer, original] : originals) renderer->material = original;
}

}  // namespace brimhold
