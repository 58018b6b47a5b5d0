/*
 * Tracks a current amount and, beside it, the share of the maximum that this amount makes up.
 * Spending, regenerating and refilling set the amount and derive the share from it. A change of
 * characteristics goes the other way, from share to amount, and so does loading, since the share
 * is what gets saved.
 */
#include "battle/units/vitals/Mana.h"

#include "battle/units/stats/Characteristics.h"
#include "core/ApplicationLoader.h"
#include "core/FrameUpdateEvent.h"
#include "save/SaveLoadDataManager.h"

namespace brimhold {
namespace {

/// Keeps the percentage defined for a unit without mana.
constexpr float LeastPool = 0.0001f;

}  // namespace

ENGINE_REGISTER(Mana)

void Mana::OnCreate() {
    // Has to come first, because restoring and loading both ask the characteristics for the
    // maximum.
    characteristics = object->Get<Characteristics>();
    characteristics->OnUpdate.Add(this, &Mana::OnUpdateCharacteristics);
    if (saveKey.empty()) {
        RestoreMana();
    } else {
        Load();
        ApplicationLoader::SaveEvent.Add(this, &Mana::Save);
    }
    FrameUpdateEvent::OnSecondTick.Add(this, &Mana::Regeneration);
}

float Mana::MaxMana() const {
    return characteristics->GetCharacteristic(CharacteristicIds::MaxMana);
}

void Mana::ChangeValue(float count) {
    const float before = currentMana;
    currentMana = std::max(std::min(before + count, MaxMana()), 0.0f);
    UpdateManaPercent();
    // The difference is taken after clamping: adding 30 to 90 of 100 raises 10, not 30.
    OnUpdate.Raise(currentMana - before);
}

void Mana::RestoreMana() {
    currentMana = MaxMana();
    UpdateManaPercent();
}

void Mana::UpdateManaPercent() {
    manaPercent = currentMana / (MaxMana() + LeastPool);
}

void Mana::OnUpdateCharacteristics(const std::vector<int>& ids) {
    if (!Contains(ids, CharacteristicIds::MaxMana) && !Contains(ids, CharacteristicIds::ManaRegeneration)) return;
    // With 30 of 100 the share is about 0.3, so a maximum raised to 200 gives about 60.
    currentMana = MaxMana() * manaPercent;
    OnUpdate.Raise(0);
}

void Mana::Regeneration() {
    const float perSecond = characteristics->GetCharacteristic(CharacteristicIds::ManaRegeneration);
    if (perSecond > 0) ChangeValue(perSecond);
}

void Mana::Load() {
    manaPercent = SaveLoadDataManager::Load<float>(saveKey);
    if (manaPercent == 0) {
        RestoreMana();
    } else {
        currentMana = MaxMana() * manaPercent;
    }
}

void Mana::Save() {
    SaveLoadDataManager::Save(saveKey, manaPercent);
}

}  // namespace brimhold
