#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "save/json/JsonType.h"

namespace brimhold {

/// Turns a value into compact JSON text. A failure is logged and gives the empty text.
class EasySerializer {
public:
    template <class T>
    static std::string Serialize(const T& obj) {
        return Write([&](JsonWriter& writer) { WriteJson(writer, obj); });
    }

    static std::string SerializeObj(const JsonType& type, const std::any& obj);

    /// A debugging aid: dumps the value's bytes into the working folder, in a file named after the value.
    template <class T>
    static void SerializeBinary(const T& obj) {
        if constexpr (fmt::is_formattable<T>::value) {
            Dump(fmt::to_string(obj), Serialize(obj));
        } else {
            Dump(engine::TypeName(typeid(T)), Serialize(obj));
        }
    }

private:
    static std::string Write(const std::function<void(JsonWriter&)>& write);
    static void Dump(std::string_view name, std::string_view bytes);
};

}  // namespace brimhold
