#pragma once
// The shipped HUD and virtual-stick templates the HUD tests instantiate.
#include <string>

namespace hudtest {

inline const std::string kHudTemplatePath =
    std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/InGame/Common/UI/IngameUI.prefab";
inline const std::string kStickTemplatePath =
    std::string(KORVO_SOURCE_DIR) + "/content/templates/UI/VirtualStick.json";

}  // namespace hudtest
