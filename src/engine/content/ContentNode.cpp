/*
 * Implements the node tree: access that checks the shape, and the edits used to build and merge
 * content. Lists and maps keep their values in the same `children`, and the kind decides which
 * accessor accepts them. Every wrong shape ends in `Fail`, which puts the node's place before the
 * problem.
 */
#include "engine/content/ContentNode.h"

#include <fmt/format.h>

#include "engine/base/Lists.h"

namespace engine {

ContentNode::ContentNode(Kind kind, Place place, std::string text)
    : kind(kind), place(std::move(place)), text(std::move(text)) {}

std::string_view ContentNode::File() const {
    return place.file ? std::string_view(*place.file) : "content";
}

const std::string& ContentNode::Text() const {
    // YAML takes an unquoted `#FF8800` for a comment, leaving the value empty; hence the hint.
    if (!IsText()) Fail(IsEmpty() ? "expected a value (a text that starts with # needs quotes)" : "expected one value");
    return text;
}

std::span<const ContentNode> ContentNode::Items() const {
    if (!IsList() && !IsEmpty()) Fail("expected a list");
    return children;
}

std::span<const ContentNode> ContentNode::Entries() const {
    if (!IsMap() && !IsEmpty()) Fail("expected a map of names to values");
    return children;
}

// Null means there is no such entry, but a text or a list fails. The pointer leads into
// `children`, so an edit of this node can invalidate it.
const ContentNode* ContentNode::Find(std::string_view name) const {
    for (const ContentNode& entry : Entries()) {
        if (entry.key == name) return &entry;
    }
    return nullptr;
}

ContentNode* ContentNode::FindWritable(std::string_view name) {
    return const_cast<ContentNode*>(Find(name));
}

const ContentNode& ContentNode::Require(std::string_view name) const {
    const ContentNode* entry = Find(name);
    // Only absence fails; an entry written without a value passes.
    if (!entry) Fail(fmt::format("'{}' is missing", name));
    return *entry;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const ContentNode& entry : Entries()) {
        if (!Contains(names, entry.key)) {
            entry.Fail(fmt::format("unknown field '{}' (known: {})", entry.key, fmt::join(names, ", ")));
        }
    }
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}:{}: {}", File(), place.line, place.column, problem));
}

void ContentNode::Append(ContentNode item) {
    kind = Kind::List;
    children.push_back(std::move(item));
}

void ContentNode::Set(std::string name, ContentNode value) {
    // Looked up before `name` is moved away. An existing entry is replaced where it stands, so the
    // order is kept.
    ContentNode* entry = FindWritable(name);
    kind = Kind::Map;
    value.key = std::move(name);
    (entry ? *entry : children.emplace_back()) = std::move(value);
}

void ContentNode::Erase(std::string_view name) {
    std::erase_if(children, [name](const ContentNode& entry) { return entry.key == name; });
}

// `{a: {x: 1, y: 2}, b: [1, 2]}` under `{a: {y: 3}, b: [4]}` gives `{a: {x: 1, y: 3}, b: [4]}`. An
// empty override also replaces, so `a:` alone clears the map below it.
void ContentNode::Overlay(const ContentNode& overrides) {
    if (!IsMap() || !overrides.IsMap()) {
        *this = overrides;
        return;
    }
    for (const ContentNode& entry : overrides.children) {
        if (ContentNode* own = FindWritable(entry.key)) {
            own->Overlay(entry);
        } else {
            children.push_back(entry);
        }
    }
}

}  // namespace engine
