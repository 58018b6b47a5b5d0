/*
 * Turns sound names into clips that carry only a name and a length. `Find` measures a file once
 * and remembers the result, and content nodes are resolved through it. The samples are read anew
 * by each `ReadFile`.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include <fmt/format.h>

#include "engine/audio/Waveform.h"
#include "engine/base/PerRun.h"
#include "engine/content/ContentNode.h"
#include "engine/platform/Assets.h"

namespace engine {
namespace {

constexpr std::string_view Folder = "Sounds";
constexpr std::string_view Extension = ".wav";

PerRun<std::map<std::string, AudioClip, std::less<>>> loaded;

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}{}", Folder, name, Extension);
}

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
    if (const auto known = loaded->find(name); known != loaded->end()) return known->second;
    // A name that is not found is not remembered, so asking again looks at the assets again.
    if (name.empty() || !Assets::Exists(PathOf(name))) return {};

    AudioClip clip;
    clip.name = name;
    try {
        // The waveform only views the string from `ReadFile`, which lives just until this
        // statement ends.
        clip.length = Waveform(clip.ReadFile()).Seconds();
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", PathOf(name), error.what()));
    }
    return (*loaded)[clip.name] = clip;
}

std::vector<std::string> AudioClip::AllNames() {
    std::vector<std::string> names = Assets::List(Folder, Extension);
    // "Sounds/Hit.wav" loses its last 4 characters and then its first 7, which leaves "Hit".
    for (std::string& name : names) name.erase(name.size() - Extension.size()).erase(0, Folder.size() + 1);
    return names;
}

std::string AudioClip::ReadFile() const {
    return Assets::Read(PathOf(name)).value_or("");
}

void AudioClip::ReadContent(const ContentNode& node) {
    *this = node.IsEmpty() ? AudioClip() : Find(node.Text());
    if (!*this && !node.IsEmpty()) node.Fail("there is no sound " + node.Text());
}

}  // namespace engine
