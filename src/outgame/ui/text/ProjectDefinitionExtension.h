#pragma once
// Texts derived from the enumerations of ProjectDefinition.
#include <string>

#include "core/configuration/ProjectDefinition.h"

class ProjectDefinitionExtension {
  public:
    // The out-game title text of the reward list popup of `type`; a value outside the enumeration
    // gets the title of ReceivedRewards.
    static std::string GetTitleText(ProjectDefinition::ItemDetailPopupType type);
};
