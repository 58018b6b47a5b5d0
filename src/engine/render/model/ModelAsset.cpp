/*
 * Reads the name of a model from content and looks the model up when it is first wanted, keeping
 * the pointer so that later calls skip the search.
 */
#include "engine/render/model/ModelAsset.h"

#include "engine/content/ContentFiles.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelBuilder.h"

namespace engine {

const Model& ModelAsset::Get() const {
    if (!built) built = &Model::Named(name);
    return *built;
}

void ModelAsset::ReadContent(const ContentNode& node) {
    *this = {};
    if (node.IsEmpty()) return;
    ContentFiles::RequireAsset(node, ModelBuilder::Folder, ".yaml");
    name = node.Text();
}

}  // namespace engine
