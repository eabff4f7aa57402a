/*
 * Steers one dragon from target to target with coroutines that share its velocity. Setup stores
 * the level parameters and the first target and must come before Play, because the tasks started
 * there read both. LifeAsync picks a target and hands it to ApproachAsync, which steers once per
 * physics step until a contact callback sets the shared reached flag or the target is lost. The
 * lifetime timer and, for the evolved form, the heading task run beside it under the same
 * cancellation token.
 */
#include "ingame/skills/kinds/LightningChain/AttackSkillLightningChain.h"

#include <algorithm>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/LightningChain/PlayerSkillProcessLightningChain.h"

namespace {

using Versatile = PlayerSkillProcessLightningChain::VarsatileIndex;

// At or below this distance the velocity is set to zero, which keeps ApproachAsync from dividing
// by a zero distance.
constexpr float kArrivedDistance = 0.00001f;

}  // namespace

// --- A target.

AttackSkillLightningChain::ChainTargetInfo::ChainTargetInfo(EnemyObject& enemy)
    : TargetEnemy(&enemy), chainPosition(enemy.GetCenterPosition()) {}

// A breakable is held by its id and looked up again at each update, so no pointer to it is kept
// between frames.
AttackSkillLightningChain::ChainTargetInfo::ChainTargetInfo(const IBreakableObject& breakable)
    : BreakableObjectUUID(breakable.GetObjectUUID()), chainPosition(breakable.GetWorldPosition()) {}

// Turns false once the enemy object is gone. Such a target then has neither enemy nor id, which
// ApproachAsync takes as lost.
bool AttackSkillLightningChain::ChainTargetInfo::ChainTargetIsEemy() const {
    return TargetEnemy.Get() != nullptr;
}

void AttackSkillLightningChain::ChainTargetInfo::UpdateChainPosition() {
    if (const EnemyObject* enemy = TargetEnemy.Get()) {
        // An enemy that is no longer a skill target keeps its last position.
        if (enemy->IsSkillTarget()) chainPosition = enemy->GetCenterPosition();
        return;
    }
    if (BreakableObjectUUID == 0) return;
    const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
    const IBreakableObject* breakable =
        breakables ? breakables->GetBreakableObject(BreakableObjectUUID) : nullptr;
    // Clearing the id of a breakable that can't be found is the signal by which ApproachAsync sees
    // the loss.
    if (breakable)
        chainPosition = breakable->GetWorldPosition();
    else
        BreakableObjectUUID = 0;
}

bool AttackSkillLightningChain::ChainTargetInfo::SameTarget(const ChainTargetInfo& other) const {
    if (const EnemyObject* enemy = TargetEnemy.Get()) return enemy == other.TargetEnemy.Get();
    return !other.TargetEnemy.Get() && BreakableObjectUUID == other.BreakableObjectUUID;
}

// --- The dragon.

void AttackSkillLightningChain::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                      float shieldDamageRate, bool destroyByWall, ChainTargetInfo firstTarget,
                                      OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, true);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
    firstChainTargetInfo = std::move(firstTarget);
}

void AttackSkillLightningChain::Reset() {
    AttackSkillObject::Reset();
    resumingVelocity = engine::Vector2();
    firstChainTargetInfo.reset();
    previousChainTargetInfo.reset();
    approached = ChainTargetInfo();
    reached = false;
    jumps = 0;
    SetVelocity(engine::Vector2());
}

bool AttackSkillLightningChain::IsEvolved() const {
    return levelParams && levelParams->SkillKind() == SkillDefs::Kind::EvolvedLightningChain;
}

void AttackSkillLightningChain::Play() {
    AttackSkillObject::Play();
    // The base Play can leave the object released, and then no task may start on it.
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    // One token for all the tasks, so a release of the dragon or the loss of its player stops them
    // together.
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    DisappearByFrameTime(lifeTime, cancel).Forget();
    if (IsEvolved()) UpdateHeaddingAsync(cancel).Forget();
    LifeAsync(cancel).Forget();
}

