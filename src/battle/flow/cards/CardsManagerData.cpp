/*
 * Looks the settings up on each call and returns a reference either way, so callers need no null
 * check.
 */
#include "battle/flow/cards/CardsManagerData.h"

#include "data/entities/EntitiesDataManager.h"

namespace brimhold {

ENGINE_REGISTER(CardsManagerData)

const CardsManagerData& CardsManagerData::Get() {
    const auto* settings = EntitiesDataManager::GetManagerData<CardsManagerData>();
    return settings ? *settings : DefaultRecord<CardsManagerData>;
}

}  // namespace brimhold
