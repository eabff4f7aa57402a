/*
 * Starts korvo with a scene name it is expected to refuse and cuts the comma-separated names out
 * of the "(known: ...)" part of its error output.
 */
#include "RegisteredDevScenes.h"

#include <ranges>
#include <string_view>

#include "ChildProcess.h"

namespace apptest {

std::vector<std::string> RegisteredDevScenes() {
    testsupport::ChildProcess korvo(KORVO_BINARY, {"--dev-scene", "NoSuchScene"});
    korvo.Wait();
    constexpr std::string_view kKnown = "(known: ";
    const std::string& err = korvo.Error();
    const std::size_t known = err.find(kKnown);
    const std::size_t close = err.find(')', known);
    // Without the opening text both positions are npos, so this return has to come before the
    // substr arithmetic.
    if (known == std::string::npos || close == std::string::npos) return {};
    const std::string names = err.substr(known + kKnown.size(), close - known - kKnown.size());
    std::vector<std::string> scenes;
    for (const auto name : std::views::split(names, std::string_view(", ")))
        scenes.emplace_back(name.begin(), name.end());
    return scenes;
}

}  // namespace apptest
