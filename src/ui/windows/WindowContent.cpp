/*
 * Binds a page to the components on its own object, then shows it over a tenth of a second.
 */
#include "ui/windows/WindowContent.h"

namespace brimhold {
namespace {

constexpr float ShowSeconds = 0.1f;

}  // namespace

void WindowContent::OnCreate() {
    showable = object->Get<ShowableComponent>();
    contentTransform = object->Get<RectTransform>();
}

void WindowContent::Show() {
    showable->Show(ShowSeconds);
}

}  // namespace brimhold
