/*
 * Builds models on demand into a map by name, and sorts the pieces of each into limbs while
 * keeping its triangle count and reach up to date.
 */
#include "engine/render/model/Model.h"

#include <map>

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/render/model/ModelBuilder.h"

namespace engine {
namespace {

PerRun<std::map<std::string, Model, std::less<>>> models;

}  // namespace

const Model& Model::Named(std::string_view name) {
    if (const auto built = models->find(name); built != models->end()) return built->second;
    // Map entries do not move, so references handed out earlier stay valid. A build that throws
    // stores nothing.
    return models->emplace(name, ModelBuilder::Build(name)).first->second;
}

void Model::Add(std::string_view bone, ModelPiece piece) {
    auto limb = std::ranges::find(limbs, bone, &Limb::bone);
    if (limb == limbs.end()) limb = limbs.insert(limb, {std::string(bone)});
    triangleCount += CountOf(piece.triangles);
    // The piece is measured before it is moved away below.
    radius = std::max(radius, Length(piece.centre) + piece.radius);
    limb->pieces.push_back(std::move(piece));
}

}  // namespace engine
