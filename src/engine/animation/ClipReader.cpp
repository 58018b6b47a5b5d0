/*
 * Turns one clip entry into an AnimationClip. The keys of a bone's move, turn and scale become
 * three curves each, and in a looping clip these are carried on past both ends. Bake then samples
 * them at even steps into the track that AnimationClip::Sample reads. A faulty length, key, event
 * or bone name fails at its own node.
 */
#include "engine/animation/ClipReader.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/tween/Curve.h"

namespace engine {
namespace {

// A clip of 0.5 seconds gets 30 spans and so 31 poses for each bone with keys.
constexpr float PosesPerSecond = 60;
// Bounds the size of a track: 600 seconds make 36001 poses.
constexpr float LongestClipSeconds = 600;

/// The keys of one bone's offset, angles or scale.
class Channel {
public:
    Channel() = default;
    Channel(const ContentNode& keys, bool loops) {
        for (const ContentNode& key : keys.Items()) Append(key);
        if (loops && !IsEmpty()) std::ranges::for_each(axes, CloseLoop);
    }

    // Append gives every key to all three axes, so the first speaks for the channel.
    bool IsEmpty() const { return axes[0].keys.empty(); }
    Vec3 At(float phase, Vec3 rest) const {
        return IsEmpty() ? rest : Vec3(axes[0].At(phase), axes[1].At(phase), axes[2].At(phase));
    }

private:
    void Append(const ContentNode& key) {
        const auto numbers = key.As<std::array<float, 4>>();
        const float phase = numbers[0];
        // Phases must rise strictly, so a second key at 0.5 fails. The comparisons are put so that
        // NaN fails too.
        const bool inOrder = IsEmpty() ? phase >= 0 : phase > axes[0].keys.back().x;
        if (!inOrder || phase > 1) key.Fail("the phases of keys must rise from 0 to 1");
        for (size_t axis = 0; axis < axes.size(); ++axis) axes[axis].keys.emplace_back(phase, numbers[axis + 1]);
    }

    /// Continues the keys into the loops before and after, so that the seam is as smooth as the rest.
    static void CloseLoop(Curve& curve) {
        std::vector<Vec2> own = std::move(curve.keys);
        // Keys at both ends may differ, as those of a spin do; each loop then goes on from the last.
        Vec2 period(1, 0);
        // The last key falls on the first of the next loop, so it is dropped to keep phases from
        // doubling. A spin from 0 at phase 0 to 360 at phase 1 has a period of 360 and ends up as
        // -720, -360, 0, 360 and 720 at phases -2 to 2.
        if (own.front().x == 0 && own.back().x == 1) {
            period.y = own.back().y - own.front().y;
            own.pop_back();
        }
        curve.keys.clear();
        // Even a lone key then has neighbours on both sides of the clip: one at 0.5 becomes -1.5,
        // -0.5, 0.5, 1.5 and 2.5.
        for (const float loop : {-2.f, -1.f, 0.f, 1.f, 2.f})
            for (const Vec2& key : own) curve.keys.push_back(key + period * loop);
    }

    std::array<Curve, 3> axes;
};

struct BoneKeys {
    Channel move;
    Channel turn;
    Channel scale;

    std::vector<BonePose> Bake(float seconds) const {
        std::vector<BonePose> poses;
        // An empty track tells Sample to pass on the pose beneath. With keys in just one channel,
        // the others are baked at rest: no offset, no turn, a scale of 1.
        if (move.IsEmpty() && turn.IsEmpty() && scale.IsEmpty()) return poses;
        // The length is above 0, so there is at least one span and thus the two poses that Sample
        // needs.
        const int spans = CeilToInt(seconds * PosesPerSecond);
        for (int i = 0; i <= spans; ++i) {
            const float phase = static_cast<float>(i) / static_cast<float>(spans);
            poses.push_back({move.At(phase, Vec3(0)), FromEuler(turn.At(phase, Vec3(0))), scale.At(phase, Vec3(1))});
        }
        return poses;
    }
};

std::vector<AnimationClip::Cue> ReadEvents(const ContentNode& entries) {
    std::vector<AnimationClip::Cue> events;
    for (const ContentNode& entry : entries.Entries()) {
        // An empty value takes back an inherited event.
        if (entry.IsEmpty()) continue;
        const auto phase = entry.As<float>();
        if (!(phase >= 0 && phase <= 1)) entry.Fail("an event's phase lies between 0 and 1");
        events.push_back({entry.Key(), phase});
    }
    // The player walks the events with a single index, so they must be in order. Those at the same
    // phase keep the order of the file.
    std::ranges::stable_sort(events, {}, &AnimationClip::Cue::phase);
    return events;
}

}  // namespace

AnimationClip ReadClip(const ContentNode& entry, const Skeleton& skeleton) {
    entry.AllowOnly({"seconds", "loop", "events", "move", "turn", "scale"});
    AnimationClip clip{.name = entry.Key(), .seconds = entry.Require("seconds").As<float>()};
    // Written as a negation so that NaN is refused as well.
    if (!(clip.seconds > 0 && clip.seconds <= LongestClipSeconds))
        entry.Fail(fmt::format("a clip lasts more than 0 and at most {} seconds", LongestClipSeconds));
    if (const ContentNode* loop = entry.Find("loop")) loop->ReadInto(clip.loops);
    if (const ContentNode* events = entry.Find("events")) clip.events = ReadEvents(*events);

    std::vector<BoneKeys> bones(skeleton.bones.size());
    const auto readChannels = [&](std::string_view name, Channel BoneKeys::*channel) {
        const ContentNode* section = entry.Find(name);
        if (!section) return;
        for (const ContentNode& keys : section->Entries()) {
            const std::optional<int> bone = skeleton.Find(keys.Key());
            if (!bone) keys.Fail(fmt::format("there is no bone '{}'", keys.Key()));
            bones[*bone].*channel = Channel(keys, clip.loops);
        }
    };
    readChannels("move", &BoneKeys::move);
    readChannels("turn", &BoneKeys::turn);
    readChannels("scale", &BoneKeys::scale);
    // Bones without keys get an empty track too, because Sample finds a track by the bone's index.
    for (const BoneKeys& keys : bones) clip.tracks.push_back(keys.Bake(clip.seconds));
    return clip;
}

}  // namespace engine
