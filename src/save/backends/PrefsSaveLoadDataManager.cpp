/*
 * Passes each call straight on to the platform's preferences under the caller's key. No copy or
 * list of keys is kept, so clearing cannot be narrowed to the entries stored here.
 */
#include "save/backends/PrefsSaveLoadDataManager.h"

#include "core/Prelude.h"
#include "engine/platform/Preferences.h"

namespace brimhold {

void PrefsSaveLoadDataManager::Save(std::string_view key, std::string data) {
    Preferences::SetString(std::string(key), data);
}

std::string PrefsSaveLoadDataManager::Load(std::string_view key) {
    return Preferences::GetString(std::string(key));
}

void PrefsSaveLoadDataManager::RemoveKey(std::string_view key) {
    Preferences::Delete(std::string(key));
}

void PrefsSaveLoadDataManager::ClearAll() {
    Preferences::DeleteAll();
}

}  // namespace brimhold
