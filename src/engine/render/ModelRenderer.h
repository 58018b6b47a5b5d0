#pragma once

#include "engine/render/Material.h"
#include "engine/render/Visual.h"
#include "engine/render/model/ModelAsset.h"

namespace engine {

/// Shows a model at its object, posed by the `Animator` on the same object if there is one.
class ModelRenderer : public Visual {
public:
    ModelAsset model;
    Material material;
    /// Multiplies the model's colours; an alpha below 1 makes it translucent.
    Color tint{1, 1, 1, 1};
    bool castsShadow = true;

    void Submit(DrawList& list) override;

private:
    ENGINE_COMPONENT(ModelRenderer, Visual, (model, material, tint, castsShadow))
};

}  // namespace engine
