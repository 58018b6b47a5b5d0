/*
 * Fills a text style from content, given either as fields or as the name of an entry in a shared
 * file.
 */
#include "engine/ui/TextStyle.h"

#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"

namespace engine {
namespace {

struct NamedStyles {
    ContentNode file = ContentFiles::Load("Data/TextStyles.yaml");
};
PerRun<NamedStyles> named;

}  // namespace

void TextStyle::ReadContent(const ContentNode& node) {
    // Null here means a name without an entry.
    const ContentNode* const fields = node.IsText() ? named->file.Find(node.Text()) : &node;
    if (!fields) node.Fail("there is no text style '" + node.Text() + "'");
    *this = {};
    ReadFields(*this, *fields);
}

}  // namespace engine
