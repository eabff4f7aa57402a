#pragma once
// The popup framework's components for templates: the manager, the popups of this folder, and
// the base's field list for the popups of other libraries.
#include "engine/templates/ComponentFields.h"

class PopupControllerBase;

void RegisterPopupComponents(engine::ComponentRegistry& registry);

engine::ComponentFields<PopupControllerBase> PopupControllerBaseFields();
