#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>

// One description per type serves content files, saves and template copying.

/// Ends a class and lists its fields, private ones too: `ENGINE_RECORD(Cost, (Id, Count))`.
#define ENGINE_RECORD(Type, Fields) BOOST_DESCRIBE_CLASS(Type, (), Fields, (), ())
/// The same for a class whose described base contributes its fields first.
#define ENGINE_DERIVED_RECORD(Type, Base, Fields) BOOST_DESCRIBE_CLASS(Type, (Base), Fields, (), ())
/// Follows an enumeration and lists its enumerators.
#define ENGINE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace engine {

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, memberPointer)` for each described field of `T`, inherited ones first.
template <DescribedRecord T, class Visit>
void ForEachField(Visit&& visit) {
    namespace describe = boost::describe;
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(Field::name, Field::pointer), ...);
    }(describe::describe_members<T, describe::mod_any_access | describe::mod_inherited>{});
}

/// Calls `visit(name, value)` for each enumerator of `E`.
template <DescribedEnum E, class Visit>
void ForEachEnumerator(Visit&& visit) {
    [&]<template <class...> class List, class... Enumerator>(List<Enumerator...>) {
        (visit(Enumerator::name, Enumerator::value), ...);
    }(boost::describe::describe_enumerators<E>{});
}

/// Empty for a value that has no enumerator.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view wanted) {
    std::optional<E> found;
    ForEachEnumerator<E>([&](std::string_view name, E value) {
        if (name == wanted) found = value;
    });
    return found;
}

}  // namespace engine
