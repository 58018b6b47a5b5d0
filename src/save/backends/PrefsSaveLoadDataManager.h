#pragma once

#include "save/backends/PlainSaveLoadDataManager.h"

namespace brimhold {

/// Keeps each entry in a stored preference of its own.
class PrefsSaveLoadDataManager final : public PlainSaveLoadDataManager {
public:
    using PlainSaveLoadDataManager::Load;
    using PlainSaveLoadDataManager::RemoveKey;
    using PlainSaveLoadDataManager::Save;

    void Save(std::string_view key, std::string data) override;
    std::string Load(std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    void ClearAll() override;
    /// Preferences are written as they are set.
    void SaveAll(bool) override {}
};

}  // namespace brimhold
