#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Stands in each level scene. It announces when the scene is ready, and then has the loading window closed.
class WorldManager : public Component {
public:
    static inline StaticEvent<> OnBeforeInitialization;
    /// Raised one after the other when the scene is ready. A failing subscriber does not stop the rest.
    static inline StaticEvent<> OnInitialization;
    static inline StaticEvent<> OnAfterAllInitialization;
    static inline StaticEvent<> OnAfterLoadingWindowInitialization;

    /// app/ answers this by starting the loading window's closing, and raises the next when it has closed.
    static inline StaticEvent<> OnCloseLoadingWindow;
    static inline StaticEvent<> OnLoadingWindowClosed;

    std::vector<int> AvailableWorldPanelResources;

    /// Empty between levels.
    static Ref<WorldManager> Instance();

    bool IsInitialization() const { return isInitialization; }
    const std::vector<int>& GetAvailableWorldPanelResources() const { return AvailableWorldPanelResources; }
    bool IsAvailablePanelResource(int resourceType) const;

private:
    void OnCreate() override;
    void OnFirstTilesManagerInitialize();
    void FinishLoading();

    bool isInitialization = false;

    ENGINE_COMPONENT(WorldManager, Component, (AvailableWorldPanelResources))
};

}  // namespace brimhold
