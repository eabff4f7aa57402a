#pragma once
// Runs a code generator's command line and keeps its exit code and what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace codegentest {

struct GeneratorRun {
    int exitCode = -1;
    std::string output;
};

// `command` with its error output joined to its output.
inline GeneratorRun RunGenerator(const std::string& command) {
    GeneratorRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace codegentest
