#pragma once

#include "save/backends/OneDataSaveLoadDataManager.h"
#include "save/backends/SaveFile.h"

namespace brimhold {

/// The back end that the game uses. Every pass writes the main file, the periodic pass also writes the backup, and the
/// backup stands in at load for a main file that is damaged or incomplete. No failure leaves it.
class FileSaveLoadDataManagerOneDataWithBackup final : public OneDataSaveLoadDataManager {
public:
    static constexpr const char* SAVE_TIME_KEY = "SaveTime";

    /// What of the player's progress the files of this run could not give back.
    enum class SaveLoss {
        None,
        /// The main file was of no use, so the game goes on from the older backup.
        SinceBackup,
        /// There were files, but none of them could be used.
        All,
    };

    /// Raised with a code, such as "SaveToPathError", for everything that goes wrong.
    static inline StaticEvent<std::string_view> OnSaveError;

    /// A save is complete when it holds the quest chain's record.
    static bool ValidateSave(const SaveEntries& saves) { return saves.contains("QuestManagerSave"); }

    /// Known once the store has been read; a fresh install has lost nothing.
    static SaveLoss Loss();

    using OneDataSaveLoadDataManager::Load;
    using OneDataSaveLoadDataManager::Save;

    void Save(std::string_view mainKey, std::string_view key, std::string data) override;
    bool Contains(std::string_view key) override;
    std::string Load(std::string_view mainKey, std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    void RemoveKey(std::string_view mainKey, std::string_view key) override;

private:
    SaveEntries LoadAllSaves() override;
    void WriteAllSaves(bool isQuitSave) override;
    void DeleteAllSaves() override;

    SaveEntries& Group(std::string_view mainKey);
    void MergeMainKeysToAllSave();
    bool SaveToPath(SaveFile& file);

    OrderedMap<std::string, SaveEntries> mainKeySaves;
    SaveFile mainFile{SaveFile::MainName};
    SaveFile backupFile{SaveFile::BackupName};
};

}  // namespace brimhold