void AttackSkillLightningChain::PauseIn() {
    AttackSkillObject::PauseIn();
    // The velocity must be saved before it is zeroed. The straight flight after an approach never
    // sets it again, so without the saved value a dragon paused there would stay still until its
    // next approach.
    resumingVelocity = Velocity();
    SetVelocity(engine::Vector2());
}

void AttackSkillLightningChain::PauseOut() {
    AttackSkillObject::PauseOut();
    SetVelocity(resumingVelocity);
}

void AttackSkillLightningChain::SetVelocity(engine::Vector2 velocity) {
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(velocity);
}

engine::Vector2 AttackSkillLightningChain::Velocity() const {
    const engine::Rigidbody2D* body = rig.Get();
    return body ? body->velocity() : engine::Vector2();
}

engine::Task<void> AttackSkillLightningChain::LifeAsync(engine::CancellationToken cancel) {
    const auto* versatile = levelParams->VersatileParams();
    // Without versatile parameters ChainMax is 0, so the loop is skipped and the dragon disappears
    // at once.
    const int chainMax = versatile ? versatile->IntOrZero(static_cast<int>(Versatile::ChainMax)) : 0;
    const float hitStopSec =
        versatile ? versatile->RateOrZero(static_cast<int>(Versatile::HitStopSec)) : 0.0f;
    const float untrackingSec =
        versatile ? versatile->RateOrZero(static_cast<int>(Versatile::UntrackingSec)) : 0.0f;
    bool first = true;
    // Only reached targets count. With ChainMax 3, the run reached, lost, reached, reached takes
    // four approaches.
    while (jumps < chainMax) {
        std::optional<ChainTargetInfo> target = first ? firstChainTargetInfo : FindRandomChainTarget();
        first = false;
        if (!target) {
            // Forgetting the last target lets it be drawn again. When a single enemy remains, the
            // draw right after reaching it finds nothing, and the one on the next physics step may
            // return it.
            previousChainTargetInfo.reset();
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
            continue;
        }
        const bool arrived = co_await ApproachAsync(*target, cancel);
        // Nothing sets the velocity during this wait, so the dragon keeps the last one from the
        // approach, whether the target was reached or lost.
        co_await DelaySecondByActionDeltaTime(untrackingSec, cancel);
        if (!arrived) continue;
        SetVelocity(engine::Vector2());
        co_await DelaySecondByActionDeltaTime(hitStopSec, cancel);
        ++jumps;
    }
    Disappear();
}

engine::Task<bool> AttackSkillLightningChain::ApproachAsync(ChainTargetInfo target,
                                                            engine::CancellationToken cancel) {
    approached = target;
    // Also drops a contact noted after the previous approach ended, since the callbacks stay
    // installed between approaches.
    reached = false;
    // The callbacks capture nothing and compare against the approached member, so hits on other
    // enemies or breakables don't end the approach.
    onDamage = [](AttackSkillObject& self, EnemyObject& enemy) {
        auto& chain = static_cast<AttackSkillLightningChain&>(self);
        if (chain.approached.ChainTargetIsEemy() && chain.approached.TargetEnemy.Get() == &enemy)
            chain.reached = true;
    };
    onHitBreakableObject = [](AttackSkillObject& self, IBreakableObject& breakable) {
        auto& chain = static_cast<AttackSkillLightningChain&>(self);
        // The test for id 0 keeps a target whose enemy is gone from matching a breakable.
        if (!chain.approached.ChainTargetIsEemy() && chain.approached.BreakableObjectUUID != 0 &&
            breakable.GetObjectUUID() == chain.approached.BreakableObjectUUID)
            chain.reached = true;
    };
    bool lost = false;
    for (;;) {
        // Must run before the loss test below, because this is where the id of a broken object is
        // cleared.
        approached.UpdateChainPosition();
        const EnemyObject* enemy = approached.TargetEnemy.Get();
        if (enemy ? !enemy->IsSkillTarget() : approached.BreakableObjectUUID == 0) {
            lost = true;
            break;
        }
        const engine::Vector3 toTarget = approached.GetChainPosition() - transform()->position();
        const engine::Vector2 flat(toTarget.x, toTarget.y);
        const float distance = flat.magnitude();
        // The offset is scaled to the length SpeedRate: with offset (3, 4), distance 5 and
        // SpeedRate 10 the factor is 2 and the velocity (6, 8). A dragon right on its target
        // stands there until a contact is reported.
        SetVelocity(distance <= kArrivedDistance ? engine::Vector2()
                                                 : flat * (levelParams->SpeedRate() / distance));
        if (reached) break;
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        // Checked before the next loss test, so a target that dies or breaks from the dragon's own
        // hit counts as reached, not lost.
        if (reached) break;
    }
    // A lost target isn't remembered, so the one reached before it stays excluded from the next
    // draw.
    if (!lost) previousChainTargetInfo = approached;
    co_return !lost;
}

