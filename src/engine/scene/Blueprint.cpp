/*
 * Folds a scene or template file, with the templates it builds on, into a tree of blueprints, and
 * makes scene objects from that tree. Load keeps each finished blueprint by its path, and Apply
 * first copies the one named by `from` and then lays its own entries over it. Build works in two
 * steps through Builder: Make creates the objects and components, then ReadFields fills in the
 * fields.
 */
#include "engine/scene/Blueprint.h"

#include <cctype>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/base/DeveloperMode.h"
#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, Blueprint> loaded;
    /// The chain of files being folded, which a `from` must not lead back into.
    std::vector<std::string> loading;
};
PerRun<State> state;

/// What content can say about the object itself.
struct Properties {
    bool active = true;
    bool developer = false;
    std::string tag;
    Layer layer;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    ENGINE_RECORD(Properties, (active, developer, tag, layer, position, rotation, scale))
};

bool SaysRemove(const ContentNode& node) {
    return node.IsText() && node.Text() == "remove";
}

// Tells component entries from properties by spelling: a capital first letter or a "::" anywhere
// makes a component, so `position` is a property.
bool NamesComponent(std::string_view key) {
    return !key.empty() && (std::isupper(static_cast<unsigned char>(key[0])) || key.find("::") != key.npos);
}

const TypeInfo& ComponentType(const ContentNode& entry) {
    return TypeRegistry::Named(entry.KeyNode(), &typeid(Component));
}

}  // namespace

/// Makes all objects first and reads their fields afterwards, so that a reference can point forwards.
class Blueprint::Builder {
public:
    void Make(const Blueprint& blueprint, Ref<Transform> parent) {
        const auto properties = blueprint.properties.As<Properties>();
        // Outside developer mode a developer object is left out with everything below it. The root
        // is made regardless, since Build has to return one.
        if (parent && properties.developer && !DeveloperMode::IsOn()) return;

        const auto entries = blueprint.components.Entries();
        const auto isTransform = [](const ContentNode& entry) {
            return ComponentType(entry).derivesFrom(typeid(Transform));
        };
        // An object receives its transform when it is made, so that entry is looked up before the
        // others. Without one the object gets a plain Transform.
        const auto ownTransform = std::ranges::find_if(entries, isTransform);
        SceneObject& object = SceneGraph::NewObject(
            blueprint.name, ownTransform == entries.end()
                                ? std::make_unique<Transform>()
                                : Content<std::unique_ptr<Transform>>::Create(ComponentType(*ownTransform)));
        SceneGraph::Place(object, parent, nullptr);
        // Set as soon as the root is placed, so that Build can bury a half-made tree if a later
        // step throws.
        if (!parent) root = &object;
        for (const std::string& file : blueprint.files) fileRoots.emplace_back(file, object.transform);
        SetProperties(object, properties);

        for (const ContentNode& entry : entries) {
            if (!isTransform(entry)) {
                auto component = Content<std::unique_ptr<Component>>::Create(ComponentType(entry));
                unread.emplace_back(&SceneGraph::Attach(object, std::move(component)), &entry);
            } else if (&entry == &*ownTransform) {
                // The transform already exists and only needs its fields read.
                unread.emplace_back(object.transform.Get(), &entry);
            } else {
                entry.Fail("an object has one transform");
            }
        }
        // Children come after their parent's components, so fields are also read from the top
        // down.
        for (const Blueprint& child : blueprint.children) Make(child, object.transform);
    }

    void ReadFields() const {
        for (const auto& [component, fields] : unread) {
            const Ref<Transform> holder = component->transform;
            // While this component's fields are read, a reference that names a file is resolved
            // from the component's own place in the tree.
            const References::ReadScope scope(*holder->object, [&](auto file) { return RootOf(file, holder); });
            // The reader takes an untyped pointer, so it gets the start of the whole object. The
            // Component base may lie elsewhere inside it.
            ComponentType(*fields).read(dynamic_cast<void*>(component), *fields);
        }
    }

    SceneObject* root = nullptr;

private:
    static void SetProperties(SceneObject& object, const Properties& properties) {
        object.SetActive(properties.active);
        object.tag = properties.tag;
        object.layer = properties.layer;
        object.transform->SetLocalPosition(properties.position);
        object.transform->SetLocalRotation(properties.rotation);
        object.transform->SetLocalScale(properties.scale);
    }

    /// A template may be placed many times, so its root is the nearest one above the holder.
    Ref<Transform> RootOf(std::string_view file, Ref<Transform> holder) const {
        while (holder && !Contains(fileRoots, std::pair(file, holder))) holder = holder->Parent();
        return holder;
    }

    std::vector<std::pair<Component*, const ContentNode*>> unread;
    // The paths are views of the blueprint's own strings, so the blueprint must outlive the
    // builder.
    std::vector<std::pair<std::string_view, Ref<Transform>>> fileRoots;
};

