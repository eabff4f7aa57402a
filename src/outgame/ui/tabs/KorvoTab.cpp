/*
 * Keeps a tab's selected and locked state and mirrors it in its images, caption and marks. A tap
 * changes only this tab and then reports tabIndex through the callback; deselecting the neighbours
 * is left to the listener. The graphic references may each be unset.
 */
#include "outgame/ui/tabs/KorvoTab.h"

#include "core/device/TouchIntervalManager.h"
#include "core/sound/UiSound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Changes state and look only: no lock check, sound or callback, so the tab group can call it
// freely without starting another switch.
void KorvoTab::SetSelected(bool setIsSelected) {
    isSelected = setIsSelected;
    if (engine::Image* on = tabOnImage.Get())
        on->SetColor(isSelected ? engine::Color::white : engine::Color::clear);
    if (engine::Image* off = tabOffImage.Get())
        off->SetColor(isSelected ? engine::Color::clear : engine::Color::white);
    if (engine::Text* caption = tabText.Get()) caption->SetColor(isSelected ? onTextColor : offTextColor);
}

void KorvoTab::SetLock(bool locked) {
    isLocked = locked;
    if (engine::GameObject* mark = lockObject.Get()) mark->SetActive(locked);
}

void KorvoTab::SetBadge(bool isActive) {
    if (engine::GameObject* badge = badgeObject.Get()) badge->SetActive(isActive);
}

void KorvoTab::SetTabText(const std::string& text) {
    if (engine::Text* caption = tabText.Get()) caption->SetText(text);
}

void KorvoTab::OnPointerClick(engine::PointerEventData&) {
    if (!skipButtonIntervalCheck && TouchIntervalManager::CheckSharedInterval()) return;
    if (isLocked || isSelected) return;
    UiSound::Play(UiSound::BuiltInSound::TAP);
    // Selected before the callback runs, because the group's ToggleClickAction deselects the other
    // tabs but does not select the tapped one.
    SetSelected(true);
    if (OnClickCallBack) OnClickCallBack(tabIndex);
}
