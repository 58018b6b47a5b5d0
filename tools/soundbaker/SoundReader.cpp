/*
 * Builds instruments and sounds from YAML, and reports a mistake together with its place in the
 * text. Fields walks one map: each Get hands a present value to the Read overload for its type,
 * which may open Fields of its own for a nested map, and leaves an absent one at its default.
 * ReadSound reads the settings first, then the tracks, which look up their instruments by name and
 * get their notes from a Staff.
 */
#include "soundbaker/SoundReader.h"

#include <algorithm>
#include <set>

#include <yaml-cpp/yaml.h>

#include "soundbaker/Staff.h"

namespace soundbaker {
namespace {

using Phrases = std::map<std::string, std::string>;

[[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) {
    throw YAML::Exception(node.Mark(), problem);
}

// The result refers into the table, which must outlive it. The error points at `place`, the node
// that used the name.
template <class T>
const T& Lookup(const std::map<std::string, T>& table, const std::string& name, const YAML::Node& place) {
    const auto found = table.find(name);
    if (found == table.end()) Fail(place, "nothing is called \"" + name + "\"");
    return found->second;
}

template <class T>
void Read(const YAML::Node& node, T& value) {
    value = node.as<T>();
}

void Read(const YAML::Node& node, std::optional<float>& value) {
    value = node.as<float>();
}

void Read(const YAML::Node& node, Sweep& sweep) {
    sweep = node.IsScalar() ? Sweep{node.as<float>()} : node.as<Sweep>();
    // The empty check comes first because the minimum of nothing is undefined.
    if (sweep.empty() || std::ranges::min(sweep) <= 0) Fail(node, "frequencies must be above 0");
}

void Read(const YAML::Node& node, Wave& wave) {
    const std::map<std::string, Wave> waves = {{"Sine", Wave::Sine},   {"Triangle", Wave::Triangle},
                                               {"Saw", Wave::Saw},     {"Square", Wave::Square},
                                               {"Noise", Wave::Noise}, {"String", Wave::String}};
    wave = Lookup(waves, node.as<std::string>(), node);
}

// Declared ahead of Fields, so that Get finds them; otherwise it would settle for the template,
// which cannot convert these types.
void Read(const YAML::Node& node, Wobble& wobble);
void Read(const YAML::Node& node, Clang& clang);
void Read(const YAML::Node& node, Repeat& repeat);
void Read(const YAML::Node& node, Instrument& instrument);

/// Reads the fields of one map, remembering their names so that a misspelt one is noticed.
class Fields {
public:
    explicit Fields(const YAML::Node& map) : map(map) {
        if (!map.IsMap()) Fail(map, "expected a map");
    }

    template <class T>
    Fields& Get(const char* name, T& value) {
        if (const YAML::Node node = Node(name)) Read(node, value);
        return *this;
    }

    // Every name asked for counts as known, present or not, so all fields must be asked for before
    // RefuseOthers.
    YAML::Node Node(const char* name) {
        known.insert(name);
        return map[name];
    }

    void RefuseOthers() const {
        for (const auto& field : map)
            if (!known.contains(field.first.Scalar())) Fail(field.first, "unknown field " + field.first.Scalar());
    }

private:
    const YAML::Node map;
    std::set<std::string> known;
};

void Read(const YAML::Node& node, Wobble& wobble) {
    Fields(node).Get("rate", wobble.rate).Get("depth", wobble.depth).RefuseOthers();
}

void Read(const YAML::Node& node, Clang& clang) {
    Fields(node).Get("ratio", clang.ratio).Get("depth", clang.depth).Get("decay", clang.decay).RefuseOthers();
}

void Read(const YAML::Node& node, Repeat& repeat) {
    Fields fields(node);
    fields.Get("times", repeat.times).Get("every", repeat.every).Get("pitch", repeat.pitch).Get("gain", repeat.gain);
    fields.RefuseOthers();
}

Layer ReadLayer(const YAML::Node& node) {
    Layer layer;
    Fields fields(node);
    fields.Get("wave", layer.wave).Get("pitch", layer.pitch).Get("gain", layer.gain).Get("detune", layer.detune);
    fields.Get("at", layer.at).Get("length", layer.length).Get("glide", layer.glide).Get("repeat", layer.repeat);
    fields.Get("attack", layer.attack).Get("decay", layer.decay).Get("sustain", layer.sustain);
    fields.Get("release", layer.release).Get("vibrato", layer.vibrato).Get("tremolo", layer.tremolo);
    fields.Get("lowpass", layer.lowpass).Get("highpass", layer.highpass).Get("bandpass", layer.bandpass);
    fields.Get("resonance", layer.resonance).Get("clang", layer.clang).RefuseOthers();

    // An absent duration counts as 1 here and so passes.
    if (std::min({layer.attack, layer.release, layer.resonance, layer.clang.decay, layer.length.value_or(1),
                  layer.glide.value_or(1), layer.decay.value_or(1)}) <= 0)
        Fail(node, "durations and resonance must be above 0");
    if (layer.at < 0 || layer.repeat.every < 0) Fail(node, "a layer cannot start before its sound");
    // What dies away by itself needs no length of its own.
    if (!layer.length && layer.sustain == 0 && layer.decay) layer.length = layer.attack + *layer.decay;
    return layer;
}

void Read(const YAML::Node& node, Instrument& instrument) {
    if (!node.IsSequence()) Fail(node, "expected a list of layers");
    for (const auto& layer : node) instrument.push_back(ReadLayer(layer));
}

/// `entry` is the name of a phrase, or "Name*4" to play it four times.
void AppendPhrase(Staff& staff, const YAML::Node& entry, const Phrases& phrases) {
    const auto text = entry.as<std::string>();
    // Without a star, npos makes substr take the whole entry. A count of 0 or less plays nothing,
    // and one that is no number throws invalid_argument, which AddTrack catches.
    const size_t star = text.find('*');
    const std::string& phrase = Lookup(phrases, text.substr(0, star), entry);
    for (int times = star == text.npos ? 1 : std::stoi(text.substr(star + 1)); times > 0; --times) staff.Append(phrase);
}

Staff ReadStaff(Fields& track) {
    std::string notes;
    Phrases phrases;
    track.Get("notes", notes).Get("phrases", phrases);
    // A bar of silence. A file that defines its own Rest keeps it, since emplace does not
    // overwrite.
    phrases.emplace("Rest", ".");

    Staff staff;
    staff.Append(notes);
    for (const auto& entry : track.Node("play")) AppendPhrase(staff, entry, phrases);
    return staff;
}

// Staff throws invalid_argument without knowing the place in the file, so the handler around the
// whole body turns it into an error at this track.
void AddTrack(Sound& sound, const YAML::Node& node, const Instruments& instruments) try {
    Track track;
    std::string instrument;
    Fields fields(node);
    fields.Get("instrument", instrument).Get("gain", track.gain).Get("pan", track.pan).Get("reverb", track.reverb);
    const Staff staff = ReadStaff(fields);
    fields.RefuseOthers();
    // The first track sets the length of a loop and the others must match it. In a sound that does
    // not loop, the longest track counts.
    if (sound.loop && !sound.tracks.empty() && staff.Bars() != sound.bars)
        Fail(node, std::to_string(staff.Bars()) + " bars in a loop of " + std::to_string(sound.bars));

    track.instrument = Lookup(instruments, instrument, node);
    track.notes = staff.Notes();
    sound.bars = std::max(sound.bars, staff.Bars());
    sound.tracks.push_back(std::move(track));
} catch (const std::invalid_argument& error) {
    Fail(node, error.what());
}

}  // namespace

Instruments ReadInstruments(std::istream& text) {
    Instruments instruments;
    for (const auto& entry : YAML::Load(text)) Read(entry.second, instruments[entry.first.Scalar()]);
    return instruments;
}

Sound ReadSound(std::istream& text, const Instruments& instruments) {
    const YAML::Node root = YAML::Load(text);
    Sound sound;
    float tempo = 120;
    int beats = 4;
    Fields fields(root);
    fields.Get("layers", sound.layers).Get("loudness", sound.loudness).Get("reverb", sound.reverb);
    fields.Get("loop", sound.loop).Get("tempo", tempo).Get("beats", beats);
    // The loop setting must be read by now, as AddTrack checks it.
    for (const auto& track : fields.Node("tracks")) AddTrack(sound, track, instruments);
    fields.RefuseOthers();

    if (tempo <= 0 || beats <= 0) Fail(root, "tempo and beats must be above 0");
    // The loop is wrapped at the length of its bars, which must not be 0.
    if (sound.loop && sound.bars == 0) Fail(root, "only a score can loop");
    // Four beats at a tempo of 120 make 4 * 60 / 120 = 2 seconds.
    sound.barSeconds = beats * 60 / tempo;
    return sound;
}

}  // namespace soundbaker
