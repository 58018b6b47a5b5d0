#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/render/model/Model.h"

namespace engine {

struct ModelPart;
struct Solid;

/// Walks the parts of a model file, and of the files that it places, and makes a piece of every copy of every shape.
class ModelBuilder {
public:
    static constexpr std::string_view Folder = "Models";

    /// Throws a `ContentError` that points at the fault.
    static Model Build(std::string_view name);

private:
    struct Context;

    const ContentNode& File(std::string_view name);
    void AddFile(std::string_view name, Context context);
    void AddParts(const ContentNode& parts, const Context& context);
    void AddPart(const ContentNode& source, const Context& parent);
    void AddCopy(const ModelPart& part, const Solid* solid, Context context);
    void AddSolid(const ModelPart& part, Solid solid, const Context& context);

    Model model;
    std::map<std::string, ContentNode, std::less<>> files;
    std::vector<std::string_view> openFiles;
};

}  // namespace engine
