/*
 * Drives the fire arrow's attack cycle for one player and supplies the Shot that lends its arrows
 * and patches. At the start of a cycle AttackLoopAsync refreshes the level row and copies the
 * sub-effect rows into the Shot, then launches charges one after another, waiting for each to
 * vanish. A charge that ends by its life calls back into the Shot for the arrow, which in turn
 * calls it for patches. Start must fill in the Shot before the loop begins, since charges receive
 * it at their Setup.
 */
#include "ingame/skills/kinds/FireArrow/PlayerSkillProcessFireArrow.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/FireArrow/FireArrowAttackObjects.h"

namespace {

using FireArrowLoaded = IngameManagerDefs::LoadedObjects;

// Lends an object straight from the manager, with no need of the process. It returns null when
// there is no manager or nothing could be lent, and the host's tally grows only when both the
// object and the host exist.
template <class T>
T* LendShotObject(FireArrowLoaded kind, engine::Vector3 position, engine::Quaternion rotation,
                  PlayerSkillProcesser* host, Skill::Kind tallied) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    T* object = manager ? manager->LendOrInstantiate<T>(kind, position, rotation, nullptr) : nullptr;
    if (object && host) host->CountLent(tallied);
    return object;
}

}  // namespace

void PlayerSkillProcessFireArrow::Shot::GenrateFireArrowBullet(engine::Vector3 startPosition,
                                                               float shotAngle) {
    // Nothing is lent before RefreshShot has supplied the row, or while the battle is being
    // cleared, when new objects would work against the clearing.
    if (!bulletAttackParam || AttackSkillObject::IsBattleClearing()) return;
    PlayerSkillProcesser* tally = host.Get();
    auto* arrow = LendShotObject<AttackSkillFireArrowBullet>(
        isNormalEvolved ? FireArrowLoaded::AttackSkillEvolvedFireArrowBullet
                        : FireArrowLoaded::AttackSkillFireArrowBullet,
        startPosition, engine::Quaternion::Euler(0.0f, 0.0f, shotAngle), tally, kind);
    if (!arrow) return;
    // Locking self gives the arrow its own share of the Shot, so it can lay patches for as long as
    // it flies, even if the process has let go of it. When the host is gone the arrow still flies,
    // with attack power 0 and shield damage rate 1.
    arrow->Setup(playerId, bulletAttackParam, tally ? tally->GetPlayerAttackPower() : 0.0f,
                 tally ? tally->GetPlayerShieldDamageRate() : 1.0f, shotAngle, self.lock(),
                 damageRoadIntervalDistance);
    if (tally) PlayerSkillProcesser::CountHitsOf(*tally, kind, *arrow);
}

void PlayerSkillProcessFireArrow::Shot::GenerateFireRoadAttack(engine::Vector3 centerPosition) {
    if (!fireRoadAttackParam || AttackSkillObject::IsBattleClearing()) return;
    // The host is looked up for each patch, so a patch takes the owner's attack power at the
    // moment it is laid, not the one the arrow was launched with.
    PlayerSkillProcesser* tally = host.Get();
    auto* patch = LendShotObject<AttackSkillFireArrowFireRoad>(
        isNormalEvolved ? FireArrowLoaded::AttackSkillEvolvedFireArrowFireRoad
                        : FireArrowLoaded::AttackSkillFireArrowFireRoad,
        centerPosition, engine::Quaternion(0, 0, 0, 0), tally, kind);
    if (!patch) return;
    patch->Setup(playerId, fireRoadAttackParam, tally ? tally->GetPlayerAttackPower() : 0.0f,
                 tally ? tally->GetPlayerShieldDamageRate() : 1.0f, centerPosition);
    if (tally) PlayerSkillProcesser::CountHitsOf(*tally, kind, *patch);
}

