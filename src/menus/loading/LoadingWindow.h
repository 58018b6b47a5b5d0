#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

/// Covers the screen while the game starts. Its bar is paced by time, and hurries to its end once all is ready.
class LoadingWindow : public WindowBase {
public:
    static constexpr float BarLoadingTime = 20;

    /// Says whether a piece of background work is done.
    using AsyncOperation = std::function<bool()>;

    void OpenWindow() override;
    void CloseWindow() override { Hide(); }

    /// Stays open until the operation is done, and for one round of the bar for each second of `minTime`.
    void OpenWindowData(AsyncOperation asyncOperation, float minTime);
    /// Fills what is left of the bar and closes.
    void CloseWindowData();

    /// Fills the bar from empty, and then reports the end of loading.
    void UpdateBar(float time, bool needClose);
    /// Fills the bar from where it stands.
    void UpdateWindowData(float time) { FillBar(time); }

private:
    void OnCreate() override;
    void RandomLoadImage();
    Tween FillBar(float time);
    void ShowPercent();
    Routine LoadingCoro(AsyncOperation handle, float minTime);
    Routine LoadingCloseCoro(float minTime);

    Ref<Text> barText;
    Ref<Text> versionText;
    Ref<Slider> bar;
    Ref<Image> loadImage;
    Sprite defaultBackSprite;
    Sprite tutorialBackSprite;

    ENGINE_COMPONENT(LoadingWindow, WindowBase,
                     (barText, versionText, bar, loadImage, defaultBackSprite, tutorialBackSprite))
};

}  // namespace brimhold
