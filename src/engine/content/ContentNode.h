#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something wrong in a content file. The message starts with the file, line and column.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value of a content file: nothing, a text, a list or a map. It remembers where it was written.
///
/// A node that is asked for the wrong shape fails with a `ContentError`. An empty value counts as an empty list or map.
/// A class reads itself from a node by declaring `void ReadContent(const ContentNode&)`.
class ContentNode {
public:
    enum class Kind { Empty, Text, List, Map };

    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
        int column = 0;
    };

    ContentNode() = default;
    ContentNode(Kind kind, Place place, std::string text = {});

    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const Place& Where() const { return place; }
    std::string_view File() const;

    const std::string& Text() const;
    std::span<const ContentNode> Items() const;
    /// The values of a map in the order written; each knows its `Key`.
    std::span<const ContentNode> Entries() const;
    const std::string& Key() const { return key; }
    /// The key as a text node of its own, to be read as a number or an enumerator.
    ContentNode KeyNode() const { return {Kind::Text, place, key}; }

    const ContentNode* Find(std::string_view name) const;
    const ContentNode& Require(std::string_view name) const;
    /// Fails on an entry whose key is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    // Both are defined in Content.h.
    template <class T>
    void ReadInto(T& value) const;
    template <class T>
    T As() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    void Append(ContentNode item);
    /// Adds or replaces a map's entry.
    void Set(std::string name, ContentNode value);
    void Erase(std::string_view name);
    /// Lays `overrides` over this value: maps merge entry by entry, anything else is replaced.
    void Overlay(const ContentNode& overrides);

private:
    ContentNode* FindWritable(std::string_view name);

    Kind kind = Kind::Empty;
    Place place;
    std::string key;
    std::string text;
    std::vector<ContentNode> children;
};

}  // namespace engine
