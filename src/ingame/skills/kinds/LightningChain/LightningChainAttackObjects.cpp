/*
 * Describes the dragon component to the attack-object table: which kinds use it, which template
 * fields it has, and how to set it up from a cast's plain values. Both forms share one component,
 * which tells them apart by the skill kind in its level parameters.
 */
#include "ingame/skills/kinds/LightningChain/LightningChainAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/LightningChain/AttackSkillLightningChain.h"
#include "ingame/skills/kinds/LightningChain/PlayerSkillProcessLightningChain.h"

std::vector<AttackObjectTable::Entry> LightningChainAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Reader = AttackObjectTable::Reader;
    using Versatile = PlayerSkillProcessLightningChain::VarsatileIndex;
    // The readers match how LifeAsync fetches the values: ChainMax as an integer, both times as
    // rates. A change there has to be made here too.
    return {
        // A dragon of a peer's cast has no first target: it loses it at once and draws the next at random.
        {"AttackSkillLightningChain",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillLightningChain, SkillKind::LightningChain},
          {Kind::AttackSkillEvolvedLightningChain, SkillKind::EvolvedLightningChain}},
         [](engine::ComponentRegistry& registry) {
             // Adds the body and the sprite to the fields shared by attack objects.
             registry.Register<AttackSkillLightningChain>(
                 "AttackSkillLightningChain",
                 AttackSkillObjectFields<AttackSkillLightningChain>()
                     .Field("rig", &AttackSkillLightningChain::rig)
                     .Field("dragonSprite", &AttackSkillLightningChain::dragonSprite));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The approach to the empty target ends before any velocity is set, so the dragon
             // waits out UntrackingSec where it stands before the first random draw.
             static_cast<AttackSkillLightningChain&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate, false,
                 AttackSkillLightningChain::ChainTargetInfo(), nullptr);
         },
         {{static_cast<int>(Versatile::ChainMax), "ChainMax", Reader::Int},
          {static_cast<int>(Versatile::HitStopSec), "HitStopSec", Reader::Rate},
          {static_cast<int>(Versatile::UntrackingSec), "UntrackingSec", Reader::Rate}},
         {}},
    };
}
