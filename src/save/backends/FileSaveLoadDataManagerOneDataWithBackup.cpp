/*
 * Holds a run's saves in memory as one flat map of entries plus parsed groups, and persists them
 * as a main file and a backup. Grouped calls work on the groups, which Group() parses from the
 * flat map at first use; they return to it as JSON text only when a pass merges them. Loading
 * picks the better of the two files and notes in the per-run state what was lost. Errors go to the
 * log and to the listeners of OnSaveError.
 */
#include "save/backends/FileSaveLoadDataManagerOneDataWithBackup.h"

#include "core/UnixTime.h"
#include "engine/platform/Preferences.h"
#include "save/json/EasySerializer.h"

namespace brimhold {
namespace {

using BackEnd = FileSaveLoadDataManagerOneDataWithBackup;
using Condition = SaveFile::Condition;
using SaveLoss = BackEnd::SaveLoss;

struct State {
    SaveLoss loss = SaveLoss::None;
};
PerRun<State> state;

void Report(std::string_view code, std::string_view detail = {}) {
    Log::Error("{}{}{}", code, detail.empty() ? "" : " ", detail);
    BackEnd::OnSaveError.Raise(code);
}

// Missing and blank files are passed over here; a blank main file still raises "LoadBackupSave" in
// LoadAllSaves().
void ReportDamage(const SaveFile& file, Condition condition, const std::string& code) {
    if (condition == Condition::Malformed) Report(code + "Empty");
    if (condition == Condition::Unreadable) Report(code, file.Path().string() + " cannot be read");
}

}  // namespace

BackEnd::SaveLoss BackEnd::Loss() {
    return state->loss;
}

void BackEnd::Save(std::string_view mainKey, std::string_view key, std::string data) {
    Group(mainKey)[std::string(key)] = std::move(data);
}

bool BackEnd::Contains(std::string_view key) {
    return AllSaves().Find(key) != nullptr;
}

std::string BackEnd::Load(std::string_view mainKey, std::string_view key) {
    return Group(mainKey).ValueOr(std::string(key));
}

// Both copies have to go, or the next merge would write the parsed group back under the key.
void BackEnd::RemoveKey(std::string_view key) {
    OneDataSaveLoadDataManager::RemoveKey(key);
    mainKeySaves.erase(std::string(key));
}

void BackEnd::RemoveKey(std::string_view mainKey, std::string_view key) {
    Group(mainKey).erase(std::string(key));
}

SaveEntries BackEnd::LoadAllSaves() {
    SaveFile::Contents main = mainFile.Read();
    // Read even when it is not needed, so that a damaged backup is out of the way before a pass replaces it.
    SaveFile::Contents backup = backupFile.Read();

    ReportDamage(mainFile, main.condition, "LoadSaveError");
    if (ValidateSave(main.entries)) return std::move(main.entries);

    if (main.condition != Condition::Missing) {
        OnSaveError.Raise("LoadBackupSave");
        Log::Error("LoadBackupSave");
    }
    ReportDamage(backupFile, backup.condition, "LoadSaveErrorBackup");
    // An incomplete main file still wins over an equally incomplete backup, unless it has no
    // entries at all.
    const bool backupIsBetter = ValidateSave(backup.entries) || main.entries.empty();
    SaveEntries& loaded = backupIsBetter ? backup.entries : main.entries;
    if (loaded.empty()) {
        const bool foundFiles = main.condition != Condition::Missing || backup.condition != Condition::Missing;
        state->loss = foundFiles ? SaveLoss::All : SaveLoss::None;
    } else if (backupIsBetter) {
        state->loss = SaveLoss::SinceBackup;
    }
    return std::move(loaded);
}

void BackEnd::WriteAllSaves(bool isQuitSave) {
    const std::string time = GeneralNumberText(UnixTime::TimeSeconds());
    Save(SAVE_TIME_KEY, time);
    if (!SaveToPath(mainFile)) return;
    // Set only once the main file is written, so the preference does not name a pass that failed.
    Preferences::SetString(SAVE_TIME_KEY, time);
    if (!isQuitSave) SaveToPath(backupFile);
}

void BackEnd::DeleteAllSaves() {
    // Loading is what finds a damaged file.
    AllSaves();
    // Otherwise the next merge would bring the cleared groups back.
    mainKeySaves.clear();
    // What is cleared is a save of another version, which an older copy of the game could still read.
    bool setAside = false;
    // The |= does not short-circuit, so the backup is set aside even when the main file already
    // was.
    for (SaveFile* file : {&mainFile, &backupFile}) setAside |= file->SetAside();
    if (setAside) state->loss = SaveLoss::All;
}

SaveEntries& BackEnd::Group(std::string_view mainKey) {
    if (SaveEntries* group = mainKeySaves.Find(mainKey)) return *group;
    return mainKeySaves[std::string(mainKey)] = EntriesOf(Load(mainKey));
}

void BackEnd::MergeMainKeysToAllSave() {
    for (const auto& [mainKey, group] : mainKeySaves) {
        // An empty group still gives "{}", so an empty text means a failure, and the entry then
        // keeps its earlier text.
        if (std::string text = EasySerializer::Serialize(group); !text.empty()) {
            Save(mainKey, std::move(text));
        } else {
            Report("MergeMainKeysToAllSaveError", mainKey);
        }
    }
}

bool BackEnd::SaveToPath(SaveFile& file) {
    MergeMainKeysToAllSave();
    const std::string text = EasySerializer::Serialize(AllSaves());
    if (text.empty()) {
        Report("SaveErrorEmpty");
        return false;
    }
    const std::error_code error = file.Write(text);
    if (error) Report("SaveToPathError", error.message());
    return !error;
}

}  // namespace brimhold
