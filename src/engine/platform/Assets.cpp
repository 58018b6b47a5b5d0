/*
 * Looks up shipped files in two places: a map of assets supplied in memory, then the asset folder
 * on disk. The map wins and is not subject to hiding, whereas each path on disk must first pass
 * `MayBeShipped`. Both the map and the hidden prefixes last for one run.
 */
#include "engine/platform/Assets.h"

#include <algorithm>
#include <map>

#include <SDL_filesystem.h>

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FindFolder() {
    // SDL allocates this string, so `SDL_free` must release it. A program in `/opt/game/bin/` gets
    // `/opt/game/share/brimhold`; without a base path the result is relative to the working
    // directory.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    return (fs::path(programFolder ? programFolder.get() : "") / "../share/brimhold").lexically_normal();
}

struct State {
    fs::path folder = FindFolder();
    std::map<std::string, std::string, std::less<>> provided;
    std::vector<std::string> hiddenPrefixes;
};
PerRun<State> state;

/// False for a hidden path, and for one that would lead out of the asset folder.
bool MayBeShipped(std::string_view path) {
    const auto hides = [path](const std::string& prefix) { return path.starts_with(prefix); };
    // Joining an absolute path to the folder would replace the folder, hence the first test.
    // Comparing whole parts still lets a name like `a..b` through.
    return !path.starts_with('/') && !Contains(Split(path, '/'), "..") &&
           std::ranges::none_of(state->hiddenPrefixes, hides);
}

}  // namespace

std::string Assets::Folder() {
    return state->folder;
}

bool Assets::Exists(std::string_view path) {
    return state->provided.contains(path) || (MayBeShipped(path) && Files::Exists(state->folder / path));
}

std::optional<std::string> Assets::Read(std::string_view path) {
    if (const auto provided = state->provided.find(path); provided != state->provided.end()) return provided->second;
    return MayBeShipped(path) ? Files::Read(state->folder / path) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The slash keeps `Sprites` from also matching `SpritesOld/Panel.svg`.
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : state->provided) {
        if (path.starts_with(prefix) && path.ends_with(extension)) paths.push_back(path);
    }
    // With an error code a missing folder yields an empty walk instead of an exception.
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(state->folder / folder, missingFolder)) {
        const std::string path = entry.path().lexically_relative(state->folder).generic_string();
        // A supplied path was added above, so its copy on disk would be a duplicate.
        if (path.ends_with(extension) && MayBeShipped(path) && !state->provided.contains(path)) paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

void Assets::Provide(std::string path, std::string bytes) {
    state->provided[std::move(path)] = std::move(bytes);
}

void Assets::Hide(std::string_view folder) {
    state->hiddenPrefixes.push_back(std::string(folder) + '/');
}

}  // namespace engine
