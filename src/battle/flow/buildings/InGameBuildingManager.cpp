/*
 * Puts new buildings on free places and finds them again by holder id. CreateNewBuilding takes a
 * place, makes the object, registers its cards and level holder, and initializes the building
 * last. Initialization has to come first, because placeManager is used without a check.
 */
#include "battle/flow/buildings/InGameBuildingManager.h"

#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingCreator.h"
#include "battle/flow/buildings/InGameBuildingPlaceManger.h"
#include "battle/flow/cards/InGameCardsManager.h"

namespace brimhold {
namespace {

constexpr float SimulationPeriod = 1;

}  // namespace

ENGINE_REGISTER(InGameBuildingManager)

std::span<const Ref<InGameBuilding>> InGameBuildingManager::BuildingsOnField() {
    const Ref<InGameBuildingManager> manager = InGameManager::InGameBuildingManager();
    if (!manager) return {};
    // The span looks into the live vector, so it must not be kept across CreateNewBuilding, which
    // may move the elements.
    return manager->Buildings;
}

Ref<InGameBuilding> InGameBuildingManager::FindOnField(const std::string& holderUniqueId) {
    const Ref<InGameBuildingManager> manager = InGameManager::InGameBuildingManager();
    return manager ? manager->GetBuilding(holderUniqueId) : nullptr;
}

void InGameBuildingManager::Initialization(Ref<InGameBuildingPlaceManger> places) {
    placeManager = places;
    Buildings.clear();
}

void InGameBuildingManager::CreateNewBuilding(int buildingId) {
    const Ref<InGameBuildingPlace> place = placeManager->GetFreePlace();
    if (!place) return;
    // Both early returns come before any change, so a failed creation leaves the place free and
    // the list as it was.
    const Ref<InGameBuilding> building = InGameBuildingCreator::CreateBuilding(buildingId);
    if (!building) return;

    place->SetBuilding(building);
    Buildings.push_back(building);
    // This id ties the building to its cards and its level. GetBuilding cannot find the new
    // building by it until Initialization below has stored it.
    const std::string holder = InGameCardsManager::AddBuildingCards(buildingId);
    InGameLevelManager::AddHolder(holder);
    building->Initialization(buildingId, holder);
}

bool InGameBuildingManager::IsAvailableForCreateBuilding() const {
    return static_cast<bool>(placeManager->GetFreePlace());
}

Ref<InGameBuilding> InGameBuildingManager::GetBuilding(const std::string& holderUniqueId) const {
    for (const Ref<InGameBuilding>& building : Buildings) {
        if (building->HolderUniqueId == holderUniqueId) return building;
    }
    return {};
}

Routine InGameBuildingManager::CubeSimulation() {
    while (true) {
        // The wait opens each round; otherwise the continue below would spin without giving
        // control back.
        co_await Seconds(SimulationPeriod);
        const auto ready = std::ranges::find_if(Buildings, [](Ref<InGameBuilding> building) {
            return building->IsWork && building->GetCooldown().remaining <= 0;
        });
        if (ready == Buildings.end()) continue;

        const std::vector<int> slots = (*ready)->GetAvailableAbilityIndexes();
        if (!slots.empty()) (*ready)->UseAbility(Random::Pick(slots), 1, true);
    }
}

}  // namespace brimhold
