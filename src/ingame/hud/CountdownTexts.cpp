/*
 * Counts labels down in action frames and destroys their objects at the end. The wave label needs
 * Setup before its first Update, because its default of 0 frames would end it at once; the warp
 * label sets its own timer in Start.
 */
#include "ingame/hud/CountdownTexts.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/HudPieces.h"

void WaveWaitingTextUI::Setup(int mapId, int wave, float remainTime) {
    this->mapId = mapId;
    this->wave = wave;
    this->remainTime = remainTime;
}

void WaveWaitingTextUI::Start() {
    HudPieces::CheckReferences(*this, "WaveWaitingTextUI", {{"timerText", timerText.Get() != nullptr}});
}

void WaveWaitingTextUI::Update() {
    remainTime -= HudPieces::ActionDT();
    // Adding 1 after the truncation keeps "1" on show through the last second: 150 frames left
    // show 3, and 59 show 1.
    timerText->SetText("待機 " + std::to_string(static_cast<int>(remainTime / 60.0f) + 1));
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    if (!map || map->GetMapId() != mapId || map->GetCurrentWave() != wave || remainTime <= 0.0f)
        engine::Destroy(gameObject());
}

int WarpCountdownTextUI::DisplayNumber(float timer) {
    // The full 300 frames would give 6, hence the upper limit: 300 down to 240 show 5, and 239
    // shows 4. The lower limit keeps 1 when the timer passes below 0.
    return std::clamp(static_cast<int>(timer / 60.0f + 1.0f), 1, 5);
}

void WarpCountdownTextUI::Start() {
    if (!HudPieces::CheckReferences(*this, "WarpCountdownTextUI", {{"text", text.Get() != nullptr}})) return;
    timer = CountdownFrames;
    Show();
}

void WarpCountdownTextUI::Show() {
    text->SetText(std::to_string(DisplayNumber(timer)));
}

void WarpCountdownTextUI::Update() {
    timer -= HudPieces::ActionDT();
    Show();
    if (timer <= 0.0f) engine::Destroy(gameObject());
}
