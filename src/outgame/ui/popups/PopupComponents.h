#pragma once
// The popup framework's components for templates: the manager, the button row and the paging
// base (RegisterPopupComponents); the popups of this folder with their sample records
// (RegisterOutGameUiPopups); the base's field list and the sample helpers for the popups of other
// libraries.
#include <memory>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "outgame/ui/popups/PopupButtonGroup.h"

class MessagePopup;
class MessagePopupParam;
class PagingPopupBase;
class PopupControllerBase;
class PopupTable;

void RegisterPopupComponents(engine::ComponentRegistry& registry);
void RegisterOutGameUiPopups(PopupTable& popups);

engine::ComponentFields<PopupControllerBase> PopupControllerBaseFields();
engine::ComponentFields<MessagePopup> MessagePopupFields();
engine::ComponentFields<PagingPopupBase> PagingPopupBaseFields();

// The samples' parts: an out-game text, the OK and cancel buttons, an information message.
std::string PopupSampleText(const char* key);
std::shared_ptr<PopupButtonGroup::PopupButtonGroupParam> PopupSampleOkButton();
std::shared_ptr<PopupButtonGroup::PopupButtonGroupParam> PopupSampleCancelButton();
std::shared_ptr<MessagePopupParam> PopupSampleMessage();
