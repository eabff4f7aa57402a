/*
 * Compares README text with project facts in both directions. CheckReadme walks the lines once,
 * looks up the names found in make commands, after --dev-scene and under content/demo/, and
 * reports unknown ones with their line number. The same pass collects the scene and demo file
 * names it met, and the loops after it use those sets to find registered entries the text never
 * mentions. Folders are searched in the whole text instead. MakefileTargets turns Makefile text
 * into the set of names that the make commands are checked against. Several helpers return views
 * into the caller's text, which must outlive them.
 */
#include "ReadmeClaims.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <sstream>

namespace apptest {
namespace {

constexpr std::string_view kDevScene = "--dev-scene";
constexpr std::string_view kDemoFolder = "content/demo/";

bool IsNameChar(char c) {
    // The cast matters where char is signed: std::isalnum has undefined behaviour for a negative
    // value, which a byte of a UTF-8 character would give.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsFileChar(char c) {
    return IsNameChar(c) || c == '.' || c == '-';
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Empty lines are kept, so an index plus one is the line number in the file. Text that ends in
    // a newline yields one more, empty, line.
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    // Extraction skips runs of whitespace, so no word is empty and callers may use front() without
    // a check.
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The run of `accepted` characters at `at`.
template <typename Accepted>
std::string_view RunAt(std::string_view line, std::size_t at, Accepted accepted) {
    std::size_t end = at;
    while (end < line.size() && accepted(line[end]))
        ++end;
    return line.substr(at, end - at);
}

// The target of each `make` in a piece of code: the first word after it that is neither an option
// nor an assignment, without trailing punctuation.
std::vector<std::string> MakeTargetsIn(std::string_view code) {
    std::vector<std::string> targets;
    const std::vector<std::string> words = Words(code);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != "make") continue;
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            // In `make -j4 JOBS=2 run` this passes over "-j4" and "JOBS=2" and leaves "run" as the
            // target.
            if (words[j].front() == '-' || words[j].find('=') != std::string::npos) continue;
            std::string target = words[j];
            // Strips what cannot end a file name, so "run;" becomes "run". A word made of
            // punctuation alone shrinks to nothing and is dropped.
            while (!target.empty() && !IsFileChar(target.back()))
                target.pop_back();
            if (!target.empty()) targets.push_back(target);
            break;
        }
    }
    return targets;
}

// The code of a line: all of it inside a fenced block, else its `...` spans.
std::vector<std::string_view> CodeOf(std::string_view line, bool inFence) {
    if (inFence) return {line};
    std::vector<std::string_view> code;
    for (std::size_t open = line.find('`'); open != std::string_view::npos;) {
        const std::size_t close = line.find('`', open + 1);
        // A backtick without a partner on the same line opens no span; the spans before it still
        // count.
        if (close == std::string_view::npos) break;
        code.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('`', close + 1);
    }
    return code;
}

