#pragma once
// The end of a skill arena's log: the pools' line after the last tally and last of the arena's
// lines, and nothing logged as an error or an exception.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "KorvoRun.h"

namespace apptest {

// `lastTally`: where the last tally line stands in the run's output followed by its error output.
inline void ExpectTheArenaEndsBalanced(const RunResult& run, std::size_t lastTally) {
    const std::string log = run.out + run.err;
    const std::size_t balanced = log.find("[SkillArena] Pools balanced");
    ASSERT_NE(balanced, std::string::npos) << log;
    EXPECT_LT(lastTally, balanced);
    EXPECT_EQ(log.find("[SkillArena]", balanced + 1), std::string::npos) << "the pools' line is the last";
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
}

}  // namespace apptest
