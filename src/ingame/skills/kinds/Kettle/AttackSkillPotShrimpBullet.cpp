/*
 * Drives a bullet by physics: the body travels by its own velocity, and the code restores that
 * velocity every fixed step and decides when the flight ends. Setup builds the keeper from the
 * body and the map current at that moment, Play launches it and starts the lifetime, and
 * FixedUpdate feeds the keeper and then tests the tile under the body. Setup has to run before
 * Play, which takes the angle and speed stored there.
 */
#include "ingame/skills/kinds/Kettle/AttackSkillPotShrimpBullet.h"

#include "engine/object/Transform.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"

const MapAnalyzer* AttackSkillPotShrimpBullet::CurrentMapAnalyzer() {
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    return map ? map->GetMapAnalyzer() : nullptr;
}

void AttackSkillPotShrimpBullet::Setup(int playerId, const ::Skill::LevelParams* levelParams,
                                       float playerAttackPower, float playerShieldDamageRate, float angle,
                                       bool destroyByWall, OnDisappeared disappeared) {
    SetupSkill(playerId, playerAttackPower, playerShieldDamageRate, levelParams, false);
    SetOnTriggerSetting(destroyByWall, false);
    damageHitAngle = angle;
    param = levelParams;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, levelParams->SkillKind());
    onDisappeared = std::move(disappeared);
    velocityKeeper.reset();
    // Without a body there is no keeper, and then both the launch in Play and the whole of
    // FixedUpdate are skipped.
    if (engine::Rigidbody2D* body = rig.Get()) {
        const MapAnalyzer* walkable = CurrentMapAnalyzer();
        // The callback holds an object reference instead of a raw this, so a late call finds null
        // once the bullet is gone.
        engine::ObjectRef<AttackSkillPotShrimpBullet> self(this);
        velocityKeeper = std::make_unique<VelocityKeeper>(
            *body, scale, walkable != nullptr,
            [self] {
                if (AttackSkillPotShrimpBullet* bullet = self.Get()) bullet->Disappear();
            },
            walkable);
    }
}

void AttackSkillPotShrimpBullet::Reset() {
    AttackSkillObject::Reset();
    param = nullptr;
    velocityKeeper.reset();
    mapAnalyzer = nullptr;
}

void AttackSkillPotShrimpBullet::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    // Multiplies the size the object already has: a local scale of 2 with a scale of 1.5 gives 3.
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    if (velocityKeeper) velocityKeeper->ApplyVelocity(damageHitAngle, param->SpeedRate());
    mapAnalyzer = CurrentMapAnalyzer();
}

void AttackSkillPotShrimpBullet::FixedUpdate() {
    if (IsReleased() || !velocityKeeper) return;
    velocityKeeper->KeepVelocity(GetActionDT());
    const engine::Rigidbody2D* body = rig.Get();
    // The keeper has already run for this step; without a map, only the tile test is dropped.
    if (!body || !mapAnalyzer) return;
    const engine::Vector2 at = body->position();
    if (!mapAnalyzer->IsWalkablePosition(engine::Vector3(at.x, at.y, 0.0f), MapAnalyzer::WallKind::WallOnly))
        Disappear();
}

void AttackSkillPotShrimpBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) OnTriggerCommon(*collision.collider, *this);
}