std::optional<AttackSkillLightningChain::ChainTargetInfo> AttackSkillLightningChain::FindRandomChainTarget()
    const {
    const ::Player* owner = Player();
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    if (!owner || !map) return std::nullopt;
    const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
    std::vector<std::uint16_t> ids;
    if (breakables) ids = breakables->GetBreakableObjectUUIDs(true);
    const EnemyObject* ignore = nullptr;
    if (previousChainTargetInfo) {
        if (previousChainTargetInfo->ChainTargetIsEemy())
            ignore = previousChainTargetInfo->TargetEnemy.Get();
        else
            std::erase(ids, previousChainTargetInfo->BreakableObjectUUID);
    }
    // The buffer is overwritten by each call, so its pointers are meant for this draw only.
    std::vector<EnemyObject*>& enemies = chainCandidates;
    enemies.clear();
    map->AppendAliveEnemies(owner->GetCenterPosition(), 0.0f, ignore, enemies);
    const int count = static_cast<int>(ids.size() + enemies.size());
    if (count == 0) return std::nullopt;
    // The index runs over the breakable ids first, then the enemies. With 2 ids and 3 enemies it
    // lies in 0 to 4, and index 3 picks enemies[1].
    const int index = engine::Random::Range(0, count);
    if (index < static_cast<int>(ids.size())) {
        // An id that no longer resolves gives no target, and LifeAsync tries again on the next
        // physics step.
        if (const IBreakableObject* breakable = breakables->GetBreakableObject(ids[index]))
            return ChainTargetInfo(*breakable);
        return std::nullopt;
    }
    return ChainTargetInfo(*enemies[index - ids.size()]);
}

engine::Task<void> AttackSkillLightningChain::UpdateHeaddingAsync(engine::CancellationToken cancel) {
    for (;;) {
        const engine::Vector2 velocity = Velocity();
        // A zero velocity has no direction, so a standing dragon keeps its last heading.
        if (velocity.magnitude() > 0.0f) {
            const bool isRight = velocity.x >= 0.0f;
            FlipParticle(isRight);
            const engine::Vector3 heading(velocity.x, velocity.y, 0.0f);
            // Rotating from the nearer horizontal axis keeps the sprite from turning upside down.
            // For velocity (-1, 1) it tilts 45 degrees from the left axis instead of 135 from the
            // right one.
            transform()->SetRotation(engine::Quaternion::FromToRotation(
                engine::Vector3(isRight ? 1.0f : -1.0f, 0.0f, 0.0f), heading));
            damageHitAngle = MathMisc::CalcAngle(heading);
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
    }
}

void AttackSkillLightningChain::FlipParticle(bool isRight) {
    if (engine::SpriteRenderer* sprite = dragonSprite.Get()) sprite->SetFlipX(isRight);
}
