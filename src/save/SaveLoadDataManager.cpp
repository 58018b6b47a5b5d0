/*
 * Passes saves and loads on to one file back end, and lays synchronised values over the stored
 * ones. The overlay is consulted when a key is loaded without a group; `Contains` and grouped
 * loads ask the back end directly.
 */
#include "save/SaveLoadDataManager.h"

#include "save/backends/FileSaveLoadDataManagerOneDataWithBackup.h"

namespace brimhold {
namespace {

constexpr std::string_view KostulSaveKeys = "KostulSaveKeys";

struct State {
    std::unique_ptr<ISaveLoadDataManager> dataSaver = std::make_unique<FileSaveLoadDataManagerOneDataWithBackup>();
    std::function<void()> onComplete;
    OrderedMap<std::string, JsonValue> overridedSaves;
};
PerRun<State> state;

}  // namespace

void SaveLoadDataManager::SaveText(std::string_view mainKey, std::string_view key, std::string text) {
    if (mainKey.empty()) return state->dataSaver->Save(key, std::move(text));
    state->dataSaver->Save(mainKey, key, std::move(text));
}

std::string SaveLoadDataManager::Load(std::string_view mainKey, std::string_view key) {
    return mainKey.empty() ? Load(key) : state->dataSaver->Load(mainKey, key);
}

std::string SaveLoadDataManager::Load(std::string_view key) {
    const JsonValue* synchronised = state->overridedSaves.Find(key);
    // The synchronised value is turned back into JSON text, so that the typed `Load` forms can
    // parse it like a stored one.
    return synchronised ? EasySerializer::Serialize(*synchronised) : state->dataSaver->Load(key);
}

bool SaveLoadDataManager::Contains(std::string_view key) {
    return state->dataSaver->Contains(key);
}

void SaveLoadDataManager::RemoveKey(std::string_view key) {
    state->dataSaver->RemoveKey(key);
}

void SaveLoadDataManager::ClearAll() {
    state->dataSaver->ClearAll();
}

void SaveLoadDataManager::SaveAll(bool isQuitSave) {
    state->dataSaver->SaveAll(isQuitSave);
}

void SaveLoadDataManager::KostulKeySave(std::string_view key) {
    using Keys = std::vector<std::string>;
    const std::string text = state->dataSaver->Load(KostulSaveKeys);
    Keys keys = text.empty() ? Keys{} : EasyDeserializer::Deserialize<Keys>(text);
    // The list is written back only when the key was not in it yet.
    if (AddUnique(keys, std::string(key))) Save(KostulSaveKeys, keys);
}

void SaveLoadDataManager::SyncSave(std::function<void()> onComplete) {
    state->onComplete = std::move(onComplete);
}

void SaveLoadDataManager::OnSyncComplete(OrderedMap<std::string, JsonValue> saveData) {
    state->overridedSaves = std::move(saveData);
    // The values are in place before the callback runs, so it can already load them. Emptying
    // `onComplete` first makes it run once, and lets it register another through `SyncSave`.
    if (const auto onComplete = std::exchange(state->onComplete, nullptr)) onComplete();
}

}  // namespace brimhold
