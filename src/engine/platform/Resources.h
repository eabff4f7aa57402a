#pragma once
// Built-in resources: files shipped with the application under one root folder (the bundled
// content's "resources" folder by default), found by name with or without an extension.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
  public:
    // The text of resource `name`: the first of <root>/<name>.txt, <root>/<name>.json and
    // <root>/<name> that exists; none when there is no such file or it cannot be read. A name
    // that would leave the root (absolute, or with a ".." part) finds nothing.
    static std::optional<std::string> LoadText(std::string_view name);

    static std::string Root();
    // An empty path returns to the built-in default.
    static void SetRoot(const std::string& path);
};

}  // namespace engine
