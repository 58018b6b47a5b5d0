/*
 * Maps C++ types to content at compile time. `ReadInto` and `CopyContent` pick a `Content<T>`
 * specialisation, which handles a container or hands the value to `ReadContent`, the described
 * fields or a `ReadPlain` overload; nested values come back through the same two entry points.
 * Where content names the type, the registry supplies a `TypeInfo`, whose function pointers lead
 * from an untyped object back into these templates. Reading writes straight into the target, so a
 * `ContentError` halfway leaves it partly filled.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/preprocessor/cat.hpp>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflection.h"
#include "engine/content/AnyRecord.h"
#include "engine/content/ContentNode.h"
#include "engine/content/TypeRegistry.h"

/// Lets content name a described type. It stands in the type's source file, where the types of its fields are complete.
#define ENGINE_REGISTER(Type)                                                      \
    [[maybe_unused]] static const bool BOOST_PP_CAT(registeredType, __COUNTER__) = \
        ::engine::TypeRegistry::Add(::engine::MakeTypeInfo<Type>(#Type));

namespace engine {

/// How a type is read from content (`Read`), and how it is copied when a template is (`Copy`).
template <class T>
struct Content;

// Defined here because it needs `Content<T>`, so code that reads a typed value from a node must
// include this header.
template <class T>
void ContentNode::ReadInto(T& value) const {
    Content<T>::Read(value, *this);
}

template <class T>
T ContentNode::As() const {
    // Starts from the type's own defaults, which remain for each described field that the content
    // leaves out.
    T value{};
    ReadInto(value);
    return value;
}

template <class T>
void CopyContent(T& to, const T& from) {
    Content<T>::Copy(to, from);
}

/// Reads a map into the described fields of `record`, leaving those it does not mention as they are.
template <DescribedRecord T>
void ReadFields(T& record, const ContentNode& node);

namespace detail {

void ReadPlain(bool& value, const ContentNode& node);
void ReadPlain(int& value, const ContentNode& node);
void ReadPlain(std::uint32_t& value, const ContentNode& node);
void ReadPlain(std::int64_t& value, const ContentNode& node);
void ReadPlain(float& value, const ContentNode& node);
void ReadPlain(double& value, const ContentNode& node);
void ReadPlain(std::string& value, const ContentNode& node);
// A single number stands for the same value on every axis.
void ReadPlain(Vec2& value, const ContentNode& node);
void ReadPlain(Vec3& value, const ContentNode& node);
void ReadPlain(Vec4& value, const ContentNode& node);
/// Euler angles.
void ReadPlain(Quat& value, const ContentNode& node);
/// "#RRGGBB", "#RRGGBBAA" or a name from the palette.
void ReadPlain(Color& value, const ContentNode& node);

[[noreturn]] void FailUnknown(const ContentNode& at, std::string_view what, std::string_view name,
                              const std::vector<std::string_view>& known);

/// Splits `TypeName` or `{TypeName: fields}` into its name and its fields.
std::pair<ContentNode, ContentNode> SplitTyped(const ContentNode& node);

template <class T>
struct CopiedByAssignment {
    // The copy is as deep as the type's own assignment; described fields are not visited one by
    // one.
    static void Copy(T& to, const T& from) { to = from; }
};

/// For values whose type the content chooses.
template <class T>
struct ReadByTypeName {
    static void Read(T& value, const ContentNode& node) {
        // Nothing written means no object: a null pointer or an `AnyRecord` that holds nothing.
        if (node.IsEmpty()) {
            value = {};
            return;
        }
        const auto [name, fields] = SplitTyped(node);
        // `Make` comes from the specialisation that derives from this struct.
        value = Content<T>::Make(name, fields);
    }
};

// The overloads take a non-const reference, so no conversion helps a type to match: a `short` is
// not plain although an `int` is.
template <class T>
concept Plain = requires(T& value, const ContentNode& node) {
    ReadPlain(value, node);
};

template <class T>
concept ReadsItself = requires(T& value, const ContentNode& node) {
    value.ReadContent(node);
};

template <class T>
using BasesOf = boost::describe::describe_bases<T, boost::describe::mod_public>;

// Climbs one base at a time, comparing type ids. Each step casts between real types, because a
// base may lie at another address than the whole object. Only the first public described base is
// followed, so a second base of a class is not found.
template <class T>
void* Upcast(void* object, const std::type_info& base) {
    if (base == typeid(T)) return object;
    if constexpr (DescribedRecord<T>) {
        if constexpr (!boost::mp11::mp_empty<BasesOf<T>>::value) {
            using Base = typename boost::mp11::mp_front<BasesOf<T>>::type;
            return Upcast<Base>(static_cast<Base*>(static_cast<T*>(object)), base);
        }
    }
    return nullptr;
}

// The same climb as `Upcast` but without an object, so a type can be refused before one is
// created. The two must follow the same bases, or a type accepted here could come back null from
// `Upcast`.
template <class T>
bool DerivesFrom(const std::type_info& base) {
    if (base == typeid(T)) return true;
    if constexpr (DescribedRecord<T>) {
        if constexpr (!boost::mp11::mp_empty<BasesOf<T>>::value) {
            return DerivesFrom<typename boost::mp11::mp_front<BasesOf<T>>::type>(base);
        }
    }
    return false;
}

}  // namespace detail

template <DescribedRecord T>
void ReadFields(T& record, const ContentNode& node) {
    // Goes by the entries as written, not by the fields as declared, so fields are filled in the
    // order of the content.
    for (const ContentNode& entry : node.Entries()) {
        bool known = false;
        ForEachField<T>([&](std::string_view name, auto field) {
            if (name != entry.Key()) return;
            entry.ReadInto(record.*field);
            known = true;
        });
        if (known) continue;
        std::vector<std::string_view> names;
        // The names are gathered only once an entry has matched no field, to list them in the
        // message.
        ForEachField<T>([&](std::string_view name, auto) { names.push_back(name); });
        detail::FailUnknown(entry, "field", entry.Key(), names);
    }
}

/// A class reads itself when it has `ReadContent`, and otherwise by its described fields.
/// A copy takes the described fields, or is an assignment where there is no description.
template <class T>
struct Content {
    static_assert(detail::Plain<T> || detail::ReadsItself<T> || DescribedRecord<T>,
                  "This type needs an ENGINE_RECORD, an ENGINE_ENUM or a ReadContent method");

    static void Read(T& value, const ContentNode& node) {
        // `ReadContent` comes first, so a described class that also has it takes over its reading
        // completely.
        if constexpr (detail::ReadsItself<T>) {
            value.ReadContent(node);
        } else if constexpr (DescribedRecord<T>) {
            ReadFields(value, node);
        } else {
            detail::ReadPlain(value, node);
        }
    }

    static void Copy(T& to, const T& from) {
        if constexpr (DescribedRecord<T>) {
            // Members without a description are not touched and keep what `to` already had. Going
            // through `CopyContent` lets a field that is a `unique_ptr` be cloned, where plain
            // assignment would not compile.
            ForEachField<T>([&](std::string_view, auto field) { CopyContent(to.*field, from.*field); });
        } else {
            to = from;
        }
    }
};

template <DescribedEnum E>
struct Content<E> : detail::CopiedByAssignment<E> {
    // The text must be the name of an enumerator; a failure lists all of them.
    static void Read(E& value, const ContentNode& node) {
        if (const std::optional<E> named = EnumFromName<E>(node.Text())) {
            value = *named;
            return;
        }
        std::vector<std::string_view> names;
        ForEachEnumerator<E>([&](std::string_view name, E) { names.push_back(name); });
        detail::FailUnknown(node, "value", node.Text(), names);
    }
};

/// Absent unless the content gives a value, which is how an absent list differs from an empty one.
template <class T>
struct Content<std::optional<T>> {
    static void Read(std::optional<T>& value, const ContentNode& node) {
        value.reset();
        // With an optional list, `items:` alone is an empty node and stays absent, while `items:
        // []` is a list node and gives a present list of no items.
        if (!node.IsEmpty()) node.ReadInto(value.emplace());
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from) {
        to.reset();
        if (from) CopyContent(to.emplace(), *from);
    }
};

/// A list of typed values may also be written as a map from type names to fields.
template <class T>
struct Content<std::vector<T>> {
    static void Read(std::vector<T>& list, const ContentNode& node) {
        list.clear();
        // Only element types that content chooses by name have the short form. `{A: {x: 1}, B: }`
        // makes an `A` with `x` set and a `B` with its defaults, in that order. Since a map
        // refuses the same key twice, a second `A` is written `A#2`, whose suffix the registry
        // drops.
        if constexpr (std::derived_from<Content<T>, detail::ReadByTypeName<T>>) {
            if (node.IsMap()) {
                for (const ContentNode& entry : node.Entries())
                    list.push_back(Content<T>::Make(entry.KeyNode(), entry));
                return;
            }
        }
        for (const ContentNode& item : node.Items()) list.push_back(item.As<T>());
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from) {
        // `to` is emptied before `from` is read, so the two must be different lists.
        to.clear();
        to.reserve(from.size());
        for (const T& item : from) {
            T copy{};
            // Each element is copied through `Content`, so a list of owning pointers becomes a
            // list of new objects.
            CopyContent(copy, item);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, std::size_t Size>
struct Content<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const ContentNode& node) {
        // The length must match exactly; an empty node counts as zero items.
        if (node.Items().size() != Size) node.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t index = 0; index < Size; ++index) node.Items()[index].ReadInto(list[index]);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from) {
        for (std::size_t index = 0; index < Size; ++index) CopyContent(to[index], from[index]);
    }
};

template <class Key, class Value>
struct Content<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const ContentNode& node) {
        map.clear();
        // The key is text in the content and is read as a `Key` through a node of its own, so an
        // enumerator or number works and a bad one fails at the entry's place.
        for (const ContentNode& entry : node.Entries()) entry.ReadInto(map[entry.KeyNode().As<Key>()]);
    }
    static void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from) {
        to.clear();
        for (const auto& [key, value] : from) CopyContent(to[key], value);
    }
};

/// An object of any registered class whose described bases lead to `Base`.
template <class Base>
struct Content<std::unique_ptr<Base>> : detail::ReadByTypeName<std::unique_ptr<Base>> {
    static_assert(std::has_virtual_destructor_v<Base>);

    static std::unique_ptr<Base> Make(const ContentNode& name, const ContentNode& fields) {
        // Checks the base before anything is created, so a wrong type fails at its name.
        const TypeInfo& type = TypeRegistry::Named(name, &typeid(Base));
        std::unique_ptr<Base> object = Create(type);
        // `read` casts its argument back to the registered class, so it needs the address of the
        // whole object, which `dynamic_cast<void*>` finds from the base. If reading throws,
        // `object` still owns the instance and deletes it.
        type.read(dynamic_cast<void*>(object.get()), fields);
        return object;
    }
    static void Copy(std::unique_ptr<Base>& to, const std::unique_ptr<Base>& from) {
        to.reset();
        if (!from) return;
        const Base& original = *from;
        // `Base` has a virtual destructor, so `typeid` gives the class of the actual object and
        // the copy is not sliced to `Base`. That class must be registered, or `Of` throws.
        const TypeInfo& type = TypeRegistry::Of(typeid(original));
        to = Create(type);
        type.copy(dynamic_cast<void*>(to.get()), dynamic_cast<const void*>(&original));
    }
    static std::unique_ptr<Base> Create(const TypeInfo& type) {
        // `create` returns the whole object as `void*`, and `upcast` moves the pointer to its
        // `Base` part, which makes the cast from `void*` valid.
        return std::unique_ptr<Base>(static_cast<Base*>(type.upcast(type.create(), typeid(Base))));
    }
};

template <>
struct Content<AnyRecord> : detail::ReadByTypeName<AnyRecord>, detail::CopiedByAssignment<AnyRecord> {
    static AnyRecord Make(const ContentNode& name, const ContentNode& fields) { return {name, fields}; }
};

/// A field that is kept as written, to be interpreted later.
template <>
struct Content<ContentNode> : detail::CopiedByAssignment<ContentNode> {
    // The copy keeps its place, so an error found when it is interpreted later still points into
    // the file.
    static void Read(ContentNode& value, const ContentNode& node) { value = node; }
};

// Erases `T` behind plain function pointers; none of the lambdas captures anything, which lets
// them convert. `name` is kept as a view, so its text must live as long as the registry, as a
// string literal does.
template <class T>
TypeInfo MakeTypeInfo(std::string_view name) {
    return {
        .name = name,
        .id = &typeid(T),
        .create = []() -> void* { return new T(); },
        .destroy = [](void* object) { delete static_cast<T*>(object); },
        .read = [](void* object, const ContentNode& node) { node.ReadInto(*static_cast<T*>(object)); },
        .copy = [](void* to, const void* from) { CopyContent(*static_cast<T*>(to), *static_cast<const T*>(from)); },
        .upcast = &detail::Upcast<T>,
        .derivesFrom = &detail::DerivesFrom<T>,
    };
}

}  // namespace engine
