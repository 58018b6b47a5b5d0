#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentNode;

/// A sound from the Sounds folder, or none. Content names it without the extension: "Hit" is Sounds/Hit.wav.
/// It holds no samples: only a device that plays it needs those.
class AudioClip {
public:
    AudioClip() = default;
    /// None when there is no such sound. Throws when its file is damaged.
    static AudioClip Find(std::string_view name);
    /// The names of all sounds, sorted.
    static std::vector<std::string> AllNames();

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }
    std::string ReadFile() const;

    void ReadContent(const ContentNode& node);

private:
    std::string name;
    float length = 0;
};

}  // namespace engine
