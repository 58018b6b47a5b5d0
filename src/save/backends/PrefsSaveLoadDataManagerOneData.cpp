/*
 * Stores the whole map as one JSON text under a single preference, so a pass rewrites every entry,
 * and an empty or unreadable text loads as an empty map.
 */
#include "save/backends/PrefsSaveLoadDataManagerOneData.h"

#include "engine/platform/Preferences.h"
#include "save/json/EasySerializer.h"

namespace brimhold {

SaveEntries PrefsSaveLoadDataManagerOneData::LoadAllSaves() {
    return EntriesOf(Preferences::GetString(ALL_SAVES_KEY));
}

void PrefsSaveLoadDataManagerOneData::WriteAllSaves(bool) {
    Preferences::SetString(ALL_SAVES_KEY, EasySerializer::Serialize(AllSaves()));
}

void PrefsSaveLoadDataManagerOneData::DeleteAllSaves() {
    Preferences::DeleteAll();
}

}  // namespace brimhold
