#pragma once

#include <filesystem>
#include <system_error>

#include "save/backends/OneDataSaveLoadDataManager.h"

namespace brimhold {

/// The save file or its backup. A damaged one may still be rescued by hand, so it is renamed aside and never
/// overwritten or deleted.
class SaveFile {
public:
    static constexpr std::string_view MainName = "KVTSave.json";
    static constexpr std::string_view BackupName = "KVTSaveBackup.json";
    /// Every sound save holds a number under this key.
    static constexpr std::string_view VersionKey = "SaveVersion";

    enum class Condition { Missing, Sound, Blank, Malformed, Unreadable };

    struct Contents {
        Condition condition = Condition::Missing;
        /// Empty unless the file is sound.
        SaveEntries entries;
    };

    /// A file of the data folder.
    explicit SaveFile(std::string_view name);

    const std::filesystem::path& Path() const { return path; }

    Contents Read();
    [[nodiscard]] std::error_code Write(std::string_view text);
    /// Renames the file aside as a damaged one is, if there is a file. Says whether there was.
    bool SetAside();

private:
    Contents Examine() const;
    std::error_code MoveAsideIfDamaged();

    std::filesystem::path path;
    bool isDamaged = false;
};

}  // namespace brimhold
