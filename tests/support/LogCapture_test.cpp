/*
 * Logs through the engine while a capture is in scope, then checks what it recorded or intercepts
 * the test failure it raises.
 */
#include "LogCapture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/log/Debug.h"

namespace {

TEST(LogCapture, TakesTheExpectedErrorsAndRecordsEveryEntry) {
    testsupport::LogCapture log({"disk full", "no network"});
    engine::Debug::Log("starting");
    engine::Debug::LogError("[Save] disk full while writing");
    engine::Debug::LogError("[Http] no network");
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "disk full"));
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 2u);
}

TEST(LogCapture, FailsTheTestOnAnErrorItDoesNotExpect) {
    // The macro wants exactly one non-fatal failure, so this also proves that the expected disk
    // full entry raises none.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::LogCapture log({"disk full"});
            engine::Debug::LogError("[Save] disk full while writing");
            engine::Debug::LogError("[Save] permission denied");
        },
        "unexpected Error log entry: [Save] permission denied");
}

TEST(LogCapture, WithoutFragmentsExpectsNoErrorButRecordsWarnings) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::LogCapture log;
            engine::Debug::LogWarning("[Save] slow disk");
            engine::Debug::LogError("[Save] disk full");
        },
        "unexpected Error log entry: [Save] disk full");
    // Outside the macro a failure would count against this test, so the warning must be recorded
    // here without raising one.
    testsupport::LogCapture log;
    engine::Debug::LogWarning("[Save] slow disk");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "slow disk"));
}

}  // namespace
