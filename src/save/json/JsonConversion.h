/*
 * Converts between C++ values and JSON by choosing a branch at compile time from the type's
 * traits. WriteJson() and ReadJson() handle single values themselves and hand maps, lists and
 * enumerations to helpers, which call back into them for each part, so nested types work at any
 * depth. Reading is lenient inside containers and records: a part that does not fit is dropped or
 * left at its default while the rest is still read. Only a misfit of the outer shape makes the
 * whole read fail.
 */
#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Reflection.h"
#include "save/json/JsonValue.h"
#include "save/json/JsonWriter.h"

// Turns values into JSON and back: numbers, texts, described enumerations and records, optionals, lists, sets and maps.
namespace brimhold {

template <class T>
void WriteJson(JsonWriter& writer, const T& value);

/// False when `json` does not fit the type; `value` is then left as it was. Parts that do not fit are passed over.
template <class T>
bool ReadJson(const JsonValue& json, T& value);

namespace json {

// A list has a value_type too, so the type is compared with the exact optional built from it.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// The mapped_type is what tells a map from a set, which is read and written as a list.
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

/// A key that is written as a string makes its map an object; any other makes it a list of Key and Value pairs.
template <class Key>
concept NameKey = std::same_as<Key, std::string> || engine::DescribedEnum<Key>;

template <class T>
bool Assign(T& value, std::optional<T> read) {
    if (read) value = std::move(*read);
    return read.has_value();
}

// Reads into a fresh value, so a failed part cannot leave traces in the caller's data. The type
// must be default constructible.
template <class T>
std::optional<T> Read(const std::optional<JsonValue>& json) {
    T value{};
    if (!json || !ReadJson(*json, value)) return std::nullopt;
    return value;
}

template <class Key>
std::string_view NameOf(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return engine::EnumName(key);
    } else {
        return key;
    }
}

// An enumeration name that is not known gives none, and ReadMap() then drops that entry.
template <class Key>
std::optional<Key> KeyNamed(const std::string& name) {
    if constexpr (std::is_enum_v<Key>) {
        return engine::EnumFromName<Key>(name);
    } else {
        return name;
    }
}

// A map from "a" to 1 becomes {"a":1}, while a map from the integer 1 to 2 becomes
// [{"Key":1,"Value":2}].
template <Map T>
void WriteMap(JsonWriter& writer, const T& map) {
    if constexpr (NameKey<typename T::key_type>) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Name(NameOf(key));
            WriteJson(writer, value);
        }
        writer.EndObject();
    } else if (map.empty()) {
        // It has no key that is not a string.
        writer.BeginObject();
        writer.EndObject();
    } else {
        writer.BeginArray();
        for (const auto& [key, value] : map) {
            writer.BeginObject();
            writer.Name("Key");
            WriteJson(writer, key);
            writer.Name("Value");
            WriteJson(writer, value);
            writer.EndObject();
        }
        writer.EndArray();
    }
}

template <Map T>
bool ReadMap(const JsonValue& json, T& map) {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;
    if (!json.IsArray() && !json.IsObject()) return false;
    // With keys that are not names, an object is accepted only when it is empty, which is how
    // WriteMap() writes such a map without entries.
    if (!NameKey<Key> && !json.Members().empty()) return false;

    // Cleared only after the shape checks, so that refused JSON leaves the map as it was.
    map.clear();
    const auto add = [&](const std::optional<Key>& key, std::optional<Value> value) {
        // An entry is dropped if either half does not fit, and a repeated key keeps its last
        // value.
        if (key && value) map[*key] = std::move(*value);
    };
    // Elements() is empty for an object and Members() for an array, so at most one of the two
    // loops has work. A map with name keys can therefore also be read from a list of pairs.
    for (const JsonValue& pair : json.Elements()) add(Read<Key>(pair.Member("Key")), Read<Value>(pair.Member("Value")));
    if constexpr (NameKey<Key>) {
        for (const auto& [name, value] : json.Members()) add(KeyNamed<Key>(name), Read<Value>(value));
    }
    return true;
}

