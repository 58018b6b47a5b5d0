#pragma once

#include <string_view>
#include <typeinfo>

namespace engine {

class ContentNode;

/// How to make, read and copy a type that content names. Every pointer is to the whole object.
struct TypeInfo {
    std::string_view name;
    const std::type_info* id;
    void* (*create)();
    void (*destroy)(void* object);
    void (*read)(void* object, const ContentNode& node);
    void (*copy)(void* to, const void* from);
    /// The object as one of its described bases, or null.
    void* (*upcast)(void* object, const std::type_info& base);
    bool (*derivesFrom)(const std::type_info& base);
};

/// The types that content can name. Each adds itself with `ENGINE_REGISTER` before `main` starts.
class TypeRegistry {
public:
    static bool Add(const TypeInfo& type);

    /// The type that a text node names, which must be a `base` when one is given. A "#2" after the name is ignored.
    static const TypeInfo& Named(const ContentNode& name, const std::type_info* base = nullptr);
    /// Throws for a type that is not registered.
    static const TypeInfo& Of(const std::type_info& id);
};

}  // namespace engine
