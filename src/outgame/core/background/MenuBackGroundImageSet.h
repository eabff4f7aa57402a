#pragma once
// One picture of the menu background: the screens that show it, the picture's file name (without
// its ".png") and an optional particle effect over it. A component on a child of the background
// manager, so that the scene's template sets it as the editor would.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/OutGameManagerDefs.h"

class MenuBackGroundImageSet : public engine::Behaviour {
  public:
    std::vector<OutGameManagerDefs::MenuCategory> menuCategories;
    engine::ObjectRef<engine::GameObject> backgroundParticles;
    std::string backGroundSpritePath;

    const std::vector<OutGameManagerDefs::MenuCategory>& MenuCategories() const { return menuCategories; }
    const std::string& BackGroundSpritePath() const { return backGroundSpritePath; }
    bool Shows(OutGameManagerDefs::MenuCategory category) const;
};
