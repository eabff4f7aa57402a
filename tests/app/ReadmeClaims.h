#pragma once
// What README.md names, checked against what the project holds: every `make X` of its code (inline
// code and fenced blocks) is a target of the Makefile, every `--dev-scene NAME` a registered
// developer scene (a word in capitals, such as NAME, stands for one), every content/demo/FILE a file
// of that folder; and it names every registered scene by `--dev-scene NAME`, every demo file as
// content/demo/FILE and every folder it is given (src/ingame, tools/soundgen).
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace apptest {

struct ProjectFacts {
    std::set<std::string> makeTargets;
    std::vector<std::string> devScenes;
    // File names in content/demo/.
    std::vector<std::string> demoFiles;
    // Folders the README must name, as "src/ingame".
    std::vector<std::string> folders;
};

// The faults of the README text; each names "README.md:LINE:" where a line is at fault. Empty when
// the README holds.
std::vector<std::string> CheckReadme(std::string_view readme, const ProjectFacts& facts);

// The target names of a Makefile's rule lines ("name other: prerequisites"), without the special
// targets (.PHONY) and the variable assignments (":=", "::=").
std::set<std::string> MakefileTargets(std::string_view makefile);

}  // namespace apptest
