/*
 * Runs the stun's attack loop as a task that Start launches and that ends with this process or its
 * player. The loop's target wait fills targetPositionList, and the shots that follow draw from it.
 * An evolved bullet reports its end through a callback, which leads back here to lend the
 * explosion, so that part runs outside the loop's own timing.
 */
#include "ingame/skills/kinds/Stun/PlayerSkillProcessStun.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/Stun/AttackSkillStunBullet.h"

using Reader = SkillProcessTable::Reader;
using Loaded = IngameManagerDefs::LoadedObjects;

PlayerSkillProcessStun::ExtraParam PlayerSkillProcessStun::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    // A row without versatile parameters keeps the default radius of 0.
    if (const MasterDataParamReaders::ColonParamsParser* parser = levelParams.VersatileParams())
        param.AttackRadius = parser->RateOrZero(static_cast<int>(VersatileIndex::AttackRadius));
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessStun::TableEntry() {
    const SkillProcessTable::SubEffectPosition explosion = {
        static_cast<int>(SubEffectIndex::Explosion), "Explosion", {}, false};
    return {"PlayerSkillProcessStun",
            {{SkillDefs::Kind::Stun, {}}, {SkillDefs::Kind::EvolvedStun, {explosion}}},
            &SkillProcessTable::New<PlayerSkillProcessStun>,
            {{static_cast<int>(VersatileIndex::AttackRadius), "AttackRadius", Reader::Rate}}};
}

void PlayerSkillProcessStun::Start() {
    PlayerSkillProcessBase::Start();
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

bool PlayerSkillProcessStun::FindRandomTargetPosition(engine::Vector3 centerPosition, float limitRadius) {
    const ManagerHolder* holder = GetManagerHolder();
    if (!holder) {
        // Positions of an earlier search must not survive a failed one, since the shots read this
        // list directly.
        targetPositionList.clear();
        return false;
    }
    return GetTargetPositionsInRange(*holder, centerPosition, limitRadius, targetPositionList);
}

void PlayerSkillProcessStun::GenerateStunBulletObject(engine::Vector3 startPosition, float shotAngle) {
    auto* bullet = LendAttackObject<AttackSkillStunBullet>(Loaded::AttackSkillStunBullet, startPosition);
    if (!bullet) return;
    bullet->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), shotAngle, false, true, nullptr);
    CountHits(*bullet);
}

void PlayerSkillProcessStun::GenerateEvolvedStunBulletObject(engine::Vector3 startPosition, float shotAngle) {
    auto* bullet =
        LendAttackObject<AttackSkillStunBullet>(Loaded::AttackSkillEvolvedStunBullet, startPosition);
    if (!bullet) return;
    engine::ObjectRef<PlayerSkillProcessStun> self(this);
    // Attack power and shield rate are 0 here because the explosion brings the real values. The
    // bullet can outlive this process, so the callback holds an ObjectRef and does nothing once
    // that yields null.
    bullet->Setup(playerId, levelParams, 0.0f, 0.0f, shotAngle, true, false,
                  [self](AttackSkillObject& ended) {
                      if (PlayerSkillProcessStun* process = self.Get()) process->GenerateExplotion(ended);
                  });
    CountHits(*bullet);
}

void PlayerSkillProcessStun::GenerateExplotion(AttackSkillObject& attackSkillObject) {
    // The bullet may end long after it was fired, so the evolved state, the area and the row are
    // checked at that moment, not taken from the shot.
    if (!IsNormalEvolved() || IsAreaCleared() || !levelParams) return;
    if (const Skill::LevelParams* explosion =
            SubEffect(*levelParams, static_cast<int>(SubEffectIndex::Explosion)))
        GenerateExplotionCore(attackSkillObject.transform()->position(), *explosion);
}

void PlayerSkillProcessStun::GenerateExplotionCore(engine::Vector3 centerPosition,
                                                   const Skill::LevelParams& explosionParam) {
    PlaySound(SoundKind::SubSkill_EvolvedStun_Explosion);
    auto* explosion =
        LendAttackObject<AttackSkillCommonStational>(Loaded::AttackSkillEvolvedStunExplosion, centerPosition);
    if (!explosion) return;
    // The explosion is set up with its own sub-effect row, while attack power and shield rate are
    // read now and not when the bullet was fired.
    explosion->Setup(playerId, &explosionParam, AttackPower(), ShieldDamageRate(), 0.0f, false, true, false,
                     true, nullptr, nullptr, false);
    CountHits(*explosion);
}

engine::Task<void> PlayerSkillProcessStun::AttackLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // No row ends the loop for good, not just this cycle.
        if (!params) co_return;
        const float radius = CreateExtraParam(*params).AttackRadius;
        // The predicate does the search itself: it runs on each update until a position is found,
        // and its last run leaves the list that the shots below use.
        co_await engine::WaitUntil(
            [this, radius] {
                const Player* player = MyPlayer();
                return player && FindRandomTargetPosition(player->GetCenterPosition(), radius);
            },
            engine::PlayerLoopTiming::Update, cancel);
        const int count = params->SkillNum();
        for (int i = 0; i < count; ++i) {
            co_await WaitUntilPossibleSkillAttackAsync(cancel);
            const Player* player = MyPlayer();
            // The player can vanish during the waits, and FindRandomTargetPosition is public, so
            // another call may have emptied the list. Picking from an empty list would index out
            // of range.
            if (!player || targetPositionList.empty()) co_return;
            // This relies on Range leaving out its upper bound: with three positions the index
            // must be 0, 1 or 2. Nothing is removed after a pick, so several shots can go to the
            // same position.
            const engine::Vector3 target = targetPositionList[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(targetPositionList.size())))];
            // The centre is read anew for each shot, but the targets are positions stored at the
            // start of the cycle, so a shot goes to where an enemy stood then.
            const engine::Vector3 center = player->GetCenterPosition();
            const float angle = MathMisc::CalcAngle(center, target);
            const engine::Vector3 start =
                center + MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset();
            const bool evolved = IsNormalEvolved();
            PlaySound(evolved ? SoundKind::SubSkill_EvolvedStun_Shoot : SoundKind::SubSkill_Stun_Shoot);
            if (evolved)
                GenerateEvolvedStunBulletObject(start, angle);
            else
                GenerateStunBulletObject(start, angle);
            // This wait also follows the last shot. With SkillNum 3, RepeatTime 10 and CoolTime
            // 60, and no other waiting, shots fall at 0, 10 and 20 and the next cycle begins at
            // 90.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
