#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The folder that holds the player's files. While this object lives the folder is the current one and is locked, so
/// that two copies of the game cannot overwrite each other's saves. It outlives a run of the engine.
class DataFolder {
public:
    /// Makes the folder if need be. Throws when it cannot be written to or another copy of the game holds it.
    explicit DataFolder(std::filesystem::path path);
    /// A fresh folder that is deleted with the object.
    static DataFolder Temporary();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Where this system keeps a program's files for the user.
    static std::filesystem::path DefaultPath(const std::string& programName);

    /// The current folder. Throws when there is none.
    static const std::filesystem::path& Path();

private:
    DataFolder(std::filesystem::path path, bool temporary);

    std::filesystem::path path;
    bool temporary;
    int lock = -1;
    const DataFolder* previous = nullptr;
};

}  // namespace engine
