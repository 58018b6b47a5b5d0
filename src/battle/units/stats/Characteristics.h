#pragma once

#include <string>
#include <vector>

#include "battle/units/stats/CharacteristicIds.h"
#include "battle/units/stats/CharacteristicValue.h"
#include "core/Prelude.h"

namespace brimhold {

/// The stats of a unit, a building or the wall. Each is worked out from named sources of boosts, which come and go as
/// a whole. The first use loads the defaults of the object's entity as the first source.
class Characteristics : public Component {
public:
    using Boosts = std::vector<CharacteristicBoostValue>;

    /// The ids of the stats that a source has just touched.
    Event<const std::vector<int>&> OnUpdate;

    /// Whether the hits of `attacker`, which may be empty, make their victim flinch and slide.
    static bool HasPushPower(Ref<SceneObject> attacker);

    void Initialization();

    /// 0 for a stat that nothing ever boosted.
    float GetCharacteristic(int id);
    OrderedMap<int, float> GetAllCharacteristics();

    bool IsContainsBoost(const std::string& sourceId);
    void AddBoost(const std::string& sourceId, const Boosts& boosts, bool needEvent = true);
    void UpdateBoost(const std::string& sourceId, const Boosts& boosts);
    /// Updates the source, or adds it when it is new.
    void SetBoost(const std::string& sourceId, const Boosts& boosts);
    void RemoveBoost(const std::string& sourceId, bool needEvent = true);

    /// The boosts that the object's entity starts with; none when it lists none.
    Boosts DefaultBoosts() const;

private:
    // Both return the ids that the source touches.
    std::vector<int> Attach(const std::string& sourceId, const Boosts& boosts);
    std::vector<int> Detach(const std::string& sourceId);
    bool RequireSource(const std::string& sourceId);

    OrderedMap<int, CharacteristicValue> characteristics;
    OrderedMap<std::string, std::vector<int>> cachedCharacteristicToSourceId;
    bool isInitialized = false;

    ENGINE_COMPONENT(Characteristics, Component, ())
};

}  // namespace brimhold
