/*
 * Lends the focus laser's balls and beams and finds targets for them. Start launches the ball
 * generation; from then on the balls and lasers call back for target lists, the owner's nearest
 * target and new beams. Target entries circulate through spareTargetInfos: a refill or a give-back
 * puts an entry there once no one else shares it, and ReusedTargetInfo takes from there before it
 * allocates.
 */
#include "ingame/skills/kinds/FocusLaser/PlayerSkillProcessFocusLaser.h"

#include "ingame/core/ManagerHolder.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

using FocusLaserLoaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessFocusLaser::TableEntry() {
    return {"PlayerSkillProcessFocusLaser",
            {{SkillDefs::Kind::FocusLaser, {}}, {SkillDefs::Kind::EvolvedFocusLaser, {}}},
            &SkillProcessTable::New<PlayerSkillProcessFocusLaser>,
            FocusVersatilePositions()};
}

PlayerSkillProcessFocusLaser::ExtraParam PlayerSkillProcessFocusLaser::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    ReadFocusParam(levelParams, param);
    return param;
}

template <class Target>
std::shared_ptr<PlayerSkillProcessFocusLaser::TargetInfo> PlayerSkillProcessFocusLaser::ReusedTargetInfo(
    Target& target) {
    // An empty pool costs an allocation; otherwise the last spare is taken and overwritten whole,
    // so its former target is gone.
    if (spareTargetInfos.empty()) return std::make_shared<TargetInfo>(playerId, target);
    std::shared_ptr<TargetInfo> info = std::move(spareTargetInfos.back());
    spareTargetInfos.pop_back();
    *info = TargetInfo(playerId, target);
    return info;
}

bool PlayerSkillProcessFocusLaser::GetTargetInfoList(
    engine::Vector3 centerPosition, float limitRadius,
    std::vector<std::shared_ptr<TargetInfo>>& targetInfoList) {
    // A count of 1 means the list is the sole holder, so the entry may be overwritten for another
    // target. At 2 someone else, such as a laser, still uses it: clearing the list drops just this
    // share, and the entry can come back later through GiveBackTargetInfo.
    for (std::shared_ptr<TargetInfo>& info : targetInfoList)
        if (info.use_count() == 1) spareTargetInfos.push_back(std::move(info));
    targetInfoList.clear();
    const ManagerHolder managers;
    if (const BreakableObjectManager* breakables = managers.Get<BreakableObjectManager>();
        breakables && breakables->GetBreakableObjectCount() > 0)
        for (const IBreakableObject* object : breakables->GetObjectInRange(centerPosition, limitRadius))
            targetInfoList.push_back(ReusedTargetInfo(*object));
    // The buffer is a member so that its capacity survives between calls; it must be emptied first
    // because the map appends to it.
    enemyBuffer.clear();
    if (const MapManager* maps = managers.Get<MapManager>())
        if (const MapObject* map = maps->GetCurrentMapObject())
            map->AppendAliveEnemies(centerPosition, limitRadius, nullptr, enemyBuffer);
    for (EnemyObject* enemy : enemyBuffer)
        targetInfoList.push_back(ReusedTargetInfo(*enemy));
    return !targetInfoList.empty();
}

std::shared_ptr<PlayerSkillProcessFocusLaser::TargetInfo>
PlayerSkillProcessFocusLaser::GetMostNearSkillTargetInfo(float limitRadius) {
    const PlayerSkillProcesser* host = SkillProcesser();
    if (!host) return nullptr;
    const PlayerSkillProcesser::TargetObject target = host->GetSkillTargetObject(limitRadius);
    if (!target.found) return nullptr;
    // An enemy wins over a breakable when the result carries both.
    if (target.enemy) return ReusedTargetInfo(*target.enemy);
    if (target.breakable) return ReusedTargetInfo(*target.breakable);
    return nullptr;
}

// Taken by value, so the holder has to move its pointer in. A copy left behind makes the count 2,
// and the entry is then not pooled.
void PlayerSkillProcessFocusLaser::GiveBackTargetInfo(std::shared_ptr<TargetInfo> info) {
    if (info && info.use_count() == 1) spareTargetInfos.push_back(std::move(info));
}

AttackSkillFocusLaser* PlayerSkillProcessFocusLaser::GenerateLaserSingle(
    std::shared_ptr<TargetInfo> targetInfo, float positionAngle, engine::CancellationToken cancellation) {
    auto* laser = LendAttackObject<AttackSkillFocusLaser>(IsNormalEvolved()
                                                              ? FocusLaserLoaded::AttackSkillEvolvedFocusLaser
                                                              : FocusLaserLoaded::AttackSkillFocusLaser,
                                                          engine::Vector3::zero);
    if (!laser) return nullptr;
    laser->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), positionAngle, this,
                 std::move(targetInfo), std::move(cancellation));
    CountHits(*laser);
    return laser;
}

void PlayerSkillProcessFocusLaser::Start() {
    PlayerSkillProcessBase::Start();
    // Left running on its own; its token is the one tied to the destruction of this process or the
    // player.
    GenerateLightBallAsync(CancelByDestroySelfOrPlayer()).Forget();
}

AttackSkillFocusLightBallBase* PlayerSkillProcessFocusLaser::GenerateLightBallSingle(float positionAngle) {
    auto* ball = LendAttackObject<AttackSkillFocusLaserLightBall>(
        IsNormalEvolved() ? FocusLaserLoaded::AttackSkillEvolvedFocusLaserLightBall
                          : FocusLaserLoaded::AttackSkillFocusLaserLightBall,
        engine::Vector3::zero);
    // A ball gets the level parameters but no attack power; GenerateLaserSingle reads that afresh
    // when a laser is lent.
    if (ball) ball->Setup(playerId, levelParams, this, positionAngle);
    return ball;
}
