/*
 * Tables the cases in which a failure box is wanted, as a pure function of three inputs.
 */
#include "engine/platform/FailureBox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FailureBox, AppearsOnlyWhereNobodyReadsStandardErrorAndNothingWaitsOnIt) {
    // One reason against the box is enough: a terminal, a non-empty CI value, or offscreen or
    // dummy anywhere in the driver list. An empty CI value counts as unset, so the second row
    // still wants it.
    const struct {
        bool terminal;
        const char *ci, *videoDriver;
        bool wanted;
    } cases[] = {
        {false, nullptr, nullptr, true},          {false, "", "x11", true},
        {false, nullptr, "wayland,x11", true},    {true, nullptr, nullptr, false},
        {false, "true", nullptr, false},          {false, "1", "x11", false},
        {false, nullptr, "offscreen", false},     {false, nullptr, "dummy", false},
        {false, nullptr, "x11,offscreen", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureBox::IsWanted(c.terminal, c.ci, c.videoDriver), c.wanted)
            << c.terminal << ' ' << (c.ci ? c.ci : "no CI") << ' ' << (c.videoDriver ? c.videoDriver : "no driver");
    }
}

}  // namespace
}  // namespace engine
