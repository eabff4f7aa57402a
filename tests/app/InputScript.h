#pragma once
// The events of an input script (content/demo/*.txt): its lines without the comments and the
// blank lines.
#include <fstream>
#include <string>
#include <vector>

namespace apptest {

inline std::vector<std::string> ScriptEvents(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> events;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') events.push_back(line);
    return events;
}

}  // namespace apptest
