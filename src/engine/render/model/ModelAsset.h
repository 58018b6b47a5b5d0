#pragma once

#include <string>

namespace engine {

class ContentNode;
struct Model;

/// Names a model, or none: "Units/Swordsman" is Models/Units/Swordsman.yaml. Its triangles are not built until it is
/// first drawn.
class ModelAsset {
public:
    ModelAsset() = default;
    explicit ModelAsset(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    /// Throws when there is none or its file is faulty.
    const Model& Get() const;

    void ReadContent(const ContentNode& node);

private:
    std::string name;
    mutable const Model* built = nullptr;
};

}  // namespace engine
