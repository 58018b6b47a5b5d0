/*
 * Turns an amount of a resource into a number of icons and launches them at intervals through
 * DelayCallManager. Each launch makes an icon from its prefab, runs it through one chain of tweens
 * and destroys it at the end. The launches share one Progress, which carries the caller's actions
 * and counts down to the last landing.
 */
#include "ui/flight/FlyResourcesAnim.h"

#include <memory>

#include "core/DelayCallManager.h"
#include "data/pool/PrefabsManager.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundManager.h"
#include "ui/SceneSingleton.h"
#include "ui/canvas/CanvasMarkers.h"
#include "ui/flight/FlyAnimItem.h"

namespace brimhold {
namespace {

constexpr int FewIcons = 9;
constexpr int MostIcons = 20;
constexpr int AmountPerIcon = 100;

constexpr Vec3 StartPoint{0, -1200, 0};
constexpr int MinSpread = 70;
constexpr int MaxSpread = 200;
constexpr float PopPunch = 0.4f;

constexpr float LaunchInterval = 0.1f;
constexpr float RiseSeconds = 1;
constexpr float PopSeconds = 0.2f;
constexpr float LandSeconds = 0.75f;

SceneSingleton<MainCanvas> mainCanvas;

/// Shared by the icons of one flight.
struct Progress {
    FlyResourcesAnim::Flight flight;
    int iconsToLand = 0;
};

void CountLanding(Progress& progress) {
    if (progress.flight.onCompleteOneElement) progress.flight.onCompleteOneElement();
    // The action for one element runs first, so on the last icon it comes just before onComplete.
    if (--progress.iconsToLand == 0 && progress.flight.onComplete) progress.flight.onComplete();
}

Ref<FlyAnimItem> MakeIcon(Ref<Transform> parent) {
    const Ref<PrefabComponent> made = parent ? PrefabsManager::Instantiate(FlyAnimItem::PrefabId, parent) : nullptr;
    const Ref<FlyAnimItem> icon = made ? made->object->Get<FlyAnimItem>() : nullptr;
    if (icon) return icon;

    Log::Error("FlyResourcesAnim => cannot make an icon");
    // Reached too when the prefab was made but carries no FlyAnimItem; that object must not stay
    // in the scene.
    PrefabsManager::Destroy(made);
    return {};
}

void PlayPopSound() {
    SoundManager::PlaySound("Pop2", {.volume = 0.5f, .cooldawn = 0.01f, .pitch = {.step = 0.1f, .window = 1}});
}

void Launch(const std::shared_ptr<Progress>& progress, bool toTheRight) {
    const FlyResourcesAnim::Flight& flight = progress->flight;
    if (flight.onLaunchOneElement) flight.onLaunchOneElement();
    const Ref<FlyAnimItem> icon = MakeIcon(flight.parent);
    // The icon still has to be counted, or iconsToLand would never reach 0 and onComplete would
    // not run.
    if (!icon) return CountLanding(*progress);

    const Ref<Transform> view = icon->transform;
    const auto spread = static_cast<float>(Random::Range(MinSpread, MaxSpread));
    icon->UpdateItem(flight.id);
    view->SetLocalPosition(StartPoint);
    // A spread of 100 sends the icon to (100, 50) or (-100, 50) in one second, with one full turn
    // on the way. Pop and landing follow, 1.95 seconds in all.
    Tweens::LocalPath(view, {{toTheRight ? spread : -spread, spread / 2, 0}}, RiseSeconds)
        .Alongside(Tweens::LocalTurn(view, Axis::Forward * 360.f, RiseSeconds).Linear())
        .ThenCall(&PlayPopSound)
        .Then(Tweens::PunchScale(view, Vec3(PopPunch), PopSeconds))
        .Then(Tweens::Move(view, flight.posTo, LandSeconds).With(Ease::InCubic))
        .RealTime()
        .OnComplete([progress, icon] {
            // The captured progress keeps the flight's actions alive until this icon has landed.
            PrefabsManager::Destroy(icon->object);
            CountLanding(*progress);
        });
}

}  // namespace

void FlyResourcesAnim::PlayFlyResourceAnim(int id, int count, Vec3 posTo, Action onComplete,
                                           Action onCompleteOneElement) {
    const Ref<MainCanvas> canvas = mainCanvas.Get();
    Play({.id = id,
          .count = count,
          .parent = canvas ? canvas->transform : nullptr,
          .posTo = posTo,
          .onCompleteOneElement = std::move(onCompleteOneElement),
          .onComplete = std::move(onComplete)});
}

void FlyResourcesAnim::Play(Flight flight) {
    const int icons = IconCount(flight.count);
    // The full count is set before the first launch, so an icon that lands or fails early cannot
    // complete the flight while others are still to come.
    const auto progress = std::make_shared<Progress>(Progress{std::move(flight), icons});
    for (int index = 0; index < icons; ++index) {
        // Even indices go right and odd ones left. Of 20 icons, the last is due 1.9 game seconds
        // after the first.
        DelayCallManager::DelayCall([progress, index] { Launch(progress, index % 2 == 0); },
                                    static_cast<float>(index) * LaunchInterval);
    }
}

int FlyResourcesAnim::IconCount(int amount) {
    // Up to 9, each unit gets its own icon, and a negative amount gets none. Above that, 10 to 999
    // give 9 icons, 1500 gives 15, and 2000 or more gives 20.
    return amount <= FewIcons ? std::max(amount, 0) : std::clamp(amount / AmountPerIcon, FewIcons, MostIcons);
}

}  // namespace brimhold
