#pragma once
// The first tutorial quest's fixed skills, and the player sounds it reserves for them.
#include <span>
#include <vector>

#include "audio/AudioKinds.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

struct InGameTutorialProcesser {
    static constexpr SkillDefs::Kind TutolialEquipmentSkill = SkillDefs::Kind::WaterCrossbow;
    static constexpr SkillDefs::Kind TutolialAttackSkills[] = {
        SkillDefs::Kind::Salamander, SkillDefs::Kind::ZenhouiKakusan, SkillDefs::Kind::Thunder,
        SkillDefs::Kind::Shotgun};

    // The sounds of the classes of the tutorial's skills and of the party's tap skills, with the
    // object classes those create: each sound once, in class order.
    using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;
    static std::vector<SoundKind> ReservedSounds(std::span<const SkillDefs::Kind> tapSkills);
};
