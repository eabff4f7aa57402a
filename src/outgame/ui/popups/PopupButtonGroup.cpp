/*
 * The public setters differ only in which button they pick and how the label is given; they end in
 * the text form of the private SetButton. The record form looks its label up in the string table
 * first and then joins the same path. SetButton fills in label, callbacks and enabled state, shows
 * the button and starts a short relayout that nobody waits for.
 */
#include "outgame/ui/popups/PopupButtonGroup.h"

#include "core/configuration/ProjectDefinition.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

using Param = PopupButtonGroup::PopupButtonGroupParam;

// Changes the table only; the key stays as it was. The returned reference lets calls be chained on
// the record.
Param& Param::UseOutGameTable() {
    LocalizeTable = std::string(ProjectDefinition::OutGameLocalizeTableName);
    return *this;
}

// Replaces both key and table, and leaves the callbacks and IsEnable alone.
Param& Param::SetOkText() {
    LocalizeKey = "KEY_COMMON_OK";
    return UseOutGameTable();
}

Param& Param::SetCancelText() {
    LocalizeKey = "KEY_CANCEL_LABEL";
    return UseOutGameTable();
}

void PopupButtonGroup::SetLeftButton(const std::string& text, std::function<void()> onClick,
                                     std::function<void()> onDisabledClick) {
    SetButton(leftButton.Get(), leftTmp.Get(), text, true, std::move(onClick), std::move(onDisabledClick));
}
void PopupButtonGroup::SetLeftButton(const std::string& text, bool isEnable, std::function<void()> onClick,
                                     std::function<void()> onDisabledClick) {
    SetButton(leftButton.Get(), leftTmp.Get(), text, isEnable, std::move(onClick),
              std::move(onDisabledClick));
}
void PopupButtonGroup::SetLeftButton(const std::shared_ptr<Param>& param) {
    SetButton(leftButton.Get(), leftTmp.Get(), param);
}
void PopupButtonGroup::SetRightButton(const std::string& text, std::function<void()> onClick,
                                      std::function<void()> onDisabledClick) {
    SetButton(rightButton.Get(), rightTmp.Get(), text, true, std::move(onClick), std::move(onDisabledClick));
}
void PopupButtonGroup::SetRightButton(const std::string& text, bool isEnable, std::function<void()> onClick,
                                      std::function<void()> onDisabledClick) {
    SetButton(rightButton.Get(), rightTmp.Get(), text, isEnable, std::move(onClick),
              std::move(onDisabledClick));
}
void PopupButtonGroup::SetRightButton(const std::shared_ptr<Param>& param) {
    SetButton(rightButton.Get(), rightTmp.Get(), param);
}

// Only hides: labels and callbacks stay on the buttons until the next set call replaces them.
void PopupButtonGroup::Reset() {
    for (KorvoButton* button : {leftButton.Get(), rightButton.Get()})
        if (button) button->gameObject()->SetActive(false);
}

void PopupButtonGroup::SetButton(KorvoButton* button, engine::Text* label,
                                 const std::shared_ptr<Param>& param) {
    if (!param) return;
    // The label is resolved now, so a later language change does not reach it. The callbacks are
    // copied out, which leaves the record usable for another button.
    SetButton(button, label,
              engine::LocalizationSettings::GetLocalizedString(param->LocalizeTable, param->LocalizeKey),
              param->IsEnable, param->OnClick, param->OnDisabledClick);
}

void PopupButtonGroup::SetButton(KorvoButton* button, engine::Text* label, const std::string& text,
                                 bool isEnable, std::function<void()> onClick,
                                 std::function<void()> onDisabledClick) {
    // Without a button the call does nothing and the callbacks are dropped; a missing label only
    // skips the text.
    if (!button) return;
    if (label) label->SetText(text);
    // Replaces rather than adds: setting the button again drops the earlier callback, and the
    // default nullptr clears it.
    button->CustomOnClickCallBack = std::move(onClick);
    button->SetCustomOnDisabledClickCallBack(std::move(onDisabledClick), nullptr);
    button->gameObject()->SetActive(true);
    button->SetButtonEnable(isEnable);
    if (layoutGroup) RelayoutOnce().Forget();
}

// Leaves the layout on until the next frame, then turns it off. Setting both buttons in one frame
// starts two of these runs; each switches on and later off, so the layout still ends disabled.
engine::Task<void> PopupButtonGroup::RelayoutOnce() {
    if (engine::Behaviour* layout = layoutGroup.Get()) layout->SetEnabled(true);
    co_await engine::NextFrame(GetCancellationTokenOnDestroy());
    // Looked up again because the layout may have been destroyed during the wait.
    if (engine::Behaviour* layout = layoutGroup.Get()) layout->SetEnabled(false);
}
