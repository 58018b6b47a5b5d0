/*
 * Checks how the application passes on requests to quit and to open pages. The tests subscribe
 * listeners to its events, collect what arrives in a shared list and compare the list in order.
 * Quitting is expected to announce a loss of focus first, whether it comes from a signal or from a
 * direct call.
 */
#include "engine/platform/Application.h"

#include <csignal>
#include <cstdlib>

#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct ApplicationTest : EngineTest {
    std::vector<std::string> heard;
};

TEST_F(ApplicationTest, SigtermArrivesOnceAsAFocusLossAndThenAQuit) {
    // Has to be set before the window opens, because SDL picks its video driver when it starts;
    // offscreen needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto window = Window::Open("", {180, 320});
    Application::OnFocus.Add([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    Application::OnQuit.Add([&] { heard.push_back("quit"); });

    // The signal takes effect when events are polled. The second round must add nothing, or
    // listeners would handle the quit twice.
    for (int signal = 0; signal < 2; ++signal) {
        std::raise(SIGTERM);
        window->PollEvents();
    }
    EXPECT_THAT(heard, ElementsAre("blur", "quit"));
}

TEST_F(ApplicationTest, AFailingListenerKeepsNoOtherFromHearingTheQuit) {
    // The failing listener is first in line, so both the later focus listener and the quit are at
    // stake.
    Application::OnFocus.Add([] { throw std::runtime_error("broken"); });
    Application::OnFocus.Add([&] { heard.push_back("blur"); });
    Application::OnQuit.Add([&] { heard.push_back("quit"); });
    Application::Quit();
    EXPECT_THAT(heard, ElementsAre("blur", "quit"));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(ApplicationTest, OpensOnlyWebAddressesAndShippedPages) {
    Application::OnOpenPage.Add([&](const std::string& url) { heard.push_back(url); });
    Assets::Provide("Pages/How to.html", "<p>Tap.</p>");
    // Local file addresses, options, other assets, unknown pages and paths that climb out of the
    // folder are dropped silently. What passes is the web address, unchanged, and the provided
    // page, as a file address with its space encoded.
    for (const char* address : {"file:///etc/passwd", "", "--help", "Scenes/Main.yaml", "Pages/Missing.html",
                                "../brimhold/Pages/Terms.html", "https://example.org/terms", "Pages/How to.html"})
        Application::OpenPage(address);
    EXPECT_THAT(heard,
                ElementsAre("https://example.org/terms", testing::MatchesRegex("file:///.*/Pages/How%20to.html")));
}

}  // namespace
}  // namespace engine
