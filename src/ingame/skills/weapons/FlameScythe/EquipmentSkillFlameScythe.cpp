#include "ingame/skills/weapons/FlameScythe/EquipmentSkillFlameScythe.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"

namespace {

constexpr float kTargetFrameRate = 60.0f;

}  // namespace

void EquipmentSkillFlameScythe::Setup(int playerId, float attackPower, float shieldDamageRate,
                                      const ::Skill::LevelParams* param, ExtraParam extra, float angle) {
    engine::ObjectRef<EquipmentSkillFlameScythe> self(this);
    onExitDamageCollider = [self](engine::Collider2D& other) {
        if (EquipmentSkillFlameScythe* scythe = self.Get()) scythe->OnExitDamageColliderEnemy(other);
    };
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, angle, true, true, false, true,
        [](AttackSkillObject& object, EnemyObject& enemy) {
            static_cast<EquipmentSkillFlameScythe&>(object).OnHitEnemy(enemy);
        },
        nullptr, false);
    movePerFrame = param->SpeedRate() / kTargetFrameRate;
    extraParam = extra;
    touchingBosses.clear();
}

void EquipmentSkillFlameScythe::Reset() {
    AttackSkillCommonBase::Reset();
    extraParam = {};
    movePerFrame = 0.0f;
    touchingBosses.clear();
    onExitDamageCollider = nullptr;
}

void EquipmentSkillFlameScythe::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    FlyAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillFlameScythe::OnHitEnemy(EnemyObject& enemy) {
    if (!enemy.GetIsBossKind()) return;
    for (const auto& ref : touchingBosses)
        if (ref.Get() == &enemy) return;
    touchingBosses.emplace_back(&enemy);
}

void EquipmentSkillFlameScythe::OnExitDamageColliderEnemy(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Enemy")) return;
    const EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
    if (!enemy || !enemy->GetIsBossKind()) return;
    std::erase_if(touchingBosses, [enemy](const auto& ref) { return ref.Get() == enemy; });
}

bool EquipmentSkillFlameScythe::IsTouchingBoss() const {
    return std::any_of(touchingBosses.begin(), touchingBosses.end(),
                       [](const auto& ref) { return ref.Get() != nullptr; });
}

float EquipmentSkillFlameScythe::CurrentMovePerFrame() const {
    return IsTouchingBoss() ? extraParam.BossHittingSpeed / kTargetFrameRate : movePerFrame;
}

engine::Task<void> EquipmentSkillFlameScythe::FlyAsync(engine::CancellationToken cancel) {
    for (;;) {
        const engine::Vector3 direction = MathMisc::AngleToDirection(damageHitAngle);
        transform()->SetPosition(transform()->position() +
                                 direction * (GetActionDT() * CurrentMovePerFrame()));
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
