/*
 * Parses YAML into `ContentNode` trees and resolves inheritance between files. The parser reports
 * events to a builder, which keeps a stack of open lists and maps and hands each finished node to
 * its parent, or makes it the root. Merge keys and aliases are resolved during the build, so the
 * finished tree holds plain nodes. A `from` entry is followed afterwards, one file at a time, and
 * the files are laid over one another from the most basic to the most specific.
 */
#include "engine/content/ContentFiles.h"

#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/base/Lists.h"
#include "engine/platform/Assets.h"

namespace engine {
namespace {

using Kind = ContentNode::Kind;

/// Builds nodes straight from the parser's events.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {}

    ContentNode Node(Kind kind, const YAML::Mark& mark, std::string text = {}) const {
        // The parser counts lines and columns from zero, while messages count from one.
        return {kind, {file, mark.line + 1, mark.column + 1}, std::move(text)};
    }

    ContentNode root;

private:
    struct OpenNode {
        ContentNode node;
        YAML::anchor_t anchor;
        // The key that waits for its value. Keys and values arrive as alternate events, so this
        // tells which of the two comes next; in a list it stays unset.
        std::optional<ContentNode> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(Node(Kind::Empty, mark), anchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Finish(Node(Kind::Text, mark, text), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored only when its node is finished, so inside that node it is not yet
        // known.
        if (!anchors.contains(anchor)) Node(Kind::Empty, mark).Fail("an alias cannot stand inside its own anchor");
        // The alias becomes a copy that keeps the place of the anchored node, so errors in it
        // point there.
        Finish(anchors[anchor], YAML::NullAnchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Node(Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Node(Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        OpenNode closed = std::move(open.back());
        open.pop_back();
        // Merging happens here, before the node is handed on, so an anchor on this map stores the
        // merged result. With a base of `{size: 1, tint: red}`, the map `{<<: *base, size: 2}`
        // becomes `{size: 2, tint: red}`, wherever `<<` stands among the entries.
        if (const ContentNode* base = closed.node.IsMap() ? closed.node.Find("<<") : nullptr) {
            // Copied first, because `base` points into the map that `Erase` is about to change.
            ContentNode merged = *base;
            closed.node.Erase("<<");
            merged.Overlay(closed.node);
            closed.node = std::move(merged);
        }
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(ContentNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        OpenNode& parent = open.back();
        if (parent.node.IsList()) {
            parent.node.Append(std::move(node));
        } else if (parent.key) {
            parent.node.Set(parent.key->Text(), std::move(node));
            parent.key.reset();
        } else {
            // Checked while the key arrives, so the message points at the second key. `Text` also
            // refuses a key that is a list, a map or empty.
            if (parent.node.Find(node.Text())) node.Fail(fmt::format("'{}' is written twice", node.Text()));
            parent.key = std::move(node);
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, ContentNode> anchors;
};

// `chain` holds the paths visited so far, ending with the file to load. If A extends B and B
// extends A, the chain is A, B when A turns up again, and the load fails at B's `from` instead of
// recursing forever.
ContentNode LoadChain(std::string_view folder, std::vector<std::string> chain) {
    ContentNode own = ContentFiles::Load(chain.back());
    const ContentNode* from = own.Find("from");
    if (!from) return own;

    if (!AddUnique(chain, ContentFiles::RequireAsset(*from, folder, ".yaml"))) {
        from->Fail(fmt::format("'{}' extends itself", from->Text()));
    }
    ContentNode extended = LoadChain(folder, std::move(chain));
    // Removed before the overlay, so the result carries no `from`. `from` pointed into `own` and
    // must not be used after this.
    own.Erase("from");
    extended.Overlay(own);
    return extended;
}

}  // namespace

ContentNode ContentFiles::Parse(const std::string& yaml, std::string fileName) {
    TreeBuilder builder(std::move(fileName));
    // An empty file triggers no node event, so the root starts as an empty node that already knows
    // its file.
    builder.root = builder.Node(Kind::Empty, {});
    std::istringstream stream(yaml);
    try {
        YAML::Parser parser(stream);
        // The second call should find nothing. If it does find a document, the root has been
        // replaced by that one, and the error points to it.
        if (parser.HandleNextDocument(builder) && parser.HandleNextDocument(builder)) {
            builder.root.Fail("a file holds one document");
        }
    } catch (const YAML::Exception& error) {
        builder.Node(Kind::Empty, error.mark).Fail(error.msg);
    }
    // A member is not moved implicitly on return, so without `std::move` the whole tree would be
    // copied.
    return std::move(builder.root);
}

ContentNode ContentFiles::Load(const std::string& path) {
    const std::optional<std::string> yaml = Assets::Read(path);
    if (!yaml) throw ContentError(path + ": there is no such asset");
    return Parse(*yaml, path);
}

ContentNode ContentFiles::LoadExtended(std::string_view folder, std::string_view name) {
    return LoadChain(folder, {fmt::format("{}/{}.yaml", folder, name)});
}

std::string ContentFiles::RequireAsset(const ContentNode& name, std::string_view folder, std::string_view extension) {
    std::string path = fmt::format("{}/{}{}", folder, name.Text(), extension);
    if (!Assets::Exists(path)) name.Fail("there is no asset " + path);
    return path;
}

}  // namespace engine
