/*
 * Finds the objects and components that paths in content refer to, and maps originals to their
 * twins during a copy. Relative and slash paths depend on the innermost open ReadScope, and twins
 * on the innermost CopyScope. A scope puts itself into the per-run state when built and restores
 * the previous one when destroyed, so scopes may nest but must end in reverse order. Template
 * paths need no scope.
 */
#include "engine/scene/References.h"

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

struct State {
    const References::ReadScope* reading = nullptr;
    const References::CopyScope* copying = nullptr;
};
PerRun<State> state;

/// A node at the same place with another text.
ContentNode WithText(const ContentNode& node, std::string_view text) {
    // Keeps the place of the original node, so that a failure still points at the right spot in
    // the content.
    return {ContentNode::Kind::Text, node.Where(), std::string(text)};
}

}  // namespace

References::ReadScope::ReadScope(SceneObject& holder, RootFinder rootOfFile)
    : holder(holder), rootOfFile(std::move(rootOfFile)), outer(std::exchange(state->reading, this)) {}

References::ReadScope::~ReadScope() {
    state->reading = outer;
}

References::CopyScope::CopyScope() : outer(std::exchange(state->copying, this)) {}

References::CopyScope::~CopyScope() {
    state->copying = outer;
}

SceneObject& References::FindObject(const ContentNode& path) {
    const std::string_view text = Split(path.Text(), '#').front();
    if (text.starts_with('@')) {
        const ContentNode name = WithText(path, text.substr(1));
        ContentFiles::RequireAsset(name, Templates::Folder, ".yaml");
        return *Templates::Named(name.Text());
    }

    const ReadScope* const scope = state->reading;
    if (!scope) path.Fail("only a template can be referred to here, as in \"@Units/Goblin\"");
    const Ref<Transform> start = text.starts_with('/') ? scope->rootOfFile(path.File()) : scope->holder.transform;
    const Ref<Transform> found = start ? start->Find(text) : nullptr;
    if (!found) path.Fail(fmt::format("there is no object '{}' as seen from {}", text, scope->holder.Path()));
    return *found->object;
}

Component& References::FindComponent(const ContentNode& path, bool (*fits)(Component&), const std::type_info& type) {
    const std::vector<std::string_view> pieces = Split(path.Text(), '#');
    // Counts down over the components that fit: "View#2" starts at 2, the first fit lowers it to
    // 1, and the second reaches 0 and is returned. A number below 1 never reaches 0 and ends in
    // the failure below.
    int wanted = pieces.size() > 1 ? WithText(path, pieces[1]).As<int>() : 1;
    for (const auto& component : FindObject(path).Components()) {
        if (fits(*component) && --wanted == 0) return *component;
    }
    path.Fail(fmt::format("'{}' has no {}", path.Text(), TypeName(type)));
}

Tracked* References::TwinOf(Handle original) {
    const CopyScope* const scope = state->copying;
    // Null makes the caller keep the reference as it is, so one that points outside the copied
    // tree still names the same object.
    if (!scope || !original.IsAlive()) return nullptr;
    const auto twin = scope->twins.find(original.Hash());
    return twin == scope->twins.end() ? nullptr : twin->second;
}

}  // namespace engine
