/*
 * Shows the area count and slides an icon between two marks, then destroys its own object. Setup
 * has to come before Start, which turns the stored areas into the text and the two end points;
 * FixedUpdate then only advances the rate and the lifetime.
 */
#include "ingame/hud/QuestProgressBarUI.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/hud/HudPieces.h"

void QuestProgressBarUI::Setup(int currentArea, int maxArea) {
    this->currentArea = currentArea;
    this->maxArea = maxArea;
}

void QuestProgressBarUI::SetIconPosition(float rate) {
    if (engine::RectTransform* icon = currentPositionIcon.Get())
        icon->SetAnchoredPosition(
            engine::Vector2(start + std::clamp(rate, 0.0f, 1.0f) * (target - start), 0.0f));
}

void QuestProgressBarUI::Start() {
    if (!HudPieces::CheckReferences(*this, "QuestProgressBarUI",
                                    {{"areaText", areaText.Get() != nullptr},
                                     {"currentPositionIcon", currentPositionIcon.Get() != nullptr}}))
        return;
    areaText->SetText("エリア " + std::to_string(currentArea) + "/" + std::to_string(maxArea));
    // The lower limit of 1 prevents a division by zero when maxArea is 0.
    const float step = BarWidth / static_cast<float>(std::max(maxArea, 1));
    const float half = BarWidth / 2.0f;
    // For area 3 of 5 the step is 90, so the icon goes from -135 to -45. In area 1 both ends are
    // -225 and it stands still.
    start = static_cast<float>(std::max(currentArea - 2, 0)) * step - half;
    target = static_cast<float>(currentArea - 1) * step - half;
    iconRate = 0.0f;
    SetIconPosition(0.0f);
    timer = 0.0f;
}

void QuestProgressBarUI::FixedUpdate() {
    const float dt = GetActionDT();
    iconRate = std::min(iconRate + dt * 0.02f, 1.0f);
    SetIconPosition(iconRate);
    timer += dt;
    if (timer > LifeFrames) engine::Destroy(gameObject());
}
