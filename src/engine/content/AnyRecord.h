#pragma once

#include <memory>

#include "engine/content/TypeRegistry.h"

namespace engine {

/// A read-only record of whichever registered type the content names. Copies share the record.
class AnyRecord {
public:
    AnyRecord() = default;
    /// Reads a record of the type `name` from `fields`.
    AnyRecord(const ContentNode& name, const ContentNode& fields);
    template <class T>
    static AnyRecord Of(T value) {
        AnyRecord any;
        any.type = &TypeRegistry::Of(typeid(T));
        any.record = std::make_shared<T>(std::move(value));
        return any;
    }

    explicit operator bool() const { return type != nullptr; }
    /// Null when it holds nothing.
    const TypeInfo* Type() const { return type; }

    /// The record when it is exactly a `T`, otherwise null.
    template <class T>
    const T* As() const {
        return type && *type->id == typeid(T) ? static_cast<const T*>(record.get()) : nullptr;
    }

private:
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> record;
};

}  // namespace engine
