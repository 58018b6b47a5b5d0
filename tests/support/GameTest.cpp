/*
 * Adds saves, error reports, analytics and test entities to the bare engine. BeginRun holds the
 * set-up that each run needs, and both the constructor and Restart go through it. The entity files
 * live in the fixture rather than in the engine, so a new run gets them again.
 */
#include "support/GameTest.h"

#include "app/Bindings.h"
#include "core/ApplicationLoader.h"
#include "data/entities/EntitiesDataManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "save/json/JsonValue.h"
#include "services/analytics/AnalyticsSink.h"

namespace brimhold {

// The base constructor has already started the engine, so only the set-up on top of it is left to
// do.
GameTest::GameTest() {
    BeginRun();
}

void GameTest::Restart() {
    EngineTest::Restart();
    BeginRun();
}

void GameTest::BeginRun() {
    // The shipped folder is hidden before the test's files are put under the same path. The save
    // is checked last, as it needs the store bound above.
    Assets::Hide(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH);
    ProvideEntities();
    BindErrorReports();
    BindSaveStore();
    ApplicationLoader::CheckSave();
}

void GameTest::AddEntities(std::string yaml) {
    entityFiles.push_back(std::move(yaml));
    ProvideEntities();
}

void GameTest::ProvideEntities() const {
    for (int i = 0; i < CountOf(entityFiles); ++i) {
        // The files are named Test00, Test01 and so on, so their names sort in the order of adding
        // up to a hundred files. Repeated calls write the same text under the same name.
        Assets::Provide(fmt::format("{}/Test{:02}.yaml", EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH, i),
                        entityFiles[i]);
    }
}

std::vector<std::string> GameTest::AnalyticsLines() {
    const std::string text = Files::Read(DataFolder::Path() / AnalyticsSink::FileName).value_or("");
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Each line ends in a newline, so the split leaves an empty piece at the end, which is
    // dropped: "a\nb\n" gives a and b. This counts on Split returning at least one piece, also for
    // the empty text used when there is no file yet.
    return {lines.begin(), lines.end() - 1};
}

std::vector<std::string> GameTest::AnalyticsIds() {
    std::vector<std::string> ids;
    for (const std::string& line : AnalyticsLines()) {
        // Lines without an id are passed over, so the result can be shorter than AnalyticsLines.
        if (const auto id = JsonValue::Parse(line).Member("id")) ids.push_back(id->AsString().value());
    }
    return ids;
}

}  // namespace brimhold
