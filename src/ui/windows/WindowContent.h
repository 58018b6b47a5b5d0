#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// The base of a window's content panel: one tab's page, or one scrolling list of item views.
class WindowContent : public Component {
public:
    /// The page's one-time set-up.
    virtual void Init() = 0;
    virtual void CreateItems() = 0;
    /// Sizes the scrolling content to the items. A layout with `fit` does that by itself.
    virtual void UpdateContentSize() {}
    /// Refreshes every item view from the game's state.
    virtual void UpdateItems() = 0;
    /// False for a page that has nothing to show, whose tab then cannot be chosen.
    virtual bool CanShowContent() const { return true; }

    virtual void Show();
    virtual void Hide() { showable->Hide(); }
    void ShowImmediately() { showable->ShowImmediately(); }
    void HideImmediately() { showable->HideImmediately(); }
    virtual void Active(bool active) { object->SetActive(active); }

protected:
    void OnCreate() override;
    /// Called when the page is destroyed.
    virtual void Cleanup() {}

    Ref<RectTransform> itemViewPrefab;
    /// These two are those of the page's own object.
    Ref<ShowableComponent> showable;
    Ref<RectTransform> contentTransform;

private:
    void OnDestroy() override { Cleanup(); }

    ENGINE_COMPONENT(WindowContent, Component, (itemViewPrefab))
};

}  // namespace brimhold
