#pragma once
// The built korvo executable run to its end with the given arguments and environment entries.
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace apptest {

struct RunResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

inline RunResult RunKorvo(const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {}) {
    testsupport::ChildProcess korvo(KORVO_BINARY, arguments, environment);
    RunResult run;
    run.exitCode = korvo.Wait();
    run.out = korvo.Output();
    run.err = korvo.Error();
    return run;
}

}  // namespace apptest
