/*
 * Runs a ball that hits what stays inside it and serves as the anchor for bolts and sparks. Setup
 * stores the rows and callbacks that Play needs; Play then starts the lifetime, asks for bolts
 * through onGenerateThunder and, when sparks are required, starts the spark loop. Each spark
 * reports its end through RemoveSpark, so sparkQueue keeps the current ones, oldest first.
 * Disappear takes down the held bolt before the ball, and Reset clears the state for the next use.
 */
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodLightningBall.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodSpark.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillWoodThunderRod.h"
#include "ingame/skills/weapons/WoodThunderRod/PlayerSkillProcessWoodThunderRod.h"

using LightningBall = EquipmentSkillEvolvedWoodThunderRodLightningBall;

void LightningBall::Setup(int playerId, const ::Skill::LevelParams* param, const ::Skill::LevelParams*,
                          float attackPower, float shieldDamageRate, bool requireSpark,
                          const ::Skill::LevelParams* sparkParams, OnGenerateThunder generateThunder,
                          OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(false, false);
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
    sparkLevelParams = sparkParams;
    requireGenerateSpark = requireSpark;
    const auto* versatile = param->VersatileParams();
    // A row without versatile values gives 0, and with 0 a spark is over the limit as soon as it
    // is queued, so it is told to disappear at once.
    sparkMaxNum = versatile ? versatile->IntOrZero(static_cast<int>(VersatileIndex::SparkMaxNum)) : 0;
    onGenerateThunder = std::move(generateThunder);
    sparkQueue.clear();
}

void LightningBall::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * levelParams->ScaleRate());
    SetAlphaRederers();
    // The lifetime and the spark loop share this token, so both stop when the ball is released or
    // its player is destroyed.
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    DisappearByFrameTime(levelParams->LifeTime(), cancel).Forget();
    if (onGenerateThunder) onGenerateThunder(*this);
    if (requireGenerateSpark && sparkLevelParams) GeneraterSparkLoopAsync(cancel).Forget();
}

void LightningBall::Reset() {
    AttackSkillObject::Reset();
    sparkLevelParams = nullptr;
    requireGenerateSpark = false;
    // A ball used again with this flag still set would ignore Disappear.
    disappearing = false;
    sparkQueue.clear();
    sparkMaxNum = 0;
    onGenerateThunder = nullptr;
    childAttack = {};
}

void LightningBall::OnTriggerStay2D(engine::Collider2D& other) {
    if (IsReleased()) return;
    // A wall contact returns before the common hit handling. The contact repeats while the two
    // touch, so Disappear may be called again on later steps and relies on its disappearing flag.
    if (other.gameObject()->CompareTag("Wall")) {
        Disappear();
        return;
    }
    OnTriggerCommon(other, *this);
}

void LightningBall::RegisterBallAttack(EquipmentSkillWoodThunderRod& attack, engine::Vector3 offsetPosition) {
    // Just the latest bolt is held. An earlier one that is still alive goes on following the ball,
    // but the ball's end no longer takes it along.
    attack.FollowBall(transform(), offsetPosition);
    childAttack = engine::ObjectRef<EquipmentSkillWoodThunderRod>(&attack);
}

void LightningBall::Disappear() {
    // Back in the pool: the base's call (its handler, and the pool ignores it).
    if (IsReleased()) {
        AttackSkillObject::Disappear();
        return;
    }
    // The ball stays unreleased while DisappearAsync waits, so another call can arrive in that
    // time and must not start a second coroutine.
    if (disappearing) return;
    disappearing = true;
    DisappearAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> LightningBall::DisappearAsync(engine::CancellationToken cancel) {
    if (EquipmentSkillWoodThunderRod* child = childAttack.Get(); child && !child->IsReleased()) {
        child->Disappear();
        childAttack = {};
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    AttackSkillObject::Disappear();
}

void LightningBall::RemoveSpark(const AttackSkillObject& spark) {
    // Handles whose object is gone are dropped in the same pass, so they take up no place under
    // sparkMaxNum.
    std::erase_if(sparkQueue, [&spark](const engine::ObjectRef<AttackSkillObject>& ref) {
        const AttackSkillObject* held = ref.Get();
        return !held || held == &spark;
    });
}

engine::Task<void> LightningBall::GeneraterSparkLoopAsync(engine::CancellationToken cancel) {
    const ::Skill::LevelParams& sparks = *sparkLevelParams;
    const int n = sparks.SkillNum();
    PlayerSkillProcessWoodThunderRod::LightningBallPositionParam& data = sparkPosition;
    data.originalFixedPositions.assign(1, transform()->position());
    std::vector<engine::Vector3>& points = sparkPoints;
    for (;;) {
        // Ten candidates per spark leave room for the unwalkable ones that are thrown out: for 3
        // sparks 30 are asked for, and at least 3 must remain or the loop ends.
        data.requireNum = n * 10;
        data.rangeCenter = transform()->localPosition();
        data.rangeRadius = sparks.RangeRate();
        data.unitRadius = sparks.ScaleRate();
        PlayerSkillProcessWoodThunderRod::GetRandomLightningBallPosition(data, points);
        if (static_cast<int>(points.size()) < n) co_return;
        if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
            if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                audio->PlayOneShotInGamePlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind::
                                                        EquipmentSkill_EvolvedThunderRod_SparkExplosion);
        for (int i = 0; i < n; ++i) {
            IngameManagerBase* manager = IngameManagerBase::Instance();
            auto* spark =
                manager ? manager->LendOrInstantiate<EquipmentSkillEvolvedWoodThunderRodSpark>(
                              IngameManagerDefs::LoadedObjects::ESEWoorThunderRodSpark,
                              points[static_cast<std::size_t>(i)], engine::Quaternion::identity, nullptr)
                        : nullptr;
            if (spark) {
                engine::ObjectRef<LightningBall> self(this);
                spark->Setup(PlayerId, &sparks, playerAttackPower, playerShieldDamageRate, true,
                             [self](AttackSkillObject& gone) {
                                 if (LightningBall* ball = self.Get()) ball->RemoveSpark(gone);
                             });
                // The spark is lent here and not by the process, so the ball hands on its own
                // hitTally.
                spark->hitTally = hitTally;
                sparkQueue.emplace_back(spark);
                // With a limit of 5, the sixth spark makes the size 6 and the front one goes. It
                // leaves the queue before Disappear because its callback, RemoveSpark, edits the
                // same queue.
                if (static_cast<int>(sparkQueue.size()) > sparkMaxNum) {
                    AttackSkillObject* oldest = sparkQueue.front().Get();
                    sparkQueue.erase(sparkQueue.begin());
                    if (oldest && !oldest->IsReleased()) oldest->Disappear();
                }
            }
            co_await DelayFrameByActionDeltaTime(sparks.RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(sparks.CoolTime(), cancel);
    }
}
