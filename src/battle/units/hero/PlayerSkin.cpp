/*
 * Keeps the saved record of worn and unlocked skins in a state of its own, so that it can be read
 * and changed without a hero. A static change goes to the hero if there is one, and he checks the
 * unlock, swaps the models, notes the choice and raises the event. At his start he sends the saved
 * skin down the same path, so a choice made in his absence is checked and put on then.
 */
#include "battle/units/hero/PlayerSkin.h"

#include "battle/units/hero/PlayerSkinItem.h"
#include "engine/platform/Input.h"
#include "engine/scene/Operation.h"
#include "save/SavedRecord.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

struct State {
    // The member is built before this body runs, so the first use also writes the record out,
    // defaults included.
    State() { save.Save(); }

    SavedRecord<PlayerSkinSave> save;
};

PerRun<State> state;
SceneSingleton<PlayerSkin> instance;

}  // namespace

ENGINE_REGISTER(PlayerSkin)
ENGINE_OPERATIONS(PlayerSkin, ChangePlayerSkin, UnlockPlayerSkin)

Ref<PlayerSkin> PlayerSkin::Instance() {
    return instance.Get();
}

void PlayerSkin::Initialization() {
    state.EnsureStarted();
}

void PlayerSkin::ChangePlayerSkin(PlayerSkinType skinType) {
    if (const Ref<PlayerSkin> hero = Instance()) return hero->ChangeCurrPlayerSkin(skinType);
    state->save->CurrentSkinType = skinType;
}

void PlayerSkin::UnlockPlayerSkin(PlayerSkinType skinType) {
    // A skin that is already unlocked is only logged, and the event is not raised again.
    if (!AddUnique(state->save->AvailableSkins, skinType)) return Log::Error("{} уже открыт!!!", EnumName(skinType));
    OnPlayerSkinUnlock.Raise(skinType);
}

bool PlayerSkin::IsAvailablePlayerSkin(PlayerSkinType skinType) {
    return Contains(GetAvailablePlayerSkins(), skinType);
}

PlayerSkinType PlayerSkin::GetSaveCurrentSkin() {
    return state->save->CurrentSkinType;
}

const std::vector<PlayerSkinType>& PlayerSkin::GetAvailablePlayerSkins() {
    return state->save->AvailableSkins;
}

void PlayerSkin::ChangeCurrPlayerSkin(PlayerSkinType skinType) {
    // A locked skin and a missing one are both turned away before anything is taken off, so a
    // failed change leaves the hero dressed as he was.
    if (!IsAvailablePlayerSkin(skinType)) return;
    const Ref<PlayerSkinItem> next = GetPlayerSkin(skinType);
    if (!next) return Log::Error("PlayerSkin => {} has no skin {}", object->Path(), EnumName(skinType));
    // The worn skin may be the next one too, as when the default is put on at the start. Taking
    // off before putting on leaves it shown in that case.
    if (const Ref<PlayerSkinItem> worn = GetCurrentPlayerSkin()) worn->SetOff();
    next->SetOn();
    state->save->CurrentSkinType = skinType;
    // Raised last, when the models and the record agree, because listeners such as
    // PlayerAnimatorHolder look into the new skin at once.
    OnChangePlayerSkin.Raise(skinType);
}

Ref<PlayerSkinItem> PlayerSkin::GetPlayerSkin(PlayerSkinType skinType) const {
    const auto item = std::ranges::find(playerSkinItems, skinType, &PlayerSkinItem::GetPlayerSkinType);
    return item == playerSkinItems.end() ? nullptr : *item;
}

Ref<PlayerSkinItem> PlayerSkin::GetCurrentPlayerSkin() const {
    // The items' own flags decide this, not the record, which may name a skin that has not been
    // put on yet.
    const auto item = std::ranges::find_if(playerSkinItems, &PlayerSkinItem::IsActiveNow);
    return item == playerSkinItems.end() ? nullptr : *item;
}

void PlayerSkin::OnCreate() {
    playerSkinItems = object->GetAllInChildren<PlayerSkinItem>();
}

void PlayerSkin::OnUpdate() {
    if (!Input::WasPressed(Key::N)) return;
    using enum PlayerSkinType;
    // Any skin but the default leads back to the default: from DarkOrc the first press gives
    // Default and the next ArenaSkin.
    const PlayerSkinType other = GetSaveCurrentSkin() == Default ? ArenaSkin : Default;
    UnlockPlayerSkin(other);
    ChangePlayerSkin(other);
}

}  // namespace brimhold
