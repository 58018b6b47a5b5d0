/*
 * Answers lookups from a JSON object in memory, which is read from the file when the state is
 * made. Each change edits that object and then goes through Write, which compares it with a copy
 * of what the file last held. The object must stay a JSON object, since lookups by key rely on it.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// A file that cannot be understood is moved aside rather than overwritten.
Json Load(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return Json::object();
    // With exceptions off, text that does not parse gives a discarded value. That is no object, so
    // it takes the damaged path below, as a list would.
    Json values = Json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (values.is_object()) return values;

    Log::Error("{} is damaged", file.string());
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
    return Json::object();
}

struct State {
    std::filesystem::path file = DataFolder::Path() / "Preferences.json";
    Json values = Load(file);
    Json written = values;
};

PerRun<State> state;

bool Write() {
    // After a failed write the two still differ, so the next change tries again with everything
    // that is pending.
    if (state->values == state->written) return true;
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string text = state->values.dump(2, ' ', false, Json::error_handler_t::replace);
    if (const std::error_code error = Files::WriteDurably(state->file, text)) {
        Log::Error("Cannot write {}: {}", state->file.string(), error.message());
        return false;
    }
    state->written = state->values;
    return true;
}

}  // namespace

bool Preferences::Has(const std::string& key) {
    return state->values.contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    // A missing key reads as null, which fails the type check below just as a value of the other
    // type does.
    const Json value = state->values.value(key, Json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = state->values.value(key, Json());
    return value.is_number_integer() ? value.get<int>() : fallback;
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    state->values[key] = value;
    return Write();
}

bool Preferences::SetInt(const std::string& key, int value) {
    state->values[key] = value;
    return Write();
}

bool Preferences::Delete(const std::string& key) {
    state->values.erase(key);
    return Write();
}

bool Preferences::DeleteAll() {
    state->values.clear();
    return Write();
}

}  // namespace engine
