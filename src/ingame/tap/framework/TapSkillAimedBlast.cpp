/*
 * Reads an aimed blast's two distances from its row, names the same two positions for the
 * tap-skill table, and combines the skill's row with the blast's row into the values the sign aims
 * with.
 */
#include "ingame/tap/framework/TapSkillAimedBlast.h"

TapSkillAimedBlast::ExtraParam TapSkillAimedBlast::CreateExtraParam(const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        extra.LimitDistance = versatile->RateOrZero(static_cast<int>(VersatileIndex::LimitDistance));
        extra.NoSignDistance = versatile->RateOrZero(static_cast<int>(VersatileIndex::NoSignDistance));
    }
    return extra;
}

std::vector<TapSkillTable::VersatilePosition> TapSkillAimedBlast::VersatilePositions() {
    using Reader = TapSkillTable::Reader;
    // Goes through the same VersatileIndex as CreateExtraParam, so the table and the reader cannot
    // drift apart.
    return {{static_cast<int>(VersatileIndex::LimitDistance), "LimitDistance", Reader::Rate},
            {static_cast<int>(VersatileIndex::NoSignDistance), "NoSignDistance", Reader::Rate}};
}

TapSkillAimedCircleSign::AimValues TapSkillAimedBlast::SignAim(const Skill::LevelParams& levelParams,
                                                               const Skill::LevelParams* blast) {
    const float radius = blast ? blast->ScaleRate() * 0.5f : 0.0f;
    // The radius is passed twice, as margin and as circle size: a ScaleRate of 3 gives 1.5 for
    // both, so the circle's rim stops at the obstacle.
    return {levelParams.ForwardPositionOffset(), radius, CreateExtraParam(levelParams).LimitDistance, radius};
}
