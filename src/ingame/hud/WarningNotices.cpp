/*
 * Ages the warning text and the red flash by action time; each destroys its own object once its
 * timer passes LifeFrames.
 */
#include "ingame/hud/WarningNotices.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "ingame/hud/HudPieces.h"

void MonstersCommingUI::Update() {
    timer += HudPieces::ActionDT();
    if (timer > LifeFrames) engine::Destroy(gameObject());
}

void WarningRedFlush::Start() {
    timer = 0.0f;
    image = GetComponent<engine::Image>();
    if (!HudPieces::CheckReferences(*this, "WarningRedFlush", {{"image", image.Get() != nullptr}})) return;
    originalColor = image->color();
}

void WarningRedFlush::Update() {
    const float dt = HudPieces::ActionDT();
    timer += dt;
    colorTimer += dt;
    // Subtracting keeps the overshoot, so 60.5 becomes 0.5 and the pulses don't drift.
    if (colorTimer >= PulseFrames) colorTimer -= PulseFrames;
    // Half a sine wave per pulse: 0 at frame 0, 0.25 at 30, back to 0 at 60.
    const float alpha = std::sin(colorTimer / PulseFrames * engine::Mathf::PI) * MaxAlpha;
    engine::Color color = originalColor;
    color.a = alpha;
    image->SetColor(color);
    if (timer > LifeFrames) engine::Destroy(gameObject());
}
