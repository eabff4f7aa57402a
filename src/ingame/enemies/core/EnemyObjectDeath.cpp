// EnemyObject: the ways an enemy dies, its kill count, its drops and the fall of a dead monster.
#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "ingame/core/IExpObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyDisappearEffect.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyDropHost.h"
#include "ingame/enemies/core/IEnemyDropObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using ExpPieceKind = EnemyManagerDefs::ExpPieceKind;

}  // namespace

// Only marks the death and tidies up. HP, drops and kill count belong to ReduceHpByDamage, so an
// enemy whose lifetime runs out, which calls this directly, leaves no drops and is not counted.
void EnemyObject::Die() {
    isDead = true;
    LeaveInhaleRegistry();
    knockback.Speed = 1.0f;
    SpawnDisappearEffect();
    inGameBuffProcesser.ClearInGameDebuff();
}

void EnemyObject::SpawnDisappearEffect() {
    if (!enemyData) return;
    EnemyDisappearEffectFactory::SpawnEffect(enemyData->DisappearingEffectType(), GetCenterPosition(),
                                             enemyData->Scale(), 0.0f,
                                             enemyData->DisappearingEffectDelayFrame());
}

// Sets the dead state without Die or ReduceHpByDamage, so no effect, drop or kill count comes from
// here. The angle is taken from the warp zone and the enemy's centre and later decides the side of
// the fall.
void EnemyObject::KillBySafeArea(engine::Vector3 warpzonePosition) {
    if (isDead) return;
    DamageAngle = MathMisc::CalcAngle(warpzonePosition, GetCenterPosition());
    Hp = 0;
    damageScaleTimer = 0.0f;
    isDead = true;
}

void EnemyObject::CheckDeathByOtherSpanwer() {
    // A uid of 0 means the spawner is not tied to another one.
    if (isDead || !SpawnerMaster || SpawnerMaster->death_by_other_spawner_uid == 0) return;
    IEnemyDropHost* host = mapHost ? mapHost->GetDropHost() : nullptr;
    // Without a drop host the other spawner cannot be checked, and the enemy lives on.
    if (!host || !host->IsSpawnerAllKill(SpawnerMaster->death_by_other_spawner_uid)) return;
    Hp = 0;
    damageScaleTimer = 0.0f;
    isDead = true;
    DamageAngle = 0.0f;
}

void EnemyObject::CheckLifeTimeProgress() {
    if (isDead || !SpawnerMaster || !SpawnerMaster->IsExitLifeTime()) return;
    if (liveTime >= SpawnerMaster->LifeTimeFrame) Die();
}

// Needs both host and enemy data; if either is missing, the peer event count is left alone too.
// The defeat rate is a separate tally that only marked enemies enter.
void EnemyObject::AddKillCount() {
    IEnemyDropHost* host = mapHost ? mapHost->GetDropHost() : nullptr;
    if (!host || !enemyData) return;
    host->AddKillEnemyCount(enemyData->id, SpawnedWave, SpawnerId, 1);
    if (isSubjectToDefeatRate) host->AddDefeatEnemyCount();
    if (EnemyManager* manager = EnemyManager::Instance()) ++manager->PeerEvents().enemiesKilled;
}

void EnemyObject::SpreadDropObject(engine::GameObject& object, float lift) {
    IEnemyDropHost* host = mapHost ? mapHost->GetDropHost() : nullptr;
    const engine::Vector3 at = GetCenterPosition() + engine::Vector3(0.0f, lift, 0.0f);
    object.transform()->SetPosition(host ? host->AdjustDropPosition(at) : at);
    if (engine::Transform* parent = host ? host->DropParent() : nullptr)
        object.transform()->SetParent(parent, true);
}

// Experience needs the host, while the two boxes need only the spawner row. A lent box is placed
// even if it has no drop component to set up.
void EnemyObject::ItemDrop() {
    IEnemyDropHost* host = mapHost ? mapHost->GetDropHost() : nullptr;
    if (host) ExpItemDrop(*host);
    if (!SpawnerMaster) return;
    if (SpawnerMaster->NumSkillRoulette() > 0)
        if (engine::GameObject* box = EnemyLending::Lend(Loaded::SkillRouletteObject)) {
            if (auto* drop = box->GetComponent<IEnemyDropObject>())
                drop->SetupByEnemy(MapId, SpawnerId, EnemyInstanceId, SpawnerMaster->NumSkillRoulette());
            SpreadDropObject(*box, 0.5f);
        }
    if (IsDropTapItem)
        if (engine::GameObject* box = EnemyLending::Lend(Loaded::TapItemMapObject)) {
            if (auto* drop = box->GetComponent<IEnemyDropObject>())
                drop->SetupByEnemy(MapId, SpawnerId, EnemyInstanceId, 0);
            SpreadDropObject(*box, 0.5f);
        }
}

