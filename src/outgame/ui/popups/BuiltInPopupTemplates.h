#pragma once
// The popups the client needs to report a failure (network error, critical error, maintenance,
// start-up failure), the yes/no question of the back key and the bulk download's offer (its failure
// is then reported): their templates are read from the content shipped with the client, whatever
// the remote catalogue holds, so that they open with the content server gone.
#include <memory>

#include "outgame/ui/popups/PopupDefinition.h"

namespace engine {
class ObjectTemplate;
}

namespace BuiltInPopupTemplates {

bool IsBuiltIn(PopupDefinition::PopupCategory category);
// The category's template from the built-in content (AssetSystem::LoadBuiltIn). Throws
// engine::AssetLoadError when the built-in catalogue does not list it or its file does not read or
// match; the template's error when it does not parse.
std::shared_ptr<engine::ObjectTemplate> Load(PopupDefinition::PopupCategory category);

}  // namespace BuiltInPopupTemplates
