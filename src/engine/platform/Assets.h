#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The read-only files shipped with the game, named by paths such as "Sprites/Kit/Panel.svg".
class Assets {
public:
    /// `share/brimhold` beside the program's own folder.
    static std::string Folder();

    static bool Exists(std::string_view path);
    static std::optional<std::string> Read(std::string_view path);
    /// Every asset in and below `folder` whose name ends in `extension`, sorted by path.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Supplies an asset from memory for this run, in place of any shipped one.
    static void Provide(std::string path, std::string bytes);
    /// Leaves the shipped assets in and below `folder` out of this run.
    static void Hide(std::string_view folder);
};

}  // namespace engine
