/*
 * Loads the entry map once, at its first use, and leaves writing and clearing to the derived back
 * end.
 */
#include "save/backends/OneDataSaveLoadDataManager.h"

#include "save/json/EasyDeserializer.h"

namespace brimhold {

void OneDataSaveLoadDataManager::ClearAll() {
    DeleteAllSaves();
    // Comes after DeleteAllSaves(), which may itself load the map.
    if (allSaves) allSaves->clear();
}

void OneDataSaveLoadDataManager::SaveAll(bool isQuitSave) {
    // A map that was not loaded or holds nothing leaves the stored save untouched.
    if (allSaves && !allSaves->empty()) WriteAllSaves(isQuitSave);
}

SaveEntries& OneDataSaveLoadDataManager::AllSaves() {
    if (!allSaves) allSaves = LoadAllSaves();
    return *allSaves;
}

SaveEntries OneDataSaveLoadDataManager::EntriesOf(std::string_view text) {
    return text.empty() ? SaveEntries{} : EasyDeserializer::Deserialize<SaveEntries>(text);
}

}  // namespace brimhold