template <class T>
bool ReadList(const JsonValue& json, T& list) {
    using Element = typename T::value_type;
    if (!json.IsArray()) return false;
    list.clear();
    // An unreadable element keeps its place, since the index of those after it may matter.
    for (const JsonValue& element : json.Elements()) {
        // Inserting at the end suits both lists and sets. Read into a vector of int, [1,"x",3]
        // gives 1, 0, 3.
        list.insert(list.end(), Read<Element>(element).value_or(Element{}));
    }
    return true;
}

template <engine::DescribedEnum E>
bool ReadEnum(const JsonValue& json, E& value) {
    // A string is matched by name only, and an unknown one leaves the value alone. A number needs
    // only to fit the underlying type, so the nameless values that WriteJson() stores as integers
    // can be read back.
    if (const auto name = json.AsString()) return Assign(value, engine::EnumFromName<E>(*name));
    const auto number = Read<std::underlying_type_t<E>>(json);
    if (number) value = static_cast<E>(*number);
    return number.has_value();
}

}  // namespace json

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    // The order of the branches matters: bool is also integral, and texts and maps are also
    // ranges, so each must be caught before the more general case.
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T>) {
        writer.Integer(value);
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::same_as<T, double>) {
        writer.Double(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (std::same_as<T, JsonValue>) {
        value.Write(writer);
    } else if constexpr (engine::DescribedEnum<T>) {
        const std::string_view name = engine::EnumName(value);
        name.empty() ? writer.Integer(static_cast<std::int64_t>(value)) : writer.String(name);
    } else if constexpr (json::Optional<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (json::Map<T>) {
        json::WriteMap(writer, value);
    } else if constexpr (std::ranges::range<T>) {
        writer.BeginArray();
        for (const auto& element : value) WriteJson(writer, element);
        writer.EndArray();
    } else {
        static_assert(engine::DescribedRecord<T>, "A saved type needs an ENGINE_RECORD or an ENGINE_ENUM");
        writer.BeginObject();
        engine::ForEachField<T>([&](std::string_view name, auto field) {
            writer.Name(name);
            WriteJson(writer, value.*field);
        });
        writer.EndObject();
    }
}

template <class T>
bool ReadJson(const JsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        return json::Assign(value, json.AsBool());
    } else if constexpr (std::integral<T>) {
        const auto number = json.AsInteger();
        // A number out of range is refused, not wrapped: 300 does not become 44 in an 8-bit
        // unsigned field.
        const bool fits = number && std::in_range<T>(*number);
        if (fits) value = static_cast<T>(*number);
        return fits;
    } else if constexpr (std::same_as<T, float>) {
        return json::Assign(value, json.AsFloat());
    } else if constexpr (std::same_as<T, double>) {
        return json::Assign(value, json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        return json::Assign(value, json.AsString());
    } else if constexpr (engine::DescribedEnum<T>) {
        return json::ReadEnum(json, value);
    } else if constexpr (json::Optional<T>) {
        T read = json.IsNull() ? std::nullopt : json::Read<typename T::value_type>(json);
        // Null is a valid empty optional, whereas a misfit fails and keeps the old value.
        if (!read && !json.IsNull()) return false;
        value = std::move(read);
        return true;
    } else if constexpr (json::Map<T>) {
        return json::ReadMap(json, value);
    } else if constexpr (std::ranges::range<T>) {
        return json::ReadList(json, value);
    } else {
        static_assert(engine::DescribedRecord<T>, "A saved type needs an ENGINE_RECORD or an ENGINE_ENUM");
        // A field that is absent from the JSON or does not fit keeps the value it had, and members
        // without a field are ignored. For anything but an object Member() finds nothing, so the
        // record stays untouched.
        engine::ForEachField<T>([&](std::string_view name, auto field) {
            if (const auto member = json.Member(name)) ReadJson(*member, value.*field);
        });
        return json.IsObject();
    }
}

}  // namespace brimhold