void EnemyObject::ExpItemDrop(IEnemyDropHost& map) {
    const PlayerManager* players = PlayerManager::Instance();
    if ((players && players->IsDamageRankingQuest()) || !SpawnerMaster) return;
    ExpPieceKind kind = SpawnerMaster->ExpPieceKind();
    // A kind fixed by the spawner wins. Only None in a regulated wave is decided here: Blue once
    // the experience is over its limit, otherwise a draw by the map. None outside such a wave
    // drops nothing.
    if (kind == ExpPieceKind::None && map.IsExpRegulatedWave())
        kind = IsOverReguratedExp(map) ? ExpPieceKind::Blue : map.LotoExpPieceByAutoSetting();
    if (kind == ExpPieceKind::None) return;
    EnemyManager* manager = EnemyManager::Instance();
    if (manager) InstantiateExpPieceLimited(map, kind, manager->StockExpPoint);
}

bool EnemyObject::IsOverReguratedExp(IEnemyDropHost& map) const {
    const EnemyManager* manager = EnemyManager::Instance();
    return map.IsOverReguratedExp(manager ? manager->StockExpPoint : 0);
}

// Keeps the number of pieces on the map under its maximum without losing experience. With the map
// full, a piece worth 5 raises a stock of 10 to 15; the next piece that finds room is created with
// those 15 and the stock returns to 0.
void EnemyObject::InstantiateExpPieceLimited(IEnemyDropHost& map, ExpPieceKind kind, int stockExpPoint) {
    if (map.CountExpPiecesOnMap() < map.MaxExpPiecesOnMap()) {
        InstantiateExpPiece(map, kind, stockExpPoint);
        return;
    }
    if (EnemyManager* manager = EnemyManager::Instance())
        manager->StockExpPoint += manager->GetExpPointByKind(kind);
}

void EnemyObject::InstantiateExpPiece(IEnemyDropHost& map, ExpPieceKind kind, int stockExpPoint) {
    EnemyManager* manager = EnemyManager::Instance();
    if (!manager) return;
    IExpObject* piece = manager->InstantiateExpObject(map.DropMapObject(), kind, stockExpPoint);
    // The stock was passed by value, so clearing it does not touch the amount already given to the
    // piece.
    manager->StockExpPoint = 0;
    // The piece is known only by its interface, so the cast is needed to reach its game object. It
    // gives null for a null piece as well, and then nothing is placed.
    auto* component = dynamic_cast<engine::Component*>(piece);
    if (component) SpreadDropObject(*component->gameObject(), 0.0f);
}

// Sets a short rise followed by a fall: with a step of 1 the speed goes from 0.15 to 0.14 and so
// on, reaches about 0 after 15 steps and then turns negative.
void EnemyObject::StartDeadDropAction() {
    knockback.Speed = 0.15f;
    knockback.Time = 180.0f;
    knockback.DecSpeed = -0.01f;
    // A damage angle of 300 becomes 390 and wraps to 30. fmod keeps the sign, so a negative sum
    // such as -30 is clamped to 0.
    knockback.Angle = std::clamp(std::fmod(DamageAngle + 90.0f, 360.0f), 0.0f, 360.0f);
}

void EnemyObject::DeadDropActionProgress() {
    if (!isDead) return;
    const float dt = GetActionDT();
    knockback.Speed += dt * knockback.DecSpeed;
    knockback.Time -= dt;
    // The angle picks only the side: damage at 45 gives 135 and drifts by +0.1, damage at 180
    // gives 270 and drifts by -0.1.
    const float side = knockback.Angle <= 180.0f ? 0.1f : -0.1f;
    transform()->SetPosition(transform()->position() + engine::Vector3(side, knockback.Speed, 0.0f));
}
