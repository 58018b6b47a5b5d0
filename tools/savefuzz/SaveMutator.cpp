/*
 * Turns a sound save into a hostile one, repeatably for a given seed. The constructor does all the
 * work: it gathers the numbers and strings of the records, spoils about half of the records,
 * writes the file's text and now and then damages that text too. The save is JSON whose records
 * are strings that hold JSON of their own, so each is parsed, changed and dumped separately. The
 * random choices draw from one generator, so adding or reordering a draw changes what a seed
 * produces.
 */
#include "savefuzz/SaveMutator.h"

#include "save/backends/SaveFile.h"

namespace brimhold {
namespace {

using Json = nlohmann::ordered_json;

constexpr float ShareOfRecordsSpoiled = 0.5f;
constexpr float ShareOfBytesSpoiled = 0.07f;
/// A value of the wrong type rarely gets past the reader, so most keep theirs.
constexpr float ShareOfTypesKept = 0.8f;
/// These changes go to every row of a list, since the game may never look at a single one.
constexpr float ShareSpread = 0.5f;
constexpr int MostChangesInRecord = 4;
constexpr int MostCopies = 200;
constexpr std::size_t LongestQuote = 60;

/// The reader takes the last three for the numbers that they name.
constexpr const char* Extremes[] = {"0",
                                    "-1",
                                    "1",
                                    "2",
                                    "3",
                                    "11",
                                    "20",
                                    "100",
                                    "-100",
                                    "999999",
                                    "2147483646",
                                    "2147483647",
                                    "-2147483648",
                                    "1073741824",
                                    "4294967296",
                                    "0.5",
                                    "3e38",
                                    "1e300",
                                    "-1e300",
                                    R"("NaN")",
                                    R"("Infinity")",
                                    R"("-Infinity")"};
constexpr const char* Shapes[] = {"null",   "true", R"("")", R"("{0}<color=é")",         "[]", "{}",
                                  "[null]", "[[]]", "[{}]",  R"([{"Key":0,"Value":{}}])"};

// Paths look like /Cards/3/Level, with the index as the name inside a list; the root has the empty
// path. The pointers may dangle once a container in the tree changes.
void Gather(Json& node, const std::string& path, std::vector<std::pair<std::string, Json*>>& nodes) {
    nodes.emplace_back(path, &node);
    if (!node.is_structured()) return;
    for (auto& member : node.items()) Gather(member.value(), path + '/' + member.key(), nodes);
}

std::vector<std::pair<std::string, Json*>> NodesOf(Json& root) {
    std::vector<std::pair<std::string, Json*>> nodes;
    Gather(root, "", nodes);
    return nodes;
}

/// Gives `value` to all that have the same name as the node at `path`.
void Spread(Json& root, const std::string& path, const Json value) {
    // The root has no name to share. Otherwise the name keeps its slash, so /Id does not match
    // /CardId.
    if (path.empty()) return;
    const std::string name = path.substr(path.rfind('/'));
    for (const auto& [other, node] : NodesOf(root))
        if (other.ends_with(name) && node->is_primitive()) *node = value;
}

// Spoiled bytes may not be valid UTF-8, on which a strict dump would throw; here they are
// replaced.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace

SaveMutator::SaveMutator(std::string_view soundSave, std::uint64_t seed) : random(seed) {
    Json records = Json::parse(soundSave);
    // The values are gathered before anything is spoiled, so that an early record can receive an
    // id from a later one.
    for (const Json& record : records) {
        Json tree = Json::parse(record.get<std::string>(), nullptr, false);
        for (const auto& [path, node] : NodesOf(tree)) {
            if (node->is_number()) AddUnique(numbers, *node);
            if (node->is_string()) AddUnique(names, *node);
        }
    }

    for (auto& record : records.items()) {
        // Another version would only wipe the rest.
        if (record.key() != SaveFile::VersionKey && random.Value() < ShareOfRecordsSpoiled)
            SpoilRecord(record.key(), record.value().get_ref<std::string&>());
    }
    text = Dump(records);
    if (random.Value() < ShareOfBytesSpoiled) {
        changes.emplace_back("bytes of the file");
        SpoilBytes(text);
    }
}

void SaveMutator::SpoilRecord(const std::string& key, std::string& record) {
    Json tree = Json::parse(record, nullptr, false);
    if (tree.is_discarded() || random.Value() < ShareOfBytesSpoiled) {
        changes.push_back("bytes of " + key);
        return SpoilBytes(record);
    }
    for (int left = random.Range(1, MostChangesInRecord + 1); left > 0; --left) {
        // The tree is listed afresh each round, since the last change may have moved or removed
        // nodes. The pair is copied because the list it comes from is a temporary.
        const auto [path, node] = Pick(NodesOf(tree));
        SpoilNode(*node);
        // Judged after the change: only a new value that is no container spreads, and putting
        // primitives in place of primitives leaves the other gathered pointers valid.
        const bool spreads = node->is_primitive() && random.Value() < ShareSpread;
        changes.push_back(
            fmt::format("{}{}{} = {:.{}}", spreads ? "all like " : "", key, path, Dump(*node), LongestQuote));
        if (spreads) Spread(tree, path, *node);
    }
    record = Dump(tree);
}

void SaveMutator::SpoilNode(Json& node) {
    // Null has no type to keep, so it always takes a hostile value; the rest do so one time in
    // five.
    if (node.is_null() || random.Value() >= ShareOfTypesKept) {
        node = HostileValue();
    } else if (node.is_structured()) {
        SpoilContainer(node);
    } else if (node.is_boolean()) {
        node = !node.get<bool>();
    } else {
        // An enumeration is stored by name, and read by number as well.
        node = node.is_string() && random.Range(0, 2) == 0 ? Pick(names) : HostileNumber();
    }
}

void SaveMutator::SpoilContainer(Json& container) {
    // 0 adds a member, 1 empties, 2 multiplies a list's member and 3 removes one. For an object,
    // which cannot hold copies under one key, 2 removes as well. An empty container can only gain.
    const int action = random.Range(0, 4);
    if (container.empty() || action == 0) {
        const Json value = HostileValue();
        // An object's new key is the text of a hostile number, so that -1 gives the key "-1".
        container.is_array() ? container.push_back(value) : container.push_back({Dump(HostileNumber()), value});
        return;
    }
    const auto member = std::next(container.begin(), random.Range(0, CountOf(container)));
    if (action == 1) {
        container.clear();
    } else if (action == 2 && container.is_array()) {
        container.insert(container.end(), random.Range(1, MostCopies), Json(*member));
    } else {
        container.erase(member);
    }
}

void SaveMutator::SpoilBytes(std::string& bytes) {
    const int start = random.Range(0, CountOf(bytes));
    const int length = random.Range(1, 9);
    // Cuts the end off, removes up to 8 bytes, overwrites them with one random byte, inserts JSON
    // text, or inserts a run of one character. A run of 99,999 "[" nests lists that deep.
    switch (random.Range(0, 5)) {
        case 0: bytes.resize(start); break;
        case 1: bytes.erase(start, length); break;
        case 2: bytes.replace(start, length, length, static_cast<char>(random.Next())); break;
        case 3: bytes.insert(start, Dump(HostileValue())); break;
        default: bytes.insert(start, random.Range(1, 100'000), Pick("[{\\9\"")); break;
    }
}

Json SaveMutator::HostileValue() {
    return random.Range(0, 3) == 0 ? HostileNumber() : Json::parse(Pick(Shapes));
}

Json SaveMutator::HostileNumber() {
    return random.Range(0, 3) == 0 ? Pick(numbers) : Json::parse(Pick(Extremes));
}

}  // namespace brimhold
