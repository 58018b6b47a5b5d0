#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class ContentNode;

/// The group that an object belongs to for contacts and queries: "Default", or a name from Data/Layers.yaml.
class Layer {
public:
    static constexpr int Capacity = 32;

    Layer() = default;
    /// Throws for a name that is not declared.
    static Layer Named(std::string_view name);

    int Index() const { return index; }
    const std::string& Name() const;

    void ReadContent(const ContentNode& node);
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

/// A set of layers, written in content as a list of names.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }
    static LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }

    void Add(Layer layer) { bits |= 1u << layer.Index(); }
    void Add(LayerMask others) { bits |= others.bits; }
    bool Contains(Layer layer) const { return bits >> layer.Index() & 1; }
    std::uint32_t Bits() const { return bits; }

    void ReadContent(const ContentNode& node);
    bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits = 0;
};

}  // namespace engine