bool IsPlaceholder(std::string_view name) {
    // A name without a lowercase letter counts as a placeholder: NAME does, Welcome does not.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether `folder` stands in the text as a whole path (not inside a longer one).
bool NamesFolder(std::string_view text, std::string_view folder) {
    const auto isPathChar = [](char c) { return IsFileChar(c) || c == '/'; };
    for (std::size_t at = text.find(folder); at != std::string_view::npos; at = text.find(folder, at + 1)) {
        std::size_t end = at + folder.size();
        // The character after the dots decides: "src/ingame." at the end of a sentence matches,
        // while "src/ingame.cpp" does not, because a "c" follows the dot.
        while (end < text.size() && text[end] == '.')  // a sentence's full stop
            ++end;
        const bool startsClean = at == 0 || !isPathChar(text[at - 1]);
        // A slash may follow, so "src/ingame/" names the folder, but the "x" of "src/ingamex"
        // extends the name and the search goes on.
        const bool endsClean = end == text.size() || text[end] == '/' || !isPathChar(text[end]);
        if (startsClean && endsClean) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> CheckReadme(std::string_view readme, const ProjectFacts& facts) {
    std::vector<std::string> faults;
    std::set<std::string> namedScenes, namedDemoFiles;
    bool inFence = false;
    const std::vector<std::string_view> lines = Lines(readme);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::string where = "README.md:" + std::to_string(index + 1) + ": ";
        const std::size_t first = line.find_first_not_of(' ');
        // An indented fence and one with a language name, such as ```cpp, toggle the state too.
        // The fence line itself is not searched for names.
        if (first != std::string_view::npos && line.substr(first).starts_with("```")) {
            inFence = !inFence;
            continue;
        }
        for (std::string_view code : CodeOf(line, inFence))
            for (const std::string& target : MakeTargetsIn(code))
                if (!facts.makeTargets.count(target))
                    faults.push_back(where + "`make " + target + "` names no target of the Makefile");
        for (std::size_t at = line.find(kDevScene); at != std::string_view::npos;
             at = line.find(kDevScene, at + 1)) {
            // Points one past the separator that must follow the flag. With the flag at the very
            // end of the line, nameAt is size() + 1, and the next test has to reject that before
            // it reads line[nameAt - 1].
            const std::size_t nameAt = at + kDevScene.size() + 1;
            if (nameAt > line.size() || (line[nameAt - 1] != ' ' && line[nameAt - 1] != '=')) continue;
            const std::string name(RunAt(line, nameAt, IsNameChar));
            if (name.empty() || IsPlaceholder(name)) continue;
            // Unknown names are recorded as well, which does no harm: the set is only asked about
            // registered scenes.
            namedScenes.insert(name);
            if (!Contains(facts.devScenes, name))
                faults.push_back(where + "`--dev-scene " + name + "` names no registered developer scene");
        }
        for (std::size_t at = line.find(kDemoFolder); at != std::string_view::npos;
             at = line.find(kDemoFolder, at + 1)) {
            std::string file(RunAt(line, at + kDemoFolder.size(), IsFileChar));
            // A dot is a legal file character, so RunAt takes the full stop of a sentence along:
            // "uikit.txt." has to become "uikit.txt" before the lookup.
            while (!file.empty() && file.back() == '.')
                file.pop_back();
            if (file.empty()) continue;
            namedDemoFiles.insert(file);
            if (!Contains(facts.demoFiles, file))
                faults.push_back(where + std::string(kDemoFolder) + file + " is not a file of " +
                                 std::string(kDemoFolder));
        }
    }
    // These faults belong to no single line and follow all line faults, in the order scenes, demo
    // files, folders. The tests compare the whole vector, so this order is part of the result.
    for (const std::string& scene : facts.devScenes)
        if (!namedScenes.count(scene))
            faults.push_back("README.md: the developer scene " + scene +
                             " is named nowhere (no `--dev-scene " + scene + "`)");
    for (const std::string& file : facts.demoFiles)
        if (!namedDemoFiles.count(file))
            faults.push_back("README.md: " + std::string(kDemoFolder) + file + " is named nowhere");
    for (const std::string& folder : facts.folders)
        if (!NamesFolder(readme, folder))
            faults.push_back("README.md: the folder " + folder + " is named nowhere");
    return faults;
}

std::set<std::string> MakefileTargets(std::string_view makefile) {
    std::set<std::string> targets;
    for (std::string_view line : Lines(makefile)) {
        // Leaves out recipe lines, which start with a tab and may hold colons of their own, as
        // well as comments and indented lines.
        if (line.empty() || line.front() == '\t' || line.front() == ' ' || line.front() == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || line.substr(colon).starts_with(":=") ||
            line.substr(colon).starts_with("::="))
            continue;
        const std::string_view names = line.substr(0, colon);
        // In `RUN_ARGS ?= a:b` the first colon belongs to the value, and the "=" before it shows
        // that the line is an assignment. Names built from variables are skipped because nothing
        // here expands them.
        if (names.find('=') != std::string_view::npos || names.find('$') != std::string_view::npos) continue;
        for (const std::string& name : Words(names))
            if (name.front() != '.' && name.find('%') == std::string::npos) targets.insert(name);
    }
    return targets;
}

}  // namespace apptest
