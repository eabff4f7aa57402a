// The shared trigger handling of the attack objects.
#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyBulletErasable.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

namespace {

// Decides what a contact does by the tag of the object touched: a wall can end the attack, an
// enemy takes damage, an enemy bullet can be erased and a breakable object is broken.
// OnTriggerCommon makes that choice, and SetupAsDamageHit lets an extra collider feed the same
// handler. Enemy hits update the attack's hit and penetration counters, so one contact changes how
// the next is treated.
IEnemyBulletErasable* FindErasable(engine::GameObject& object) {
    if (auto* erasable = object.GetComponent<IEnemyBulletErasable>()) return erasable;
    if (auto* erasable = object.GetComponentInParent<IEnemyBulletErasable>()) return erasable;
    return object.GetComponentInChildren<IEnemyBulletErasable>();
}

}  // namespace

bool AttackSkillObject::DisapearByWallHit(engine::Collider2D& collider, AttackSkillObject& self) {
    if (!self.canDestroyByWall || !collider.gameObject()->CompareTag("Wall")) return false;
    self.Disappear();
    return true;
}

void AttackSkillObject::OnTriggerCommon(engine::Collider2D& collider, AttackSkillObject& self) {
    if (self.IsPause()) return;
    engine::GameObject& other = *collider.gameObject();
    if (other.CompareTag("Wall")) {
        if (self.onHitWall) self.onHitWall(self);
        if (DisapearByWallHit(collider, self)) return;
    }
    if (other.CompareTag("Enemy")) {
        // With a limit, an attack whose allowance is used up ignores further enemies, including
        // contacts that arrive after the last hit has ended the use.
        if (!self.isNoLimitPenetration && self.penetrationCount < 1) return;
        EnemyObject* enemy = other.GetComponent<EnemyObject>();
        if (!enemy || !enemy->IsPossibleDamage(self.attackUid)) return;
        // Counted before RequiresKnockback reads it, so a knockback limit of 3 asks for knockback
        // on hits 3, 6 and 9.
        ++self.totalHitCount;
        if (self.landedDamageRate) enemy->landedDamageRateOnBlowUp = *self.landedDamageRate;
        DamageToEnemy(self, *enemy, self.RequiresKnockback());
        if (self.onDamage) self.onDamage(self, *enemy);
        PlayerSkillProcesser::CountHitOf(self);
        if (!self.isNoLimitPenetration) {
            // With a count of 2 the first enemy leaves 1; the second ends the use and leaves 0,
            // which the check above then rejects.
            if (self.penetrationCount <= 1) self.Disappear();
            --self.penetrationCount;
        }
        return;
    }
    if (other.CompareTag("EnemyBullet")) {
        if (self.eraseEnemyBulletSetting < 1) return;
        IEnemyBulletErasable* bullet = FindErasable(other);
        if (bullet && bullet->EraseEnemyBulletSetting() == self.eraseEnemyBulletSetting)
            bullet->EraseBullet();
        return;
    }
    if (other.CompareTag("BreakableObject")) {
        const ::Player* owner = self.Player();
        // Breaking is left to the device whose local player owns the attack; an owner already gone
        // breaks nothing.
        if (!owner || !owner->IsLocalPlayer()) return;
        BreakableObject* breakable = other.GetComponent<BreakableObject>();
        if (!breakable) return;
        if (self.onHitBreakableObject) self.onHitBreakableObject(self, *breakable);
        breakable->BreakObject(owner->PlayerId);
    }
}

void AttackSkillObject::DamageToEnemy(AttackSkillObject& self, EnemyObject& enemy, bool requireKnockback) {
    enemy.Damage(*self.levelParams, self.damage, self.shieldDamage, self.CalcDamageHitAngle(enemy),
                 self.attackInstanceUid, self.attackUid, requireKnockback, self.GetDamageCauserPosition(),
                 self.overrideDamageType);
}

void AttackSkillObject::AddInGameBuffToEnemy(AttackSkillObject& self, EnemyObject& enemy) {
    enemy.AddInGameBuff(self.PlayerId, self.element, self.inGameBuffId, self.levelParams);
}

void AttackSkillObject::SetupAsDamageHit(AttackSkillObject& attack, CommonAdditionalCollider& damageCollider,
                                         HitCallback onHitExit) {
    // Looked up again at each contact, so the collider may still report after the attack object is
    // gone.
    engine::ObjectRef<AttackSkillObject> target(&attack);
    auto hit = [target](engine::Collider2D& other) {
        if (AttackSkillObject* self = target.Get()) OnTriggerCommon(other, *self);
    };
    damageCollider.Setup(hit, hit, std::move(onHitExit));
}
