/*
 * Holds the link between a HUD piece and its player, and runs the stamp shown on that piece. A
 * derived piece calls Follow first; its frame update then asks FollowedPlayerOrDestroy for the
 * player and passes it to ApplyHpGauge.
 */
#include "ingame/player/hud/PlayerHudPiece.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/hud/InGameStampController.h"
#include "ingame/player/hud/PlayerHPGauge.h"

Player* PlayerHudPiece::GetPlayer() const {
    return player.Get();
}

const engine::Camera* PlayerHudPiece::Camera() const {
    return cam.Get();
}

const engine::RectTransform* PlayerHudPiece::CanvasRect() const {
    return canvasRect.Get();
}

void PlayerHudPiece::Follow(Player& target, CanvasManagerDefs::Kind canvasKind) {
    player = &target;
    // Camera, canvas and palette are looked up once here and kept; the frame updates use these
    // stored ones, so a later change of main camera is not picked up.
    cam = engine::Camera::main();
    engine::Canvas* canvas = FindCanvas(::ManagerHolder(), canvasKind);
    canvasRect = canvas ? canvas->rectTransform() : nullptr;
    const IngameManagerBase* catalogue = IngameManagerBase::Instance();
    inGameColors = catalogue ? catalogue->inGameColros() : nullptr;
}

Player* PlayerHudPiece::FollowedPlayerOrDestroy() {
    Player* target = player.Get();
    // Callers must return at once on null, since the piece is then on its way out.
    if (!target) engine::Destroy(gameObject());
    return target;
}

void PlayerHudPiece::ApplyHpGauge(const Player& target) const {
    if (inGameColors)
        PlayerHPGauge::ApplyGauge(gaugeImage.Get(), gaugeBaseImage.Get(),
                                  PlayerHPGauge::CalcDisplayHpRate(target), *inGameColors);
}

InGameStampController* PlayerHudPiece::Stamp() const {
    return stamp.Get();
}

engine::Task<void> PlayerHudPiece::PlayStampAsync(InGameStampDefs::Id id) {
    if (InGameStampController* shown = stamp.Get()) shown->Disappear();
    stamp = nullptr;
    // Marks this call as the latest. If a second stamp starts during the first, the serial goes
    // from 1 to 2, and the first call, resuming with 1, leaves the new balloon alone. Comparing
    // pointers would not do, as the pool may lend the same balloon again.
    const int serial = ++stampSerial;
    engine::RectTransform* canvas = canvasRect.Get();
    InGameStampController* made = canvas ? InGameStampController::GenerateStamp(*canvas) : nullptr;
    if (!made) co_return;
    stamp = made;
    co_await made->PlayAsync(id, stampPoint.Get());
    if (serial == stampSerial) stamp = nullptr;
}
