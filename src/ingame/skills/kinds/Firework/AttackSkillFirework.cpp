/*
 * Runs the two firework chains, in which a set object lends a rocket and the rocket lends a burst,
 * or in the evolved form a burst that lends two more. Each Setup takes one sub-effect's numbers
 * and, where a later link needs it, the whole list of sub-effects. Play then starts the lifetime,
 * while the waits that trigger the next link start in Setup. A link hands over its position, hit
 * tally, attack power and shield damage rate while it is still alive, so lending comes before
 * Disappear. IsReleased is the shared guard that keeps a link from acting again after it has
 * ended.
 */
#include "ingame/skills/kinds/Firework/AttackSkillFirework.h"

#include "audio/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/Firework/PlayerSkillProcessFirework.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Sub = PlayerSkillProcessFirework::SubEffectIndex;

// The next link of a chain, lent at the position while the quest is in Gaming; its hits count for
// the chain's skill.
template <class T>
T* LendLink(const AttackSkillObject& from, Loaded kind) {
    // The state is checked at every link, so a chain under way when the quest leaves Gaming stops
    // at its next lend; callers take null as no next link.
    const GameManager* game = GameManager::Instance();
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!game || game->battleContext.currentStateEventId.Value() != QuestStateEventId::Gaming || !manager)
        return nullptr;
    // The position is read from the lending object at this moment, so a moving rocket leaves its
    // burst where it ended, and the evolved bursts stack on that same point.
    T* link = manager->LendOrInstantiate<T>(kind, from.transform()->position(), engine::Quaternion::identity,
                                            nullptr);
    // Without this the link's hits would not be counted with those of the object that lent it, and
    // the links after it would pass on the wrong tally too.
    if (link) link->hitTally = from.hitTally;
    return link;
}

// Gives null for a null list or an index past its end: with two entries, index 1 gives the second
// and index 2 gives null. The result points into the list itself, so the list must outlive the
// links that use it.
const Skill::LevelParams* SubOf(const FireworkSubParams* subParams, Sub index) {
    const auto at = static_cast<std::size_t>(index);
    return subParams && at < subParams->size() ? &(*subParams)[at] : nullptr;
}

void PlayOwnerSound(const AttackSkillObject& self, Sound kind) {
    const ::Player* owner = self.Player();
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGamePlayerSound(kind);
}

void ScaleAndShow(AttackSkillObject& self) {
    self.transform()->SetLocalScale(self.transform()->localScale() * self.scale);
    self.UpdateRenderersVisibility();
}

bool IsWall(const engine::Collider2D& other) {
    return other.gameObject()->CompareTag("Wall");
}

}  // namespace

// --- The set fireworks.

void AttackSkillFirework::Setup(int playerId, const ::Skill::LevelParams* levelParam, float attackPower,
                                float shieldDamageRate, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, levelParam, false);
    SetOnTriggerSetting(true, false);
    onDisappeared = std::move(disappeared);
    // Kept because the rocket's numbers are looked up only when this object disappears.
    param = levelParam;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, levelParam->SkillKind());
}

// With param cleared, SetBullet does nothing until the next Setup, so a reused object cannot
// launch from an earlier row.
void AttackSkillFirework::Reset() {
    AttackSkillObject::Reset();
    param = nullptr;
}

void AttackSkillFirework::Play() {
    AttackSkillObject::Play();
    // The base Play may already have ended the object; starting a lifetime or a sound after that
    // would act on a released one.
    if (IsReleased()) return;
    ScaleAndShow(*this);
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    PlayOwnerSound(*this, Sound::SubSkill_Firework_Set);
}

void AttackSkillFirework::Disappear() {
    // The rocket has to be lent before the base call, while the position, tally and param still
    // belong to this use. The check keeps a second Disappear on a released object from launching a
    // second rocket.
    if (!IsReleased()) SetBullet();
    AttackSkillObject::Disappear();
}

