/*
 * Shows a pen icon while an input field is empty and hides it once there is text, updated on the
 * field's change event.
 */
#include "outgame/ui/widgets/CommonInputField.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

void CommonInputField::Awake() {
    engine::InputField* input = inputField.Get();
    if (!input) return;
    // Remembered apart from inputField, so OnDestroy removes the handler from the field it was
    // added to.
    followed_ = input;
    changeHandler_ = input->onValueChanged.Add([this](const std::string&) { OnValueChanged(); });
}

void CommonInputField::OnDestroy() {
    if (engine::InputField* input = followed_.Get()) input->onValueChanged.Remove(changeHandler_);
}

void CommonInputField::OnValueChanged() {
    const engine::InputField* input = inputField.Get();
    engine::Image* pen = penIcon.Get();
    if (!input || !pen) return;
    pen->gameObject()->SetActive(input->text().empty());
}
