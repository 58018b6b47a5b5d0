/*
 * Reads and writes one file and moves a damaged one out of the way first. Read() classifies the
 * file and flags it when it is blank, malformed or unreadable. The flag drives the rename, at once
 * and, if that fails, again before the next Write(), which gives up rather than overwrite the
 * file.
 */
#include "save/backends/SaveFile.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "save/json/EasyDeserializer.h"

namespace brimhold {
namespace {

/// None unless the text is an object of strings that tells its version.
std::optional<SaveEntries> SoundEntriesOf(std::string_view text) {
    const std::optional<JsonValue> json = EasyDeserializer::Parse(text);
    if (!json) return std::nullopt;

    SaveEntries entries;
    for (const auto& [key, value] : json->Members()) {
        if (!ReadJson(value, entries[key])) return std::nullopt;
    }
    const std::string* version = entries.Find(SaveFile::VersionKey);
    // The version is itself JSON text inside a string: "3" passes, "x" and "null" do not, and a
    // bare 3 has already failed in the loop above.
    if (!version || !EasyDeserializer::Deserialize<std::optional<int>>(*version)) return std::nullopt;
    return entries;
}

// KVTSave.json becomes KVTSave.json.damaged1, or .damaged2 if that name is taken, so copies set
// aside earlier are kept.
std::filesystem::path FreePathBeside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = path;
        aside += fmt::format(".damaged{}", number);
        if (!Files::Exists(aside)) return aside;
    }
}

}  // namespace

SaveFile::SaveFile(std::string_view name) : path(DataFolder::Path() / name) {}

SaveFile::Contents SaveFile::Read() {
    Contents contents = Examine();
    isDamaged = contents.condition != Condition::Missing && contents.condition != Condition::Sound;
    if (const std::error_code error = MoveAsideIfDamaged()) {
        Log::Error("{} cannot be moved aside: {}", path.string(), error.message());
    }
    return contents;
}

std::error_code SaveFile::Write(std::string_view text) {
    const std::error_code error = MoveAsideIfDamaged();
    return error ? error : Files::WriteDurably(path, text);
}

bool SaveFile::SetAside() {
    const bool existed = Files::Exists(path);
    // The flag is set even for a sound file, so that the same rename takes it.
    isDamaged = existed;
    if (const std::error_code error = MoveAsideIfDamaged()) {
        Log::Error("SaveFile.SetAside => {} cannot be moved aside: {}", path.string(), error.message());
    }
    return existed;
}

SaveFile::Contents SaveFile::Examine() const {
    if (!Files::Exists(path)) return {Condition::Missing};
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return {Condition::Unreadable};
    if (text->empty()) return {Condition::Blank};
    std::optional<SaveEntries> entries = SoundEntriesOf(*text);
    if (!entries) return {Condition::Malformed};
    return {Condition::Sound, std::move(*entries)};
}

std::error_code SaveFile::MoveAsideIfDamaged() {
    if (!isDamaged) return {};
    const std::error_code error = Files::Rename(path, FreePathBeside(path));
    // A rename that failed although the file is gone leaves nothing to protect, so it counts as
    // done.
    isDamaged = error && Files::Exists(path);
    return isDamaged ? error : std::error_code{};
}

}  // namespace brimhold