void AttackSkillFirework::SetBullet() {
    if (!param) return;
    const Skill::LevelParams* bullet = SubOf(param->SubEffectParams(), Sub::Bullet);
    if (!bullet) return;
    // The rocket gets the Bullet row for its own numbers and the whole list beside it, since it
    // later has to find the Bomb row there.
    if (auto* rocket = LendLink<AttackSkillFireworkBullet>(*this, Loaded::AttackSkillFireworkBullet))
        rocket->Setup(PlayerId, bullet, param->SubEffectParams(), playerAttackPower, playerShieldDamageRate,
                      false);
}

void AttackSkillEvolvedFirework::Setup(int playerId, const ::Skill::LevelParams* levelParam,
                                       float attackPower, float shieldDamageRate, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, levelParam, false);
    SetOnTriggerSetting(false, false);
    onDisappeared = std::move(disappeared);
    param = levelParam;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, levelParam->SkillKind());
    // Must be set before the wait below starts, because the coroutine looks up the Bullet row
    // through this member once the wait is over.
    subParams = levelParam->SubEffectParams();
    const Skill::LevelParams* bullet = SubOf(subParams, Sub::Bullet);
    // Without a Bullet row the wait is 0 frames, and the coroutine then finds no row and lends
    // nothing. The token ties the wait to this object's release and to its owner.
    SetBullet(bullet ? PlayerSkillProcessFirework::LaunchFrames(*bullet) : 0.0f,
              CancelByReleaseSelfOrDestroyPlayerToken())
        .Forget();
}

void AttackSkillEvolvedFirework::Reset() {
    AttackSkillObject::Reset();
    param = nullptr;
    subParams = nullptr;
}

void AttackSkillEvolvedFirework::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    ScaleAndShow(*this);
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    PlayOwnerSound(*this, Sound::SubSkill_EvolvedFirework_Set);
}

// Unlike the normal form, launching is separate from disappearing: the set object can stay for the
// rest of its lifetime after the rocket has left.
engine::Task<void> AttackSkillEvolvedFirework::SetBullet(float launchTime, engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(launchTime, cancel);
    const Skill::LevelParams* bullet = SubOf(subParams, Sub::Bullet);
    if (!bullet) co_return;
    if (auto* rocket =
            LendLink<AttackSkillEvolvedFireworkBullet>(*this, Loaded::AttackSkillEvolvedFireworkBullet))
        rocket->Setup(PlayerId, bullet, subParams, playerAttackPower, playerShieldDamageRate, false);
}

// --- The rockets.

void AttackSkillFireworkBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                      const FireworkSubParams* rootSub, float attackPower,
                                      float shieldDamageRate, bool destroyByWall) {
    // The callback bursts the rocket when it damages an enemy. Its cast holds because it is given
    // only to objects of this class.
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, 0.0f, destroyByWall, false, false, true,
        [](AttackSkillObject& self, EnemyObject&) {
            static_cast<AttackSkillFireworkBullet&>(self).SetBombAndDisapearSelf();
        },
        nullptr, false);
    // SpeedRate is per second and is converted once here; FixedUpdate scales the result by the
    // action time of each step.
    movePerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(param->SpeedRate());
    rootSubParams = rootSub;
    // Before the plain lifetime of the same length, which Play starts.
    SetBombAsync(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillFireworkBullet::Reset() {
    AttackSkillCommonBase::Reset();
    targetPosAngle = 0.0f;
    movePerFrame = 0.0f;
    rootSubParams = nullptr;
}

void AttackSkillFireworkBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // A further factor on top of the base Play's own scaling: a scale of 1.5 ends as 1.5 * 1.5 =
    // 2.25.
    transform()->SetLocalScale(transform()->localScale() * scale);
    SetAlphaRederers();
    // Needs the lent position to be in place, since the aim is taken from there and not corrected
    // in flight.
    ApplyVelocity();
    PlayOwnerSound(*this, Sound::SubSkill_Firework_Shoot);
}

