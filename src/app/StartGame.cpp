#include "app/StartGame.h"

#include "app/Bindings.h"
#include "battle/flow/loot/DropManager.h"
#include "core/ApplicationLoader.h"
#include "data/FixGameRun.h"
#include "data/entities/EntitiesDataManager.h"
#include "devtools/TestManager.h"
#include "devtools/ViewGameSettingsDataManager.h"
#include "engine/base/DeveloperMode.h"
#include "engine/scene/Scenes.h"
#include "meta/quests/QuestManager.h"
#include "services/ServerRefreshTimer.h"
#include "services/SpriteManager.h"
#include "services/analytics/Analytics.h"
#include "services/graphics/FPSTest.h"
#include "services/graphics/GraphicsSettings.h"
#include "services/sound/SoundManager.h"
#include "services/stock/Stock.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

/// The order matters: it is also the order in which they hear events and store their records.
void StartServices() {
    SoundManager::Initialization();
    SpriteManager::Initialization();
    Stock::Initialization();
    ServerRefreshTimer::Init();
    WindowManager::Initialization();
    DropManager::Initialization();
    Analytics::Initialization();
    GraphicsSettings::Initialization();
    // A save file without the quests' record counts as damaged, so this one must not wait for its first use.
    QuestManager::Initialization();
}

void StartDeveloperTools() {
    TestManager::Initialization();
    ViewGameSettingsDataManager::TestManager::Init();
}

void StartFirstLevel() {
    if (FixGameRun::IsFIxGameRun()) return OnPrepareFirstLevel.Raise();
    FPSTest::CheckFPS([](int) { OnPrepareFirstLevel.Raise(); });
}

}  // namespace

void StartGame(std::string_view scene) {
    BindLayers();
    ApplicationLoader::OnStartServices.Add(&StartServices);
    ApplicationLoader::OnStartFirstLevel.Add(&StartFirstLevel);

    ApplicationLoader::CheckSave();
    // Here a broken file stops the launch with its message; at the first look-up it would only be one fault of many.
    EntitiesDataManager::Initialization();
    if (DeveloperMode::IsOn()) StartDeveloperTools();
    Scenes::LoadNow(std::string(scene));
}

}  // namespace brimhold
