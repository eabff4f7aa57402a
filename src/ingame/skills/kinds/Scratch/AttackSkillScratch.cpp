/*
 * Drives attack objects that run across the field and change speed while they touch certain
 * enemies. The shared base keeps the set of touched enemies through its hit and exit callbacks and
 * turns it into a speed, which the movement loops ask for on each step. The evolved object also
 * steers towards a target and, in a second loop, sends volleys of small cats at itself. That
 * second loop has its own cancellation, so it can end before the movement does. Setup must precede
 * Play, which starts the loops on what Setup stored.
 */
#include "ingame/skills/kinds/Scratch/AttackSkillScratch.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/core/Vector3Extensions.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

using ScratchSound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// --- The shared part.

void AttackSkillScratchBase::SetupScratch(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                          float shieldDamageRate, float angle, float slowDownSpeed) {
    // The callback holds an object reference instead of a bare this, so a call that comes after
    // the object is gone finds null and does nothing.
    engine::ObjectRef<AttackSkillScratchBase> self(this);
    onExitDamageCollider = [self](engine::Collider2D& other) {
        if (AttackSkillScratchBase* scratch = self.Get())
            scratch->touchingEnemies.OnExitDamageCollider(other);
    };
    // The hit callback adds to the touched enemies and the exit callback above takes them away;
    // SpeedPerFrame depends on both being in place.
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, angle, false, true, false, true,
        [](AttackSkillObject& object, EnemyObject& enemy) {
            static_cast<AttackSkillScratchBase&>(object).touchingEnemies.OnHitEnemy(enemy);
        },
        nullptr, false);
    slowDownSpeedRate = slowDownSpeed;
}

void AttackSkillScratchBase::Reset() {
    AttackSkillCommonBase::Reset();
    slowDownSpeedRate = 0.0f;
    touchingEnemies.Clear();
    onExitDamageCollider = nullptr;
}

void AttackSkillScratchBase::Play() {
    AttackSkillCommonBase::Play();
    touchingEnemies.Clear();
    // The root stays unrotated because the heading lives in damageHitAngle alone; the boss cat
    // shows its facing through a separate offset transform.
    transform()->SetRotation(engine::Quaternion::identity);
}

// Touching a slow-down enemy takes precedence over the normal speed. Without level parameters the
// speed is 0, so the object stands still.
float AttackSkillScratchBase::SpeedPerFrame() const {
    if (IsTouchingSlowDownEnemy()) return IngameUtility::GetFrameTimeSpeedByUnitPerSec(slowDownSpeedRate);
    return levelParams ? IngameUtility::GetFrameTimeSpeedByUnitPerSec(levelParams->SpeedRate()) : 0.0f;
}

// --- The scratch.

void AttackSkillScratch::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                               float shieldDamageRate, float angle, float slowDownSpeedRate) {
    SetupScratch(playerId, param, attackPower, shieldDamageRate, angle, slowDownSpeedRate);
}

