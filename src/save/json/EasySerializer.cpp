/*
 * Runs serialisation through one guarded Write(), where an exception becomes a log line and an
 * empty text, so no half-written JSON gets out.
 */
#include "save/json/EasySerializer.h"

#include "core/Prelude.h"
#include "engine/platform/Files.h"

namespace brimhold {

std::string EasySerializer::SerializeObj(const JsonType& type, const std::any& obj) {
    return Write([&](JsonWriter& writer) { type.write(writer, obj); });
}

std::string EasySerializer::Write(const std::function<void(JsonWriter&)>& write) {
    try {
        JsonWriter writer;
        write(writer);
        return std::move(writer).Text();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return {};
    }
}

void EasySerializer::Dump(std::string_view name, std::string_view bytes) {
    const std::filesystem::path file = fmt::format("{}BINARYStream.txt", name);
    // The name comes from a value: "a/b" would point into another folder, and a zero byte would
    // cut the file name short.
    if (file.has_parent_path() || Contains(name, '\0')) return Log::Error("'{}' cannot name a file", name);
    if (const std::error_code error = Files::WriteDurably(file, bytes)) Log::Error("{}", error.message());
}

}  // namespace brimhold
