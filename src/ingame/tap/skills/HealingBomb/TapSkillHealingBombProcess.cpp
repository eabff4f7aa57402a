/*
 * Heals the caster at once and lobs a bomb that later opens a heal field. StartProcess does both
 * from the skill's own row and ends, while the bullet looks up the field's row through
 * ExplosionParams when it bursts. The table entry lists two loaded objects, bullet and field,
 * because each is lent separately during one cast.
 */
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombProcess.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBomb.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombBullet.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

// Shared by the bullet, the sign and the table entry, so all three read the same sub-effect.
// Callers have to handle null.
const Skill::LevelParams* TapSkillHealingBombProcess::ExplosionParams(const Skill::LevelParams& levelParams) {
    return SubEffect(levelParams, static_cast<int>(SubEffectIndex::Explosion));
}

TapSkillTable::Entry TapSkillHealingBombProcess::TableEntry() {
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillHealingBomb;
    return {
        "TapSkillHealingBombProcess",
        kind,
        &TapSkillTable::New<TapSkillHealingBombProcess>,
        Loaded::TapSkillHealingBombSign,
        TapSkillTable::SetupForm::BaseWithoutShield,
        TapSkillTable::RecordForm::CentreAngleAndSignPosition,
        TapSkillAimedBlast::VersatilePositions(),
        {{"TapSkillHealingBombBullet",
          {"TapSkillLobbedBomb", "TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject",
           "ActionObject"},
          {{Loaded::TapSkillHealingBombBullet, kind}},
          [](engine::ComponentRegistry& registry) {
              // Binds the template's image to the bullet; the quoted key has to match the template
              // data.
              registry.Register<TapSkillHealingBombBullet>(
                  "TapSkillHealingBombBullet", AttackSkillCommonBaseFields<TapSkillHealingBombBullet>().Field(
                                                   "imageObject", &TapSkillHealingBombBullet::imageObject));
          },
          [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
              // This setup passes zeros for the fixed damage and the three values after it, and
              // takes the server's present time as the start.
              static_cast<TapSkillHealingBombBullet&>(object).Setup(playerId, &params, 0, 0.0f, 0.0f, 0.0f,
                                                                    TapSkillAttackObject::ServerTimeStamp());
          },
          {},
          {}},
         // A row without its heal field gives a bomb that bursts harmlessly.
         {"TapSkillHealingBomb",
          {"TapSkillPlayerField", "AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
          {{Loaded::TapSkillHealingBomb, kind}},
          [](engine::ComponentRegistry& registry) {
              // The template's key differs from the member it fills, so renaming the member must
              // leave the string as it is.
              registry.Register<TapSkillHealingBomb>(
                  "TapSkillHealingBomb", AttackSkillObjectFields<TapSkillHealingBomb>().Field(
                                             "detectCollider", &TapSkillHealingBomb::fieldCollider));
          },
          [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
              // Falls back to the skill's own row when the sub-effect is absent, so Setup still
              // receives a row. In a real cast the bullet makes no field in that case.
              const Skill::LevelParams* field = ExplosionParams(params);
              static_cast<TapSkillHealingBomb&>(object).Setup(playerId, field ? field : &params,
                                                              object.transform()->position(), 0.0f,
                                                              TapSkillAttackObject::ServerTimeStamp());
          },
          {},
          {}}}};
}

void TapSkillHealingBombProcess::StartProcess() {
    // The guard also covers HealSkillOwnerPlayer, which reads the row without a test of its own.
    if (levelParams) {
        HealSkillOwnerPlayer();
        LobBomb(Loaded::TapSkillHealingBombBullet,
                TapSkillAimedBlast::CreateExtraParam(*levelParams).NoSignDistance, 0.0f);
        PlaySound(SoundKind::TapSkill_HealingBomb_ShootBom);
    }
    Disappear();
}

void TapSkillHealingBombProcess::HealSkillOwnerPlayer() {
    Player* caster = MyPlayer();
    // The caster is healed only on the device that runs it; on other devices the cast still goes
    // on to lob the bomb.
    if (!caster || !caster->IsLocalPlayer()) return;
    // The cast's fixed damage value is used as the fixed part of the heal, as it is for the field
    // later.
    const int heal = caster->CalcHealHpFromMaxHp(Player::HealType::TapSkill, caster->statuses.MaxHp,
                                                 levelParams->EffectiveRate(), fixedDamageValue, true);
    caster->HealHp(heal, playerId);
}