void AttackSkillScratch::Play() {
    AttackSkillScratchBase::Play();
    if (IsReleased()) return;
    AttackMainAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillScratch::AttackMainAsync(engine::CancellationToken cancel) {
    for (;;) {
        transform()->SetPosition(transform()->position() + MathMisc::AngleToDirection(damageHitAngle) *
                                                               (SpeedPerFrame() * GetActionDT()));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// --- The boss cat.

void AttackSkillEvolvedScratch::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                      float shieldDamageRate, const SkillTargetInfo& firstTargetInfo) {
    // Read before SetupScratch, which needs the slow-down speed from it.
    bossCatExtraParam = PlayerSkillProcessScratch::CreateBossCatExtraParam(*param);
    SetupScratch(playerId, param, attackPower, shieldDamageRate, 0.0f, bossCatExtraParam.SlowDownSpeedRate);
    currentTargetInfo = firstTargetInfo;
    // SetupScratch was given a placeholder angle of 0, so the real one is set after it. It is
    // measured from the current position, so the object must already stand at its starting place
    // when Setup is called.
    damageHitAngle = MathMisc::CalcAngle(transform()->position(), firstTargetInfo.GetTargetPosition());
    bossCatObjectIndex = engine::Random::Range(0, static_cast<int>(Pattern::Max));
    const int countless = static_cast<int>(PlayerSkillProcessScratch::EvolvedSubEffectIndex::CountlessCats);
    // This points into the caller's parameters without owning them, so they have to outlive the
    // lending. A null here means the boss cat sends no small cats.
    countlessCatsAttackParam =
        param->CanUseSubEffectIndex(countless) ? &(*param->SubEffectParams())[countless] : nullptr;
    if (countlessCatsAttackParam)
        countlessCatsExtraParam =
            PlayerSkillProcessScratch::CreateCountlessCatsExtraParam(*countlessCatsAttackParam);
}

void AttackSkillEvolvedScratch::Reset() {
    currentTargetInfo.reset();
    bossCatObjectIndex = 0;
    bossCatExtraParam = {};
    countlessCatsAttackParam = nullptr;
    countlessCatsExtraParam = {};
    // The small cats' loop is stopped as part of the reset, so no volley of this lending carries
    // over into the next.
    StopCountlessCats();
    for (const auto& ref : bossCatObjectList)
        if (engine::GameObject* variant = ref.Get()) variant->SetActive(false);
    AttackSkillScratchBase::Reset();
}

void AttackSkillEvolvedScratch::Play() {
    AttackSkillScratchBase::Play();
    if (IsReleased()) return;
    if (engine::Transform* root = bossCatObjectRoot.Get())
        root->SetLocalPosition(engine::Vector3(-bossCatExtraParam.BossCatOffset, 0.0f, 0.0f));
    // Each variant is switched explicitly, on or off, so that one picture at most is visible.
    for (std::size_t i = 0; i < bossCatObjectList.size(); ++i)
        if (engine::GameObject* variant = bossCatObjectList[i].Get())
            variant->SetActive(static_cast<int>(i) == bossCatObjectIndex);
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    AttackMainAsync(cancel).Forget();
    // The linked source ends with the boss cat's own token but can also be cancelled alone, which
    // stops the volleys while the movement goes on.
    countlessCatsAttackCancellation = engine::CancellationTokenSource::CreateLinkedTokenSource({cancel});
    CountlessCatsAttackMainAsync(countlessCatsAttackCancellation->Token()).Forget();
}

// May be called repeatedly: the first call drops the source, and later ones find none and return.
void AttackSkillEvolvedScratch::StopCountlessCats() {
    if (!countlessCatsAttackCancellation) return;
    countlessCatsAttackCancellation->Cancel();
    countlessCatsAttackCancellation.reset();
}

// When the lifetime ends, the end animation starts and no further cats are sent, but the movement
// loop keeps its token and carries the boss cat on until Disappear.
engine::Task<void> AttackSkillEvolvedScratch::DisappearByFrameTime(float lifeFrame,
                                                                   engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(hashEndTrigger);
    StopCountlessCats();
    co_await DelaySecondByActionDeltaTime(EndEffectSecond, cancel);
    Disappear();
}

void AttackSkillEvolvedScratch::FlipDirection(bool isLeft) {
    if (engine::Transform* offset = offsetTransform.Get())
        offset->SetLocalRotation(isLeft ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                        : engine::Quaternion::identity);
}

// The heading is fixed at the start and corrected only while a slow-down enemy is touched. Between
// contacts the boss cat runs straight, so it can pass its target instead of circling it.
engine::Task<void> AttackSkillEvolvedScratch::AttackMainAsync(engine::CancellationToken cancel) {
    engine::Vector3 targetDirection;
    if (currentTargetInfo) {
        targetDirection = currentTargetInfo->GetTargetPosition() - transform()->position();
        damageHitAngle = MathMisc::CalcAngle(targetDirection);
    }
    for (;;) {
        const float speed = SpeedPerFrame();
        if (currentTargetInfo) {
            currentTargetInfo->UpdateTargetPosition();
            if (currentTargetInfo->IsLost()) {
                // A lost target is dropped for good. The last angle and direction stay, so the
                // boss cat runs on along the same line with the same facing.
                currentTargetInfo.reset();
            } else if (IsTouchingSlowDownEnemy()) {
                targetDirection = currentTargetInfo->GetTargetPosition() - transform()->position();
                damageHitAngle = MathMisc::CalcAngle(targetDirection);
            }
        }
        transform()->SetPosition(transform()->position() +
                                 MathMisc::AngleToDirection(damageHitAngle) * (speed * GetActionDT()));
        // At speed 0 the last facing is kept. A target straight above or below, with x equal to 0,
        // counts as left.
        if (speed > 0.0f) FlipDirection(targetDirection.x <= 0.0f);
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// RepeatTime follows every volley, including the last one, and CoolTime is added after that. Each
// volley is awaited in full, so two never overlap; they share the member lists that hold positions
// and order.
engine::Task<void> AttackSkillEvolvedScratch::CountlessCatsAttackMainAsync(engine::CancellationToken cancel) {
    if (!countlessCatsAttackParam) co_return;
    for (;;) {
        for (int i = 0; i < countlessCatsAttackParam->SkillNum(); ++i) {
            co_await GenerateCountlessCatsAsync(cancel);
            co_await DelayFrameByActionDeltaTime(countlessCatsAttackParam->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(countlessCatsAttackParam->CoolTime(), cancel);
    }
}

// Spreads the starting points around the base position at equal angles, beginning one step before
// 90. A SpreadAngle of 180 with a ShotCount of 3 gives a step of 60 and the angles 30, 90 and 150.
void AttackSkillEvolvedScratch::CountlessCatsStartPositions(
    engine::Vector3 basePosition, float forwardOffset,
    const PlayerSkillProcessScratch::CountlessCatsExtraParam& extra,
    std::vector<engine::Vector3>& positions) {
    positions.clear();
    // Guards the division below; a count under 1 leaves the list empty, and the volley then sends
    // nothing.
    if (extra.ShotCount < 1) return;
    // The step is a whole number of degrees, so a remainder is dropped: 100 over 3 cats gives 33.
    const int step = extra.SpreadAngle / extra.ShotCount;
    for (int i = 0; i < extra.ShotCount; ++i)
        positions.push_back(basePosition +
                            MathMisc::AngleToDirection(static_cast<float>(90 - step + i * step)) *
                                forwardOffset);
}

// All starting points are fixed when the volley begins, but each cat is aimed when its turn comes.
// As the boss cat moves on, later cats still head for where it is at that moment.
engine::Task<void> AttackSkillEvolvedScratch::GenerateCountlessCatsAsync(engine::CancellationToken cancel) {
    CountlessCatsStartPositions(transform()->position(), countlessCatsAttackParam->ForwardPositionOffset(),
                                countlessCatsExtraParam, volleyPositions);
    MyRandom volleyRandom;
    volleyOrder.clear();
    for (const engine::Vector3& position : volleyPositions)
        volleyOrder.emplace_back(volleyRandom.GetNext(), position);
    // Sorting by a random key shuffles the launch order. Only the key is compared, and equal keys
    // keep their original order.
    std::stable_sort(volleyOrder.begin(), volleyOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t catOrder = 0; catOrder < volleyOrder.size(); ++catOrder) {
        const engine::Vector3 start = volleyOrder[catOrder].second;
        const engine::Vector3 toBossCat = transform()->position() - start;
        const ::Player* owner = Player();
        // With the owner gone or the battle clearing, a cat is skipped, but its interval below
        // still passes.
        if (owner && !IsBattleClearing()) {
            AttackSkillEvolvedScratchCountlessCats* cat =
                PlayerSkillProcessScratch::GenerateCountlessCatsSingle(
                    *owner, *countlessCatsAttackParam, start, MathMisc::CalcAngle(toBossCat),
                    static_cast<int>(catOrder), Vector3Extensions::IsLeft(toBossCat));
            // Small cats count towards the boss cat's skill, both as lent objects and through
            // their hits. Without a host they still run, only uncounted.
            if (PlayerSkillProcesser* host = hitTally.host.Get(); cat && host) {
                host->CountLent(hitTally.kind);
                PlayerSkillProcesser::CountHitsOf(*host, hitTally.kind, *cat);
            }
        }
        co_await DelaySecondByActionDeltaTime(countlessCatsExtraParam.ShotIntarvalSecond, cancel);
    }
}

// --- The small cats.

void AttackSkillEvolvedScratchCountlessCats::Setup(int playerId, const ::Skill::LevelParams* param,
                                                   float attackPower, float shieldDamageRate, float angle,
                                                   int catOrder, bool left) {
    AttackSkillCommonBullet::Setup(playerId, param, attackPower, shieldDamageRate, angle, false, false, false,
                                   true, nullptr, nullptr, false);
    isLeft = left;
    // The launch order shifts the picture's index, so neighbours in a volley tend to differ. Play
    // checks the result against the list's size.
    catObjectIndex = engine::Random::Range(0, 2) + catOrder % CatVariationCount;
}

void AttackSkillEvolvedScratchCountlessCats::Reset() {
    catObjectIndex = 0;
    for (const auto& ref : catObjectList)
        if (engine::GameObject* picture = ref.Get()) picture->SetActive(false);
    AttackSkillCommonBullet::Reset();
}

void AttackSkillEvolvedScratchCountlessCats::Play() {
    AttackSkillCommonBullet::Play();
    if (IsReleased()) return;
    // For a run to the right, the extra half turn about z here pairs with the half turn about y on
    // the offset below. Together they keep the picture along its heading and mirror it top to
    // bottom, so the two have to change together.
    transform()->SetEulerAngles(
        engine::Vector3(0.0f, 0.0f, isLeft ? damageHitAngle : damageHitAngle + 180.0f));
    if (engine::Transform* offset = offsetTransform.Get())
        offset->SetLocalRotation(isLeft ? engine::Quaternion::identity
                                        : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // An index beyond the list or an empty slot leaves the cat without a picture, but it still
    // runs.
    if (catObjectIndex < static_cast<int>(catObjectList.size()))
        if (engine::GameObject* picture = catObjectList[catObjectIndex].Get()) picture->SetActive(true);
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper()) {
        constexpr ScratchSound appear[] = {ScratchSound::SubSkill_EvolvedScratch_Appear_CountlessCats1,
                                           ScratchSound::SubSkill_EvolvedScratch_Appear_CountlessCats2,
                                           ScratchSound::SubSkill_EvolvedScratch_Appear_CountlessCats3};
        sound->RequestPlayInGamePlayerSound(appear[engine::Random::Range(0, 3)]);
    }
}

// The object stays lent while its end animation plays, with the same trigger and duration as the
// boss cat.
engine::Task<void> AttackSkillEvolvedScratchCountlessCats::DisappearByFrameTime(
    float lifeFrame, engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    if (engine::SpriteAnimator* animator = effectAnimator.Get())
        animator->SetTrigger(AttackSkillScratchBase::hashEndTrigger);
    co_await DelaySecondByActionDeltaTime(AttackSkillScratchBase::EndEffectSecond, cancel);
    Disappear();
}
