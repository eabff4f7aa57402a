/*
 * Passes a toggle's value changes on to a replaceable callback and to the active state of an
 * object, and adds a sound to its clicks.
 */
#include "outgame/ui/toggles/KorvoToggleButton.h"

#include "core/sound/UiSound.h"
#include "engine/ui/Text.h"

void KorvoToggleButton::Awake() {
    // Bound once to the member function, which reads the callback at each change, so SetUp can
    // replace it later without binding again.
    onValueChanged.Add([this](bool isCheck) { OnValueChanged(isCheck); });
}

void KorvoToggleButton::SetUp(const KorvoToggleButtonParam& param) {
    onValueChangedCallBack = param.OnValueChangedCallBack;
    if (param.ToggleButtonText.empty()) return;
    if (engine::Text* caption = toggleButtonText.Get()) caption->SetText(param.ToggleButtonText);
}

void KorvoToggleButton::OnValueChanged(bool isCheck) {
    if (onValueChangedCallBack) onValueChangedCallBack(isCheck);
    if (engine::GameObject* shown = isOnGroup.Get()) shown->SetActive(isCheck);
}

void KorvoToggleButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Toggle::OnPointerClick(eventData);
    // Every pointer of the UI layer is the primary one.
    UiSound::Play(UiSound::BuiltInSound::TAP);
}
