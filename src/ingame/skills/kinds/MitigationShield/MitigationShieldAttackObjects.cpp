/*
 * Builds the attack-object table entries for mitigation shields, which tie loaded kinds to their
 * templates, fields and setup routines. The setup routines turn a level's parameters into a Setup
 * call by way of PlayerSkillProcessMitigationShield::SelectShieldParams, so they use the same
 * parameter sets as the process does for an own shield. Normal and evolved shields share one
 * entry, while the evolved shockwave and explosion share another, whose routine tells them apart
 * by the object's loaded kind.
 */
#include "ingame/skills/kinds/MitigationShield/MitigationShieldAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/MitigationShield/AttackSkillMitigationShieldCopyEffect.h"
#include "ingame/skills/kinds/MitigationShield/MitigationShield.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"

std::vector<AttackObjectTable::Entry> MitigationShieldAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using Reader = AttackObjectTable::Reader;
    using SkillKind = SkillDefs::Kind;
    using Process = PlayerSkillProcessMitigationShield;
    using Versatile = MitigationShield::VersatileIndex;
    using Evolved = Process::EvolvedSubEffectIndex;
    // The index enums are scoped and do not convert to int by themselves, so this generic lambda
    // casts either of them to a table position.
    const auto at = [](auto index) { return static_cast<int>(index); };
    return {
        {"MitigationShield",
         {"AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillMitigationShield, SkillKind::MitigationShield},
          {Kind::AttackSkillEvolvedMitigationShield, SkillKind::EvolvedMitigationShield}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<MitigationShield>(
                 "MitigationShield",
                 AttackSkillObjectFields<MitigationShield>()
                     .Field("playerContactCollider", &MitigationShield::playerContactCollider)
                     .Field("effectAnimator", &MitigationShield::effectAnimator));
         },
         // An own shield on the owner.
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // Passing false picks the level's own set, not the copied shield's. For the normal
             // kind the shockwave and explosion sets come back null and are handed to Setup that
             // way.
             const Process::ShieldParams selected = Process::SelectShieldParams(params, false);
             const ::Player* owner = AttackSkillObject::PlayerOf(playerId);
             // Without the player or the shield parameters the object is left as it is, with no
             // Setup call.
             if (!owner || !selected.shield) return;
             static_cast<MitigationShield&>(object).Setup(
                 playerId, owner->GetCenterPosition(), selected.shield,
                 Process::CalcStartDurability(owner->statuses.MaxHp, *selected.shield), false,
                 selected.damagedShockwave, selected.destroyExplosion, nullptr);
         },
         {{at(Versatile::IsDuplicable), "IsDuplicable", Reader::Int},
          {at(Versatile::YelowConditionRate), "YelowConditionRate", Reader::Rate},
          {at(Versatile::RedConditionRate), "RedConditionRate", Reader::Rate}},
         {}},
        AttackSkillMitigationShieldCopyEffect::TableEntry(),
        {"AttackSkillCommonStational",
         {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillEvolvedMitigationShieldDamagedShockwave, SkillKind::EvolvedMitigationShield},
          {Kind::AttackSkillEvolvedMitigationShieldDestoryExplosion, SkillKind::EvolvedMitigationShield}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The own-shield sets again, so the rows are sub-effects 0 and 1; a copied shield's
             // rows, 3 and 4, are not reached from here.
             const Process::ShieldParams selected = Process::SelectShieldParams(params, false);
             // One routine serves both kinds, so any kind other than the shockwave takes the
             // explosion row.
             const Skill::LevelParams* row =
                 object.LoadedObjects() == Kind::AttackSkillEvolvedMitigationShieldDamagedShockwave
                     ? selected.damagedShockwave
                     : selected.destroyExplosion;
             // The row is null when the level lacks the sub-effect, and also for parameters of the
             // normal kind, for which SelectShieldParams gives neither row.
             if (!row) return;
             static_cast<AttackSkillCommonStational&>(object).Setup(playerId, row, attackPower,
                                                                    shieldDamageRate, 0.0f, false, false,
                                                                    false, true, nullptr, nullptr, false);
         },
         {},
         {{at(Evolved::DamagedShockwave), "DamagedShockwave"},
          {at(Evolved::DestroyExplosion), "DestroyExplosion"}}},
    };
}
