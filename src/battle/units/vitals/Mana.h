#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

class Characteristics;

/// The pool that a unit's spells are paid from. Its size and the rate at which it refills are characteristics.
class Mana : public Component {
public:
    /// The change just made; 0 when only the characteristics changed.
    Event<float> OnUpdate;

    float MaxMana() const;
    float CurrentMana() const { return currentMana; }

    /// Adds `count`, or spends a negative one, as far as the pool allows.
    void ChangeValue(float count);
    /// Fills the pool and tells nobody.
    void RestoreMana();

private:
    void OnCreate() override;
    void UpdateManaPercent();
    void OnUpdateCharacteristics(const std::vector<int>& ids);
    void Regeneration();
    void Load();
    void Save();

    /// Unless empty, the mana is saved under it.
    std::string saveKey;

    Ref<Characteristics> characteristics;
    float currentMana = 0;
    float manaPercent = 0;

    ENGINE_COMPONENT(Mana, Component, (saveKey))
};

}  // namespace brimhold
