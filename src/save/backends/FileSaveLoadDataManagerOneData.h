#pragma once

#include <filesystem>

#include "save/backends/OneDataSaveLoadDataManager.h"

namespace brimhold {

/// Keeps all entries in the save file, without a backup or any check. Failures of the disk are thrown.
class FileSaveLoadDataManagerOneData final : public OneDataSaveLoadDataManager {
public:
    FileSaveLoadDataManagerOneData();

private:
    SaveEntries LoadAllSaves() override;
    void WriteAllSaves(bool isQuitSave) override;
    void DeleteAllSaves() override;

    std::filesystem::path savePath;
};

}  // namespace brimhold
