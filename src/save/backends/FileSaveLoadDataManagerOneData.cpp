/*
 * Keeps all saves in a single file, read and written as a whole. Failures to read, write or delete
 * it are thrown to the caller.
 */
#include "save/backends/FileSaveLoadDataManagerOneData.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "save/backends/SaveFile.h"
#include "save/json/EasySerializer.h"

namespace brimhold {

FileSaveLoadDataManagerOneData::FileSaveLoadDataManagerOneData() : savePath(DataFolder::Path() / SaveFile::MainName) {}

SaveEntries FileSaveLoadDataManagerOneData::LoadAllSaves() {
    if (!Files::Exists(savePath)) return {};
    const std::optional<std::string> text = Files::Read(savePath);
    // A missing file means an empty store, but one that exists and cannot be read must not pass
    // for empty.
    if (!text) throw std::runtime_error(savePath.string() + " cannot be read");
    return EntriesOf(*text);
}

// The quit flag is ignored: each call writes the same one file.
void FileSaveLoadDataManagerOneData::WriteAllSaves(bool) {
    if (const std::error_code error = Files::WriteDurably(savePath, EasySerializer::Serialize(AllSaves()))) {
        throw std::system_error(error, savePath.string());
    }
}

void FileSaveLoadDataManagerOneData::DeleteAllSaves() {
    if (const std::error_code error = Files::Delete(savePath)) throw std::system_error(error, savePath.string());
}

}  // namespace brimhold
