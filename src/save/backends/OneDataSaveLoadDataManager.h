#pragma once

#include <optional>

#include "core/Prelude.h"
#include "save/backends/PlainSaveLoadDataManager.h"

namespace brimhold {

using SaveEntries = OrderedMap<std::string, std::string>;

/// Base of the back ends that persist all entries as one text. They are read at the first use of a key, and from then
/// on the map in memory is the truth.
class OneDataSaveLoadDataManager : public PlainSaveLoadDataManager {
public:
    using PlainSaveLoadDataManager::Load;
    using PlainSaveLoadDataManager::RemoveKey;
    using PlainSaveLoadDataManager::Save;

    void Save(std::string_view key, std::string data) override { AllSaves()[std::string(key)] = std::move(data); }
    std::string Load(std::string_view key) override { return AllSaves().ValueOr(std::string(key)); }
    void RemoveKey(std::string_view key) override { AllSaves().erase(std::string(key)); }
    void ClearAll() final;
    void SaveAll(bool isQuitSave) final;

protected:
    SaveEntries& AllSaves();
    /// Empty for an empty or unreadable text.
    static SaveEntries EntriesOf(std::string_view text);

private:
    virtual SaveEntries LoadAllSaves() = 0;
    virtual void WriteAllSaves(bool isQuitSave) = 0;
    virtual void DeleteAllSaves() = 0;

    std::optional<SaveEntries> allSaves;
};

}  // namespace brimhold
