#pragma once
// The component types on the root of a template file (empty for a file that is missing or not a
// template): what the table sweeps check a controller against.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/FileUtil.h"

namespace testsupport {

inline std::set<std::string> RootComponentTypes(const std::string& templateFile) {
    const nlohmann::json file =
        nlohmann::json::parse(engine::FileUtil::ReadAllBytes(templateFile).value_or("{}"), nullptr, false);
    std::set<std::string> types;
    if (!file.is_object() || !file.contains("root")) return types;
    for (const nlohmann::json& component : file["root"].value("components", nlohmann::json::array()))
        types.insert(component.value("type", ""));
    return types;
}

}  // namespace testsupport
