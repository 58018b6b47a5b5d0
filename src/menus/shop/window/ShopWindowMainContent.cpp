/*
 * Builds a page's sections from the design data, adds up their heights and moves the scroll view.
 * The pages share one scrolled content, so its size belongs to whichever page set it last.
 * Refreshing works from the inside out: widgets, then sections, then the page.
 */
#include "menus/shop/window/ShopWindowMainContent.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "menus/shop/window/ShopWindowContentItem.h"
#include "menus/shop/window/ShopWindowPrefabs.h"

namespace brimhold {
namespace {

constexpr float SectionGap = 25;
constexpr float ScrollSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(ShopWindowMainContent)

void ShopWindowMainContent::Init() {
    const std::vector<ShopWindowData>& pages = ShopWindowDataManager::Get().ShopWindowDatas;
    const int index = transform->SiblingIndex();
    // A page beyond the end of the design data gets no sections, so CanShowContent stays false for
    // it.
    if (!HasIndex(pages, index)) return;

    for (const ShopWindowTabData& data : pages[index].TabDatas) {
        // The map holds one section per type. A second would replace the first there, leaving the
        // first on the page but out of reach of refreshes, so the first is kept.
        if (ContainsTabType(data.TabType)) {
            Log::Error("ShopWindowMainContent => {} has a second {}", pages[index].Name, EnumName(data.TabType));
            continue;
        }
        const Ref<ShopWindowContentItem> section = prefabs->InstantiateContentItem(transform);
        section->object->name = EnumName(data.TabType);
        section->Init(data, *prefabs);
        items[data.TabType] = section;
    }
    Hide();
}

void ShopWindowMainContent::UpdateContentSize() {
    float total = 0;
    for (const auto& [tabType, section] : items) {
        // Hidden sections take no room, and the gap is added after the last section too: heights
        // of 662 and 1190 make 662 + 25 + 1190 + 25 = 1902.
        if (section->object->IsActiveSelf()) total += section->ContentTransform().Height() + SectionGap;
    }
    const Vec2 size{contentTransform->Width(), total};
    scrollRect->content->SetSize(size);
    contentTransform->SetSize(size);
}

void ShopWindowMainContent::UpdateItems() {
    for (const auto& [tabType, section] : items) {
        section->UpdateContentItem();
        section->UpdateContentSize();
    }
    UpdateContentSize();
}

bool ShopWindowMainContent::CanShowContent() const {
    return std::ranges::any_of(items, [](const auto& entry) { return entry.second->object->IsActiveSelf(); });
}

void ShopWindowMainContent::Cleanup() {
    for (const auto& [tabType, section] : items) section->CleanupContent();
}

bool ShopWindowMainContent::IsActiveTabType(ShopWindowTabType tabType) const {
    return IsShow() && ContainsTabType(tabType) && items.at(tabType)->object->IsActive();
}

void ShopWindowMainContent::NewPage() {
    Tweens::Kill(scrollRect);
    // Position 1 is the top and 0 the bottom, which is why ScrollToTab subtracts its fraction from
    // 1.
    scrollRect->SetVerticalPosition(1);
}

void ShopWindowMainContent::ScrollToTab(ShopWindowTabType tabType) {
    const float viewHeight = scrollRect->Viewport().Height();
    const float range = scrollRect->content->Height() - viewHeight;
    // Content no taller than the view has nowhere to scroll, and the division by range below
    // relies on this check.
    if (!IsActiveTabType(tabType) || range <= 0) return;

    // A page that is only beginning to fade in has not been laid out.
    Layout::ArrangeTree(*transform);
    const RectTransform& section = items.at(tabType)->ContentTransform();
    // Finds the scroll distance that centres the section. With a view of 1000, content of 3000 and
    // a section 600 high at 1500, it is 1500 - 500 + 300 = 1300 of 2000, so the target is 0.35. A
    // section near the top gives a negative distance, which the clamp turns into the top.
    const float offset = std::abs(section.AnchoredPosition().y) - viewHeight / 2 + section.Height() / 2;
    Tweens::Kill(scrollRect);
    Tweens::Scroll(scrollRect, 1 - Clamp01(offset / range), ScrollSeconds).With(Ease::InOutQuad).RealTime();
}

}  // namespace brimhold
