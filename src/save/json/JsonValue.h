#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimhold {

class JsonWriter;

/// A parsed JSON value, or a part of one. It cannot change, so copies share the parsed text and are cheap.
class JsonValue {
public:
    /// A null.
    JsonValue();

    /// Reads standard JSON and all that JsonWriter writes. Throws for anything else.
    static JsonValue Parse(std::string_view text);

    bool IsNull() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each gives nothing for a value of another kind, or for a number that the type cannot hold.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;

    std::vector<JsonValue> Elements() const;
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    std::optional<JsonValue> Member(std::string_view name) const;

    void Write(JsonWriter& writer) const;

private:
    struct Node;

    explicit JsonValue(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    std::shared_ptr<const Node> node;
};

}  // namespace brimhold
