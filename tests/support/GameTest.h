#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "support/EngineTest.h"

namespace brimhold {

/// A running engine with a working save store and analytics, but without the shipped entities or any started service.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// A new run on the same data folder. Only what a save pass wrote survives it, as after a crash.
    void Restart() override;

    /// Adds a file of entities and settings to this run and later ones. Call it before anything looks an entity up.
    void AddEntities(std::string yaml);

    /// The lines that analytics has written, over all runs of this test.
    static std::vector<std::string> AnalyticsLines();
    /// The ids of the design events among them.
    static std::vector<std::string> AnalyticsIds();

private:
    void BeginRun();
    void ProvideEntities() const;

    std::vector<std::string> entityFiles;
};

}  // namespace brimhold
