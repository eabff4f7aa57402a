/*
 * Drives a monster's drop from above onto its spawn point. Begin has to come first, since it
 * stores the landing point and speed that the warning circle, the fall steps and the landing test
 * all read. UpdatePositionAndShadow then moves the monster step by step, and TryLand ends the fall
 * once it is close enough. The circle is held from GenerateAttackSign until ReleaseAttackSign,
 * which is called on landing or, when the behaviour exits mid-fall, from Exit.
 */
#include "ingame/enemies/zako/framework/EnemyZakoFallingArrival.h"

#include <limits>

#include "engine/object/Transform.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

void ShowShadow(EnemySpriteSmallObject& monster, bool visible) {
    if (CharacterShadow* shadow = monster.Shadow()) shadow->VisibleShadow(visible);
}

}  // namespace

EnemyZakoProcessRequirements EnemyZakoFallingArrival::Requirements() {
    using Monster = KorvoMasterData::MasterEnemy;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    // The minimum of 1 keeps the speed above 0; at 0 the monster would hang at its start height. A
    // height of 0 is allowed and lands at the first test.
    needs.monsterFields = {{"versatile_value1", &Monster::versatile_value1, 1, kMax},
                           {"versatile_value2", &Monster::versatile_value2, 0, kMax}};
    return needs;
}

void EnemyZakoFallingArrival::Hide(EnemySpriteSmallObject& monster) {
    monster.SetVisible(false);
}

void EnemyZakoFallingArrival::ShowBody(EnemySpriteSmallObject& monster) {
    monster.SetVisible(true);
    monster.SetColliderStatus(false, true);
    ShowShadow(monster, false);
}

void EnemyZakoFallingArrival::Begin(EnemySpriteSmallObject& monster, bool show) {
    const KorvoMasterData::MasterEnemy& row = *monster.EnemyData();
    entrySpeed = MasterDataParamReaders::GetFloatByInt10000(row.versatile_value1);
    const float height = MasterDataParamReaders::GetFloatByInt10000(row.versatile_value2);
    // The landing point has to be read before the monster is raised; read afterwards, it would lie
    // in the air and the fall would have no length.
    spawnPos = monster.transform()->position();
    monster.transform()->SetPosition(spawnPos + engine::Vector3(0.0f, height, 0.0f));
    falling = true;
    if (show) monster.SetVisible(true);
    monster.SetColliderStatus(false, true);
    ShowShadow(monster, false);
    // The shadow on the landing point from the start.
    monster.SetShadowOffsetY(height);
}

void EnemyZakoFallingArrival::GenerateAttackSign(EnemySpriteSmallObject& monster) {
    SignPool* signs = monster.GetSignPool();
    EnemyAttackAreaCircle* circle = signs ? signs->TakeSignCircle() : nullptr;
    if (!circle) return;
    // The circle's time is the height left divided by the speed: row values 2000 and 60000 mean
    // 0.2 units a frame from 6 units up, so 30 frames. It has to be worked out after Begin and
    // before the first fall step, or the time comes out too short. A speed of 0 gives 0 frames
    // instead of a division by zero.
    const float fallFrames =
        entrySpeed > 0.0f ? (monster.transform()->position().y - spawnPos.y) / entrySpeed : 0.0f;
    circle->Setup(monster.transform()->localScale().x * 0.5f, 0.0f, false, 360.0f, fallFrames, {}, {}, {});
    circle->transform()->SetPosition(spawnPos + monster.GetShadowOffset());
    signCircle = circle;
}

void EnemyZakoFallingArrival::UpdatePositionAndShadow(EnemySpriteSmallObject& monster, float dt) const {
    const engine::Vector3 position = monster.transform()->position();
    const engine::Vector3 toLanding = spawnPos - position;
    const float remaining = toLanding.magnitude();
    const float step = entrySpeed * dt;
    // The last step is cut to the distance left: with 0.1 units to go and a step of 0.2 the
    // monster is put exactly on the landing point. The same test catches a distance of 0, which
    // would otherwise be divided by.
    monster.transform()->SetPosition(remaining <= step ? spawnPos : position + toLanding / remaining * step);
    monster.SetShadowOffsetY(monster.transform()->position().y - spawnPos.y);
}

bool EnemyZakoFallingArrival::IsNearLanding(const EnemySpriteSmallObject& monster) const {
    // Both sides are squared, so no root is needed: 0.2 units away gives 0.04 and counts as near,
    // 0.3 gives 0.09 and does not.
    return (monster.transform()->position() - spawnPos).sqrMagnitude() < LandingSqrDistance;
}

bool EnemyZakoFallingArrival::TryLand(EnemySpriteSmallObject& monster) {
    if (!IsNearLanding(monster)) return false;
    monster.SetShadowOffsetY(0.0f);
    monster.SetColliderStatus(true, true);
    ReleaseAttackSign(monster);
    ShowShadow(monster, true);
    falling = false;
    return true;
}

void EnemyZakoFallingArrival::ReleaseAttackSign(EnemySpriteSmallObject& monster) {
    EnemyAttackAreaCircle* circle = signCircle.Get();
    // The reference is cleared before the circle goes back to the pool, so a second call finds
    // nothing and cannot return it twice.
    signCircle = nullptr;
    if (circle)
        if (SignPool* signs = monster.GetSignPool()) signs->ReturnSignCircle(circle);
}

void EnemyZakoProcessFallingBase::Initialize() {
    EnemyZakoProcessBase::Initialize();
    EnemyZakoFallingArrival::Hide(*Context);
}

void EnemyZakoProcessFallingBase::Exit() {
    // Only a fall still under way can hold a circle here, because TryLand returns it before it
    // clears the flag.
    if (arrival.Falling()) arrival.ReleaseAttackSign(*Context);
    EnemyZakoProcessBase::Exit();
}
