#pragma once

#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/Material.h"

namespace engine {
class ModelRenderer;
}

namespace brimhold {

/// Coats some models in one material, and gives each its own back.
class MaterialSwap {
public:
    void Remember(const std::vector<Ref<ModelRenderer>>& renderers);
    void Apply(const Material& material) const;
    void Restore() const;

private:
    std::vector<std::pair<Ref<ModelRenderer>, Material>> originals;
};

}  // namespace brimhold