PlayerSkillProcessFireArrow::FireRoadAttackExtraParam PlayerSkillProcessFireArrow::CreateExtraParam(
    const Skill::LevelParams& fireRoadLevelParams) {
    FireRoadAttackExtraParam param;
    // Without versatile params the interval keeps the default of FireRoadAttackExtraParam.
    if (const auto* versatile = fireRoadLevelParams.VersatileParams())
        param.DamageRoadIntervalDistance =
            versatile->RateOrZero(static_cast<int>(FireRoadAttackVersatileIndex::DamageRoadIntervalDistance));
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessFireArrow::TableEntry() {
    using Sub = SkillProcessTable::SubEffectPosition;
    const Sub bullet = {static_cast<int>(SubEffectIndex::Bullet), "Bullet"};
    // The interval is listed under the FireRoad sub-effect because CreateExtraParam reads it from
    // that row's own versatile params, not from the main row.
    const Sub fireRoad = {static_cast<int>(SubEffectIndex::FireRoad),
                          "FireRoad",
                          {{static_cast<int>(FireRoadAttackVersatileIndex::DamageRoadIntervalDistance),
                            "DamageRoadIntervalDistance", SkillProcessTable::Reader::Rate}}};
    return {"PlayerSkillProcessFireArrow",
            {{SkillDefs::Kind::FireArrow, {bullet, fireRoad}},
             {SkillDefs::Kind::EvolvedFireArrow, {bullet, fireRoad}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessFireArrow>();
            },
            {}};
}

void PlayerSkillProcessFireArrow::Start() {
    PlayerSkillProcessBase::Start();
    // The Shot keeps a weak reference to itself, from which it can hand out shared ownership
    // without keeping itself alive.
    shot_->self = shot_;
    shot_->host = skillProcesser;
    shot_->playerId = playerId;
    // Launched last, because the loop's charges carry the Shot filled in above.
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

// Copies the current level's data into the Shot. Arrows in flight share this Shot, so their later
// patches use the new FireRoad row, although their interval stays as it was at launch.
bool PlayerSkillProcessFireArrow::RefreshShot() {
    const Skill::LevelParams* bullet =
        levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndex::Bullet)) : nullptr;
    const Skill::LevelParams* fireRoad =
        levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndex::FireRoad)) : nullptr;
    // Both rows are checked before anything is written, so a failed refresh leaves the Shot
    // unchanged.
    if (!bullet || !fireRoad) return false;
    shot_->bulletAttackParam = bullet;
    shot_->fireRoadAttackParam = fireRoad;
    shot_->damageRoadIntervalDistance = CreateExtraParam(*fireRoad).DamageRoadIntervalDistance;
    shot_->isNormalEvolved = IsNormalEvolved();
    shot_->kind = MatchSkillKind();
    return true;
}

// Lends a charge in front of the owner and sets it up with the Shot. It returns null without an
// owner, without level params or when nothing could be lent, and the loop then skips its wait. The
// position follows the same formula as the charge's PlayerPositionTrackable, so the charge does
// not jump once it starts tracking.
AttackSkillFireArrowStartAttack* PlayerSkillProcessFireArrow::GenerateFireArrowStartAttack() {
    Player* owner = MyPlayer();
    if (!owner || !levelParams) return nullptr;
    const float angle = owner->GetLastMoveAngle();
    const float radians = angle * engine::Mathf::Deg2Rad;
    const float offset = levelParams->ForwardPositionOffset();
    const engine::Vector3 position =
        owner->GetCenterPosition() +
        engine::Vector3(std::cos(radians) * offset, std::sin(radians) * offset, 0.0f);
    auto* start = LendAttackObject<AttackSkillFireArrowStartAttack>(
        IsNormalEvolved() ? IngameManagerDefs::LoadedObjects::AttackSkillEvolvedFireArrowStart
                          : IngameManagerDefs::LoadedObjects::AttackSkillFireArrowStart,
        position);
    if (!start) return nullptr;
    // Comes before Setup, which takes the rotation from the transform if the charge finds no
    // owner.
    start->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    const PlayerSkillProcesser* host = SkillProcesser();
    start->Setup(playerId, levelParams, host ? host->GetPlayerAttackPower() : 0.0f,
                 host ? host->GetPlayerShieldDamageRate() : 1.0f, angle, shot_);
    CountHits(*start);
    return start;
}

engine::Task<void> PlayerSkillProcessFireArrow::AttackLoopAsync(engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        UpdateSkillLevelParams();
        // Missing sub-effects end the loop for good: the error is logged once and no later cycle
        // tries again.
        if (!RefreshShot()) {
            engine::Debug::LogError("[PlayerSkillProcessFireArrow] " + NameOf(MatchSkillKind()) + " level " +
                                    std::to_string(Level()) +
                                    " has not its Bullet and FireRoad sub-effects: the fire arrow stops");
            co_return;
        }
        // The row is held for the whole cycle, so the count and the waits below belong to the same
        // level.
        const Skill::LevelParams* params = levelParams;
        const int count = params->SkillNum();
        for (int i = 0; i < count; ++i) {
            if (AttackSkillFireArrowStartAttack* start = GenerateFireArrowStartAttack()) {
                // Charges do not overlap, as the next one waits until this one has vanished. The
                // start pointer is not used after the wait, since the object may by then be lent
                // to someone else.
                co_await AwaitDisappeared(start->WaitForDisappearedTask(cancel));
                // Checked before the sound, so that a cancelled process does not play a shot on
                // its way out.
                if (cancel.IsCancellationRequested()) co_return;
            }
            // The shoot sound follows the end of the charge, which is the moment its callback asks
            // for the arrow.
            if (const Player* owner = MyPlayer(); owner && owner->IsCurrentPlayer())
                if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                    audio->PlayOneShotInGamePlayerSound(IsNormalEvolved()
                                                            ? Sound::SubSkill_EvolvedFireArrow_Shoot
                                                            : Sound::SubSkill_FireArrow_Shoot);
            // Runs after the last charge too, so it adds to the cooldown. With a RepeatTime of 10
            // and a CoolTime of 60, 70 frames pass before the loop again waits for a possible
            // attack.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
