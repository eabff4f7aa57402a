/*
 * Drives the label and its shadow as one line of text and counts a shown text down in fixed steps.
 * NoticeText writes the text, turns both labels on and sets the timer; FixedUpdate or StopNotice
 * turns them off and puts the phase back to Idle. currentTextEnabled mirrors the labels, so
 * switching goes through SetTextEnabled.
 */
#include "ingame/hud/IngameRescueNoticeUI.h"

#include "engine/ui/Text.h"
#include "ingame/hud/HudPieces.h"

void IngameRescueNoticeUI::Start() {
    if (!HudPieces::CheckReferences(*this, "IngameRescueNoticeUI",
                                    {{"textShadow", textShadow.Get() != nullptr},
                                     {"descriptionText", descriptionText.Get() != nullptr}}))
        return;
    SetTextEnabled(false);
    timer = 0.0f;
    phase = Phase::Idle;
    // Comes after the reference check, so a notice with a label missing is not installed.
    installation_.Install(*this);
}

void IngameRescueNoticeUI::NoticeText(const std::string& text, float time) {
    SetText(text);
    if (!currentTextEnabled) SetTextEnabled(true);
    timer = time;
    phase = Phase::Notice;
}

void IngameRescueNoticeUI::StopNotice() {
    SetTextEnabled(false);
    phase = Phase::Idle;
}

void IngameRescueNoticeUI::SetText(const std::string& text) {
    for (engine::Text* label : {textShadow.Get(), descriptionText.Get()})
        if (label) label->SetText(text);
}

void IngameRescueNoticeUI::SetTextEnabled(bool flag) {
    for (engine::Text* label : {textShadow.Get(), descriptionText.Get()})
        if (label) label->SetEnabled(flag);
    currentTextEnabled = flag;
}

void IngameRescueNoticeUI::FixedUpdate() {
    // A time of exactly 0 equals NoTimeLimit and never runs down, while a negative time ends the
    // notice on the next step.
    if (phase != Phase::Notice || timer == NoTimeLimit) return;
    timer -= GetActionDT();
    if (timer <= 0.0f) {
        SetTextEnabled(false);
        phase = Phase::Idle;
    }
}
