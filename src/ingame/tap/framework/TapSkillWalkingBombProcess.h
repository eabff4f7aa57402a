#pragma once
// The base of the walking bombs' processes (the decoy, the time-stop rabbit): the bomb starts
// ahead of the caster and walks to the point the sign aimed at, or without a sign NoSignDistance
// along the aim, short of the first wall by half the row's ScaleRate; its explosion is sub-effect
// 0. The process lives until the bomb is gone and ends at once when no bomb is lent.
//
// Hook: GenerateBomb lends and sets up the kind's bomb (null when none was lent).
#include <string_view>
#include <vector>

#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillWalkingBomb;

class TapSkillWalkingBombProcess : public TapSkillProcessBase {
  public:
    enum class SubEffectIndex : int { Explosion = 0 };
    // What a walking-bomb kind's line of the tap-skill table holds of its own.
    struct KindEntry {
        std::string_view processClass;
        SkillDefs::Kind kind;
        TapSkillTable::Factory factory;
        IngameManagerDefs::LoadedObjects sign;
        std::vector<TapSkillTable::VersatilePosition> versatile;
        std::string_view bombClass;
        IngameManagerDefs::LoadedObjects bomb;
        void (*registerBomb)(engine::ComponentRegistry& registry);
        AttackObjectTable::SetupFromRow setupBomb;
        IngameManagerDefs::LoadedObjects explosion;
    };

    // The kind's line: base set-up, the sign's point in the record, the bomb and its explosion.
    static TapSkillTable::Entry TableEntry(KindEntry kindEntry);
    // The explosion's row (sub-effect 0), or null.
    static const Skill::LevelParams* ExplosionParams(const Skill::LevelParams& levelParams);

  protected:
    // The bomb from startOffset ahead of the caster to its goal; ends the process when there is no
    // row or no bomb.
    void StartWalkingBomb(float startOffset, float noSignDistance);
    virtual TapSkillWalkingBomb* GenerateBomb(engine::Vector3 startPosition, engine::Vector3 goalPosition,
                                              AttackSkillObject::OnDisappeared onDisappeared) = 0;
};
