#pragma once

#include "app/StartGame.h"
#include "support/EngineTest.h"

namespace brimhold {

/// The whole game on the shipped content, just launched as a fresh install.
class ShippedGameTest : public EngineTest {
protected:
    ShippedGameTest() { StartGame(); }

    /// The next launch on the same data folder. Call `Application::Quit` first, or it is like one after a crash.
    void Restart() override {
        EngineTest::Restart();
        StartGame();
    }
};

}  // namespace brimhold
