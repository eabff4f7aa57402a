/*
 * Switches two poison labels, each by its own rule. PoisonCautionUI polls the current player every
 * frame and touches its text only when the answer changes; PoisonStatusUI is driven from outside
 * through SetPoisonRemainTime and shows its notice once.
 */
#include "ingame/hud/PoisonWarnings.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

bool PoisonCautionUI::IsInPoison(const Player& player) {
    if (!player.IsControlState() || player.IsZeroHp()) return false;
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetMapObject(player.CurrentMapId) : nullptr;
    return map && map->PoisonFog().IsInPoision(player.GetCenterPosition());
}

void PoisonCautionUI::Start() {
    text = GetComponent<engine::Text>();
    if (!HudPieces::CheckReferences(*this, "PoisonCautionUI", {{"text", text.Get() != nullptr}})) return;
    // Starting as active makes the first Update outside the fog see a change, which turns the
    // label off and empties it.
    isTextActive = true;
    text->SetEnabled(true);
}

void PoisonCautionUI::Update() {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* current = players ? players->CurrentPlayer() : nullptr;
    const bool inPoison = current && IsInPoison(*current);
    if (inPoison == isTextActive) return;
    text->SetEnabled(inPoison);
    text->SetText(inPoison ? CautionText : "");
    isTextActive = inPoison;
}

void PoisonStatusUI::Start() {
    SetActive(false);
    setSecond = -1;
    stable = true;
}

void PoisonStatusUI::SetActive(bool active) {
    isActive = active;
    for (engine::GameObject* object : {shadowObject.Get(), descriptionObject.Get()})
        if (object) object->SetActive(active);
}

void PoisonStatusUI::SetPoisonRemainTime(float time) {
    // Calls before Start are dropped, since Start would hide the label again.
    if (time > 0.0f || !stable) return;
    // setSecond is a latch: -1 means not yet shown. A time of 3 is ignored, 0 shows the label and
    // sets the latch, and -1 after that returns here.
    if (setSecond != -1) return;
    for (engine::Text* label : {shadowText.Get(), descriptionText.Get()})
        if (label) label->SetText(StatusText);
    setSecond = 0;
    if (!isActive) SetActive(true);
}
