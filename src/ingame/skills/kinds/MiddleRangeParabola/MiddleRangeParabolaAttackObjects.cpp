/*
 * Builds the two attack-object table entries of the parabola skill, one for the flying shell and
 * one for the area it leaves, each covering a normal and an evolved kind. An entry carries two
 * functions: the first registers the component and its template fields, the second sets up an
 * object from a player id, attack values and level params. The shell is set up from the row
 * itself, the area from a sub-effect inside that row.
 */
#include "ingame/skills/kinds/MiddleRangeParabola/MiddleRangeParabolaAttackObjects.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/MiddleRangeParabola/AttackSkillMiddleRangeParabola.h"
#include "ingame/skills/kinds/MiddleRangeParabola/PlayerSkillProcessMiddleRangeParabola.h"

std::vector<AttackObjectTable::Entry> MiddleRangeParabolaAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Reader = AttackObjectTable::Reader;
    using Shell = AttackSkillMiddleRangeParabola;
    // One index serves both the area's lookup and the name list at the end of its entry, so the
    // two cannot drift apart. The set-up function captures it by value because the entries outlive
    // this call.
    const int bomb = static_cast<int>(PlayerSkillProcessMiddleRangeParabola::SubEffectIndex::Bomb);
    return {
        // A shell of the sweep lands 3 units to the right of where it stands.
        {"AttackSkillMiddleRangeParabola",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillMiddleRangeParabola, SkillKind::MiddleRangeParabola},
          {Kind::AttackSkillEvolvedMiddleRangeParabola, SkillKind::EvolvedMiddleRangeParabola}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<Shell>(
                 "AttackSkillMiddleRangeParabola",
                 AttackSkillCommonBaseFields<Shell>().Field("imageObject", &Shell::imageObject));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The object's own place is the start, so it must be positioned before this runs.
             // Standing at (2, 1, 0), it gets the target (5, 1, 0), a flight length of 3.
             const engine::Vector3 start = object.transform()->position();
             static_cast<Shell&>(object).Setup(playerId, start, start + engine::Vector3(3.0f, 0.0f, 0.0f),
                                               &params, attackPower, shieldDamageRate);
         },
         {{static_cast<int>(Shell::VersatileIndex::ExplosionScale), "ExplosionScale", Reader::Rate}},
         {}},
        // An area of a peer's cast stands with the row's area.
        {"AttackSkillMiddleRangeParabolaAreaAttack",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillMiddleRangeParabolaAreaAttack, SkillKind::MiddleRangeParabola},
          {Kind::AttackSkillEvolvedMiddleRangeParabolaAreaAttack, SkillKind::EvolvedMiddleRangeParabola}},
         [](engine::ComponentRegistry& registry) {
             using Area = AttackSkillMiddleRangeParabolaAreaAttack;
             registry.Register<Area>("AttackSkillMiddleRangeParabolaAreaAttack",
                                     AttackSkillCommonBaseFields<Area>()
                                         .Field("animator", &Area::animator)
                                         .Field("hitCollider", &Area::hitCollider));
         },
         [bomb](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                const Skill::LevelParams& params) {
             // A row without this sub-effect leaves the area without a set-up, since the area has
             // no values of its own to fall back on.
             if (const Skill::LevelParams* area = PlayerSkillProcessBase::SubEffect(params, bomb))
                 static_cast<AttackSkillMiddleRangeParabolaAreaAttack&>(object).Setup(
                     playerId, area, attackPower, shieldDamageRate);
         },
         {},
         {{bomb, "Bomb"}}},
    };
}
