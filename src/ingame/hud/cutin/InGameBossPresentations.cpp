#include "ingame/hud/cutin/InGameBossPresentations.h"

#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/cutin/BossCutIns.h"
#include "ingame/hud/cutin/InGameBossSpAttackCountDownTelop.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Canvas = CanvasManagerDefs::Kind;

template <class Piece>
Piece* Create(Loaded kind, Canvas canvas) {
    engine::GameObject* object = HudPieces::CreateOnCanvas(kind, canvas);
    Piece* piece = object ? object->GetComponent<Piece>() : nullptr;
    if (object && !piece) engine::Destroy(object);
    return piece;
}

// Null without an enemy manager; ShowPicture then leaves the image alone.
std::shared_ptr<const engine::Sprite> CutInPicture(EnemyDefs::Kind kind) {
    const EnemyManager* enemies = EnemyManager::Instance();
    return enemies ? enemies->GetMapBossCutInSprite(kind) : nullptr;
}

// Bound to the boss: the effect runs on its own and is destroyed at its end.
engine::Task<void> AppearAsync(ActionObject& boss, IMapBossCutInHost* map, InGameBossAppearEffect* effect,
                               EnemyDefs::Kind kind, engine::CancellationToken token) {
    // Started before the wait below, because it sets the status to Danger; a FinishedCutIn left
    // from an earlier entrance would otherwise end the wait at once.
    effect->PlayCutInAsync(&boss, map, CutInPicture(kind)).Forget();
    const engine::ObjectRef<InGameBossAppearEffect> shown(effect);
    // Also ends when the effect is gone, which covers an entrance broken off before FinishedCutIn.
    // The result is ignored, since a cancel needs no cleanup here.
    co_await engine::WaitUntil(
        [map, shown] { return !shown || map->BossCutinStatus() == MapBossCutInStatus::FinishedCutIn; },
        engine::PlayerLoopTiming::Update, token)
        .OrCanceled();
}

// Bound to the boss; the banner counts on its own, and a cancel disposes it.
engine::Task<void> CountDownAsync(ActionObject& boss, InGameBossSpAttackCountDownTelop* telop,
                                  float chargeFrame, engine::CancellationToken token) {
    // A boss that is no EnemyObject, or has no master row, gets scale 0, which puts the banner at
    // the boss's own position.
    const auto* enemy = dynamic_cast<const EnemyObject*>(&boss);
    const KorvoMasterData::MasterEnemy* row = enemy ? enemy->EnemyData() : nullptr;
    // Must come before PlayAsync, which counts down only with a boss set, and before Start, which
    // reads the canvas once.
    telop->Setup(HudPieces::Canvas(Canvas::MapObjectUI), &boss, row ? row->Scale() : 0.0f);
    // Must be started before the wait: remainChargeFrame is 0 until PlayAsync sets it, and the
    // wait would take that for a finished charge.
    telop->PlayAsync(chargeFrame, token).Forget();
    const engine::ObjectRef<InGameBossSpAttackCountDownTelop> shown(telop);
    const engine::WaitResult waited =
        co_await engine::WaitUntil([shown] { return !shown || shown->RemainChargeFrame() <= 0.0f; },
                                   engine::PlayerLoopTiming::FixedUpdate, token)
            .OrCanceled();
    // On a cancel PlayAsync only returns and leaves the banner standing, so it is removed here; at
    // a normal end it has already disposed itself.
    if (waited == engine::WaitResult::Canceled)
        if (InGameBossSpAttackCountDownTelop* live = shown.Get()) live->Dispose();
}

// Bound to the boss; a cancel disposes the cut-in.
engine::Task<void> StartCutInAsync(ActionObject& boss, InGameBossSpAttackStartCutIn* cutin,
                                   EnemyDefs::Kind kind, engine::CancellationToken token) {
    cutin->PlayAsync(CutInPicture(kind), token).Forget();
    const engine::ObjectRef<InGameBossSpAttackStartCutIn> shown(cutin);
    // The cut-in destroys itself when its timeline is done, so an empty reference is the sign of a
    // normal end.
    const engine::WaitResult waited =
        co_await engine::WaitUntil([shown] { return !shown; }, engine::PlayerLoopTiming::Update, token)
            .OrCanceled();
    if (waited == engine::WaitResult::Canceled)
        if (InGameBossSpAttackStartCutIn* live = shown.Get()) live->Dispose();
}

}  // namespace

engine::Task<void> InGameBossPresentations::PlayMapBossAppearCutInAsync(ActionObject& boss,
                                                                        IMapBossCutInHost& map,
                                                                        EnemyDefs::Kind kind,
                                                                        engine::CancellationToken token) {
    auto* effect = Create<InGameBossAppearEffect>(Loaded::BossAppearEffect, Canvas::GameNotice);
    if (!effect) return standIn.PlayMapBossAppearCutInAsync(boss, map, kind, std::move(token));
    return AppearAsync(boss, &map, effect, kind, std::move(token));
}

engine::Task<void> InGameBossPresentations::PlaySpecialAttackCountDownAsync(ActionObject& boss,
                                                                            float chargeFrame,
                                                                            engine::CancellationToken token) {
    auto* telop =
        Create<InGameBossSpAttackCountDownTelop>(Loaded::BossSpAttackCountDownTelop, Canvas::MapObjectUI);
    if (!telop) return standIn.PlaySpecialAttackCountDownAsync(boss, chargeFrame, std::move(token));
    return CountDownAsync(boss, telop, chargeFrame, std::move(token));
}

engine::Task<void> InGameBossPresentations::PlaySpecialAttackStartCutInAsync(
    ActionObject& boss, EnemyDefs::Kind kind, engine::CancellationToken token) {
    auto* cutin = Create<InGameBossSpAttackStartCutIn>(Loaded::BossSpAttackStartCutIn, Canvas::GameNotice);
    if (!cutin) return standIn.PlaySpecialAttackStartCutInAsync(boss, kind, std::move(token));
    return StartCutInAsync(boss, cutin, kind, std::move(token));
}
