#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"

/// Lets content bind events to public methods of a component or a static class, as "Class.Method". Each takes one
/// argument at most. It stands in the class's source file: `ENGINE_OPERATIONS(BarMenuButton, Select, SetLocked)`.
#define ENGINE_OPERATIONS(Class, ...)                                                    \
    [[maybe_unused]] static const bool BOOST_PP_CAT(registeredOperations, __COUNTER__) = \
        true BOOST_DESCRIBE_PP_FOR_EACH(ENGINE_DETAIL_OPERATION, Class, __VA_ARGS__);
#define ENGINE_DETAIL_OPERATION(Class, Method) \
    &&::engine::Operation::Register(::engine::MakeOperation<Class, &Class::Method>(#Class "." #Method, &Class::Method))

namespace engine {

/// A method that content can call by name.
struct Operation {
    std::string_view name;
    /// Finds the method's owner on an object. Null for a static method.
    void* (*findTarget)(SceneObject& object) = nullptr;
    /// Null when the method takes no argument.
    const TypeInfo* argument = nullptr;
    void (*call)(void* target, const void* argument) = nullptr;

    static bool Register(const Operation& operation);
    static const Operation& Named(const ContentNode& name);
};

namespace detail {

template <class... Parameter>
const TypeInfo* ArgumentInfo() {
    static_assert(sizeof...(Parameter) <= 1, "An operation takes one argument at most");
    if constexpr (sizeof...(Parameter) == 0) {
        return nullptr;
    } else {
        static const TypeInfo info = MakeTypeInfo<std::remove_cvref_t<Parameter>...>("");
        return &info;
    }
}

template <class Class>
void* FindOperationTarget(SceneObject& object) {
    if constexpr (std::same_as<Class, SceneObject>) {
        return &object;
    } else {
        return object.Get<Class>().Get();
    }
}

}  // namespace detail

template <class Class, auto Method, class Result, class Owner, class... Parameter>
Operation MakeOperation(std::string_view name, Result (Owner::*)(Parameter...)) {
    const auto call = [](void* target, [[maybe_unused]] const void* argument) {
        (static_cast<Class*>(target)->*Method)(*static_cast<const std::remove_cvref_t<Parameter>*>(argument)...);
    };
    return {name, &detail::FindOperationTarget<Class>, detail::ArgumentInfo<Parameter...>(), call};
}

template <class Class, auto Method, class Result, class Owner, class... Parameter>
Operation MakeOperation(std::string_view name, Result (Owner::*)(Parameter...) const) {
    return MakeOperation<Class, Method>(name, static_cast<Result (Owner::*)(Parameter...)>(nullptr));
}

template <class Class, auto Function, class Result, class... Parameter>
Operation MakeOperation(std::string_view name, Result (*)(Parameter...)) {
    const auto call = [](void*, [[maybe_unused]] const void* argument) {
        Function(*static_cast<const std::remove_cvref_t<Parameter>*>(argument)...);
    };
    return {name, nullptr, detail::ArgumentInfo<Parameter...>(), call};
}

}  // namespace engine
