/*
 * Checks that writing a file either succeeds or leaves the old content, and that reading tells
 * failure from emptiness.
 */
#include "engine/platform/Files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(Files, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFileWhole) {
    // The process number keeps parallel runs from sharing a file.
    const std::string path = testing::TempDir() + "brimhold-files-" + std::to_string(getpid());
    ASSERT_FALSE(Files::WriteDurably(path, "old"));

    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered, as an ordinary process could not raise the hard one again.
    const rlimit tight{.rlim_cur = 100, .rlim_max = before.rlim_max};
    // Exceeding the limit would end the process by default; with the signal ignored, the write
    // returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = Files::WriteDurably(path, std::string(1000, 'n'));
    // Restored before the checks, so that it cannot cut off anything written later.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(error);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
    std::filesystem::remove(path);
}

TEST(Files, WhatCannotBeReadIsNotMistakenForAnEmptyFile) {
    EXPECT_EQ(Files::Read(testing::TempDir()), std::nullopt);
    EXPECT_EQ(Files::Read("/no/such/file"), std::nullopt);
}

}  // namespace
}  // namespace engine