void AttackSkillFireworkBullet::ApplyVelocity() {
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    // Without a map the angle stays as it was, 0 after a Reset; the default angle applies only
    // when there is a map but no enemy found.
    if (!map) return;
    const engine::Vector3 from = transform()->position();
    const EnemyObject* nearest = map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        false, from, 0.0f, false);
    targetPosAngle = nearest ? MathMisc::CalcAngle(from, nearest->GetCenterPosition()) : defaultBulletAngle;
}

void AttackSkillFireworkBullet::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    // The step shrinks with the action time: at 0.2 per frame, an action time of 0.5 moves the
    // rocket by 0.1 along its angle.
    const engine::Vector3 step = MathMisc::AngleToDirection(targetPosAngle) * (GetActionDT() * movePerFrame);
    transform()->SetPosition(transform()->position() + step);
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, targetPosAngle));
}

void AttackSkillFireworkBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    AttackSkillCommonBase::OnTriggerEnter2D(other);
    // The base call may already have burst the rocket on an enemy, hence the second look at
    // IsReleased. Walls are handled here because the callers pass destroyByWall as false.
    if (!IsReleased() && IsWall(other)) SetBombAndDisapearSelf();
}

// Reached from a damaged enemy, a wall or the timer, whichever comes first; the guard turns the
// later ones into no-ops. The sound plays even when no burst can be lent.
void AttackSkillFireworkBullet::SetBombAndDisapearSelf() {
    if (IsReleased()) return;
    PlayOwnerSound(*this, Sound::SubSkill_Firework_Explosion);
    if (const Skill::LevelParams* bomb = SubOf(rootSubParams, Sub::Bomb))
        if (auto* burst = LendLink<AttackSkillFireworkBulletHit>(*this, Loaded::AttackSkillFireworkBulletHit))
            burst->Setup(PlayerId, bomb, playerAttackPower, playerShieldDamageRate, false, nullptr);
    // Last, because the burst above copies this rocket's position, tally and powers.
    Disappear();
}

engine::Task<void> AttackSkillFireworkBullet::SetBombAsync(float launchTime,
                                                           engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(launchTime, cancel);
    SetBombAndDisapearSelf();
}

void AttackSkillEvolvedFireworkBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                             const FireworkSubParams* sub, float attackPower,
                                             float shieldDamageRate, bool destroyByWall) {
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, 0.0f, destroyByWall, false, false, true,
        [](AttackSkillObject& self, EnemyObject&) {
            static_cast<AttackSkillEvolvedFireworkBullet&>(self).SetBombAndDisapearSelf();
        },
        nullptr, false);
    movePerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(param->SpeedRate());
    subParams = sub;
    // The fuse is the row's launch time, not the lifetime. With a launch time of 60 frames and a
    // lifetime of 40, the rocket goes at 40 through the plain Disappear, without a burst.
    SetBombAsync(PlayerSkillProcessFirework::LaunchFrames(*param), CancelByReleaseSelfOrDestroyPlayerToken())
        .Forget();
}

void AttackSkillEvolvedFireworkBullet::Reset() {
    AttackSkillCommonBase::Reset();
    subParams = nullptr;
    movePerFrame = 0.0f;
}

// Adds no second scaling and no aiming, unlike the normal rocket.
void AttackSkillEvolvedFireworkBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    PlayOwnerSound(*this, Sound::SubSkill_EvolvedFirework_Shoot);
}

void AttackSkillEvolvedFireworkBullet::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    // Only y changes, so the rocket keeps the column in which it was lent.
    transform()->SetPosition(transform()->position() +
                             engine::Vector3(0.0f, GetActionDT() * movePerFrame, 0.0f));
}

void AttackSkillEvolvedFireworkBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    AttackSkillCommonBase::OnTriggerEnter2D(other);
    if (!IsReleased() && IsWall(other)) SetBombAndDisapearSelf();
}

void AttackSkillEvolvedFireworkBullet::SetBombAndDisapearSelf() {
    if (IsReleased()) return;
    PlayOwnerSound(*this, Sound::SubSkill_EvolvedFirework_Explosion);
    // FireLarge starts the burst chain, and the list goes along because that burst has to find
    // FireMiddle in it.
    if (const Skill::LevelParams* fire = SubOf(subParams, Sub::FireLarge))
        if (auto* burst =
                LendLink<AttackSkillEvolvedFireworkHit1>(*this, Loaded::AttackSkillEvolvedFireworkHit1))
            burst->Setup(PlayerId, fire, subParams, playerAttackPower, playerShieldDamageRate, false);
    Disappear();
}

engine::Task<void> AttackSkillEvolvedFireworkBullet::SetBombAsync(float launchTime,
                                                                  engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(launchTime, cancel);
    SetBombAndDisapearSelf();
}

// --- The bursts.

void FireworkBurst::SetupBurst(int playerId, const ::Skill::LevelParams* param, float attackPower,
                               float shieldDamageRate, bool destroyByWall) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    // The wall flag is passed through from the caller; the lends in this chain give false.
    SetOnTriggerSetting(destroyByWall, false);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
}

void FireworkBurst::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    ScaleAndShow(*this);
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillFireworkBulletHit::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                         float shieldDamageRate, bool destroyByWall, OnDisappeared) {
    SetupBurst(playerId, param, attackPower, shieldDamageRate, destroyByWall);
}

void FireworkChainBurst::Setup(int playerId, const ::Skill::LevelParams* param, const FireworkSubParams* sub,
                               float attackPower, float shieldDamageRate, bool destroyByWall) {
    SetupBurst(playerId, param, attackPower, shieldDamageRate, destroyByWall);
    // Set before CreateFirework starts, since LendNext reads it after the wait.
    subParams = sub;
    // The wait comes from this burst's own row. With a launch time of 20 frames and a lifetime of
    // 30, both bursts hit together for 10 frames; a lifetime of 10 would end this one before it
    // lends.
    CreateFirework(PlayerSkillProcessFirework::LaunchFrames(*param),
                   CancelByReleaseSelfOrDestroyPlayerToken())
        .Forget();
}

void FireworkChainBurst::Reset() {
    AttackSkillObject::Reset();
    subParams = nullptr;
}

// Holds the timing for both chain bursts; the derived class decides only which row and which
// object come next.
engine::Task<void> FireworkChainBurst::CreateFirework(float launchTime, engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(launchTime, cancel);
    LendNext();
}

// The next burst is itself a chain link, so it receives the list again.
void AttackSkillEvolvedFireworkHit1::LendNext() {
    if (const Skill::LevelParams* fire = SubOf(subParams, Sub::FireMiddle))
        if (auto* next =
                LendLink<AttackSkillEvolvedFireworkHit2>(*this, Loaded::AttackSkillEvolvedFireworkHit2))
            next->Setup(PlayerId, fire, subParams, playerAttackPower, playerShieldDamageRate, false);
}

// The chain ends with the next burst, which is therefore given its row but no list.
void AttackSkillEvolvedFireworkHit2::LendNext() {
    if (const Skill::LevelParams* fire = SubOf(subParams, Sub::FireSmall))
        if (auto* next =
                LendLink<AttackSkillEvolvedFireworkHit3>(*this, Loaded::AttackSkillEvolvedFireworkHit3))
            next->Setup(PlayerId, fire, playerAttackPower, playerShieldDamageRate, false);
}

void AttackSkillEvolvedFireworkHit3::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                           float shieldDamageRate, bool destroyByWall) {
    SetupBurst(playerId, param, attackPower, shieldDamageRate, destroyByWall);
}
