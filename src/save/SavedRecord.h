#pragma once

#include "core/ApplicationLoader.h"
#include "save/SaveLoadDataManager.h"

namespace brimhold {

/// A value that outlives the run: it is loaded when this holder is made and stored at every save pass.
///
///     struct State { SavedRecord<CardsSave> save; };    // under CardsSave::SaveKey
///     SavedRecord<int> currentLevel{"LevelsManager_CurrentLevel"};
///
/// When nothing readable is stored it starts from `T::CreateDefaultSave()` if there is one, and otherwise from `T{}`.
template <class T>
class SavedRecord final : public Tracked {
public:
    SavedRecord() : SavedRecord(T::SaveKey) {}
    explicit SavedRecord(std::string_view key) : key(key) {
        LoadSave();
        ApplicationLoader::SaveEvent.Add(this, &SavedRecord::Save);
    }
    SavedRecord(const SavedRecord&) = delete;
    SavedRecord& operator=(const SavedRecord&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    void LoadSave() {
        if (std::optional<T> stored = SaveLoadDataManager::Load<std::optional<T>>(key)) {
            value = std::move(*stored);
        } else if constexpr (requires { T::CreateDefaultSave(); }) {
            value = T::CreateDefaultSave();
        } else {
            value = T{};
        }
    }

    /// Puts the value in the store now; the file follows with the next pass.
    void Save() { SaveLoadDataManager::Save(key, value); }

private:
    std::string key;
    T value{};
};

}  // namespace brimhold
