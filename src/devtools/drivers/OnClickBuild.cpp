/*
 * Runs a battle as a timed show. At the start of a level it puts card choices out of the way, and
 * the first left click after the game has started launches MusicCoro, which calls DoSomeAction
 * once before the music and once per entry of `Beats`. Meanwhile OnUpdate hides level-up marks and
 * resets cooldowns on each frame, and a drum sounds with the abilities.
 */
#include "devtools/drivers/OnClickBuild.h"

#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/abilities/AbilityManager.h"
#include "battle/flow/buildings/BuildingLvlUp.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/dice/DiceManager.h"
#include "battle/flow/levels/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr int UnreachableExperience = 9'999'999;
constexpr float ExtraDieLifetime = 30;
constexpr float ExtraDieJumpHeight = 2.5f;

constexpr float SecondsBeforeMusic = 2.5770597f;
/// The share of the clip that is skipped.
constexpr float MusicLeadIn = 0.01f;
/// From the start of the music to the next action, and from each to the one after.
constexpr float Beats[] = {0.5f, 3.8704f, 3.8704f, 3.8704f, 3.185f, 1.5925f, 1.5925f};

}  // namespace

ENGINE_REGISTER(OnClickBuild)

void OnClickBuild::OnCreate() {
    InGameManager::OnStartLevel.Add(this, &OnClickBuild::OnStartLevel);
    AbilityManager::OnUseAbility.Add(this, &OnClickBuild::OnUseAbility);
}

void OnClickBuild::OnStartLevel() {
    // Experience gained in the battle then never reaches the next main level, which would open a
    // choice of cards. The window closed below may already be open by now.
    for (auto& [level, experience] : InGameLevelManager::MainNeedExperience()) experience = UnreachableExperience;
    WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
}

void OnClickBuild::OnUseAbility() {
    drum->Play();
}

void OnClickBuild::OnUpdate() {
    // `isStarted` is not cleared again, so the routine runs once in the component's life.
    if (!isStarted && GameManager::IsGameStarted() && Input::WasPressed(MouseButton::Left)) {
        isStarted = true;
        StartRoutine(MusicCoro());
    }
    for (const Ref<InGameBuilding>& building : InGameBuildingManager::BuildingsOnField()) {
        // The mark is looked up among inactive children too, so one that is already hidden is
        // found again and simply stays hidden.
        const auto mark = building->object->GetInChildren<BuildingLvlUp>(Include::Inactive);
        if (mark) mark->object->SetActive(false);
        building->ResetCooldown();
    }
}

// The number of buildings on the field is the cursor into the queue: with 2 standing, entry 2 is
// built next. From an empty field, the eight calls of MusicCoro raise the five default buildings
// and then add three dice.
void OnClickBuild::DoSomeAction() {
    if (!InGameManager::IsGameNow()) return;
    const int built = CountOf(InGameBuildingManager::BuildingsOnField());
    if (HasIndex(buildingsQueue, built)) {
        InGameManager::InGameBuildingManager()->CreateNewBuilding(buildingsQueue[built]);
    } else {
        InGameManager::DiceManager()->AddAndStartTempDice(ExtraDieLifetime, ExtraDieJumpHeight);
    }
}

Routine OnClickBuild::MusicCoro() {
    DoSomeAction();
    co_await Seconds(SecondsBeforeMusic);
    // A clip of 100 seconds starts at second 1. The position is set before Play, so the skipped
    // part is not heard.
    music->SetPlayPosition(music->clip.Length() * MusicLeadIn);
    music->Play();
    for (const float beat : Beats) {
        // Each wait counts from the action before it, so changing one beat shifts all the later
        // ones.
        co_await Seconds(beat);
        DoSomeAction();
    }
}

}  // namespace brimhold
