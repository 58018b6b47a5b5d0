#pragma once

#include "save/backends/OneDataSaveLoadDataManager.h"

namespace brimhold {

/// Keeps all entries in one stored preference.
class PrefsSaveLoadDataManagerOneData final : public OneDataSaveLoadDataManager {
public:
    static constexpr const char* ALL_SAVES_KEY = "AllSaves";

private:
    SaveEntries LoadAllSaves() override;
    void WriteAllSaves(bool isQuitSave) override;
    void DeleteAllSaves() override;
};

}  // namespace brimhold