const Blueprint& Blueprint::Load(const std::string& path) {
    if (const auto known = state->loaded.find(path); known != state->loaded.end()) return known->second;

    Blueprint blueprint;
    // Apply checks this chain before it follows a `from`. The path has to come off again after an
    // error too, or the next attempt to load a file that uses it would be taken for a loop.
    state->loading.push_back(path);
    try {
        blueprint.Apply(ContentFiles::Load(path));
    } catch (...) {
        state->loading.pop_back();
        throw;
    }
    state->loading.pop_back();
    blueprint.name = std::filesystem::path(path).stem();
    // Added to the files copied in through `from`: if a.yaml builds on b.yaml, its root counts as
    // the root of both.
    blueprint.files.push_back(path);
    // Map entries stay where they are when others are added, so references handed out earlier
    // remain valid.
    return state->loaded[path] = std::move(blueprint);
}

SceneObject& Blueprint::Build(const std::function<void(SceneObject&)>& onMade) const {
    Builder builder;
    try {
        builder.Make(*this, nullptr);
        if (onMade) onMade(*builder.root);
        builder.ReadFields();
    } catch (...) {
        // The root is null if the failure came before it was made, and then there is no tree to
        // bury.
        if (builder.root) SceneGraph::Bury(*builder.root);
        throw;
    }
    return *builder.root;
}

// Looks at this object's own components only, not at those of its children.
void Blueprint::RequireNoComponents(std::string_view problem) const {
    for (const ContentNode& component : components.Entries()) component.Fail(problem);
}

void Blueprint::Apply(const ContentNode& description) {
    // The template goes in before any other entry, wherever `from` stands, so that the entries
    // override it.
    if (const ContentNode* from = description.Find("from")) {
        const std::string path = ContentFiles::RequireAsset(*from, Templates::Folder, ".yaml");
        if (Contains(state->loading, path)) from->Fail(fmt::format("the template '{}' includes itself", from->Text()));
        // The assignment below replaces everything folded in so far, including the name. A child
        // must keep the name its parent's description gave it, not take the template's.
        std::string ownName = std::move(name);
        *this = Load(path);
        name = std::move(ownName);
    }
    for (const ContentNode& entry : description.Entries()) {
        const std::string_view key = entry.Key();
        if (key.starts_with('/')) {
            ApplyToChild(key.substr(1), entry);
        } else if (NamesComponent(key)) {
            ApplyToComponent(entry);
        } else if (key != "from" && key != "before") {
            // `from` has been handled above, and ApplyToChild reads `before`, so neither is a
            // property.
            properties.Set(entry.Key(), entry);
        }
    }
}

// Removes, adds or overrides one component. An empty entry adds a missing component but leaves an
// inherited one as it is.
void Blueprint::ApplyToComponent(const ContentNode& entry) {
    const ContentNode* const inherited = components.Find(entry.Key());
    if (SaysRemove(entry)) {
        if (!inherited) entry.Fail(fmt::format("there is no {} to remove", entry.Key()));
        components.Erase(entry.Key());
    } else if (!inherited) {
        components.Set(entry.Key(), entry);
    } else if (!entry.IsEmpty()) {
        ContentNode merged = *inherited;
        merged.Overlay(entry);
        components.Set(entry.Key(), std::move(merged));
    }
}

// Follows the path one name at a time: "arm/hand" finds the child "arm" and passes "hand" on to
// it. Only the last name of a path may create a child, so a mistyped parent fails instead of
// adding an object.
void Blueprint::ApplyToChild(std::string_view path, const ContentNode& description) {
    const std::string_view childName = path.substr(0, path.find('/'));
    const bool leadsFurther = childName.size() < path.size();
    auto child = FindChild(childName);
    if (child == children.end()) {
        if (childName.empty() || leadsFurther || SaysRemove(description)) {
            description.Fail(fmt::format("there is no child '{}'", childName));
        }
        // New children go to the end, and are named before their description is applied.
        child = children.emplace(children.end());
        child->name = childName;
    }

    if (leadsFurther) {
        child->ApplyToChild(path.substr(childName.size() + 1), description);
    } else if (SaysRemove(description)) {
        children.erase(child);
    } else {
        child->Apply(description);
        if (const ContentNode* before = description.Find("before")) {
            // Taken out before the sibling is sought, because erasing from the vector would spoil
            // an iterator found earlier. A child that names itself in `before` therefore fails as
            // well.
            Blueprint moved = std::move(*child);
            children.erase(child);
            const auto sibling = FindChild(before->Text());
            if (sibling == children.end()) before->Fail(fmt::format("there is no sibling '{}'", before->Text()));
            children.insert(sibling, std::move(moved));
        }
    }
}

std::vector<Blueprint>::iterator Blueprint::FindChild(std::string_view childName) {
    return std::ranges::find(children, childName, &Blueprint::name);
}

}  // namespace engine
