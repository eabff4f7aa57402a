#pragma once
// The developer scene "SkillArena" (korvo --headless --dev-scene SkillArena --frames 1800
// --screenshot FILE): sample character 1 on map 1 of quest 10002 with the skills of kArenaSkills
// (its weapon's FireWand at level 1 and Rock at level 5; the learnable list limited to Rock, as the
// tutorial does), its process host following them, in a ring of standing sample enemies that
// respawn when they die and give no experience. At frame 1735 the area clears: the log ends with
// one line per skill, "[SkillArena] FireWand 74: lent N, hits M", "[SkillArena] Rock 30: lent N,
// hits M", and "[SkillArena] Pools balanced" when every object lent is back in its pool three steps
// later; then the battle runs on, so the picture of the last frame shows the next rocks.
//
// --dev-arena-skills Kind:level,... (SetSkillArenaSkills) replaces Rock by the kinds named, at most
// four beside the weapon's FireWand (named, it takes the level given): each gets its tally line, in
// the order given after the weapon's (a shield's counts the damage it absorbed: "[SkillArena]
// MitigationShield 129: lent N, absorbed A", and with a shield among the kinds a monster of the ring
// stands on the player; with a whip or a breath among them the ring stands at 2.5, within their
// reach). A kind without a row at its level stops the start with an error. A resonance kind named
// joins the character's resonance list instead of its attack skills.
//
// --dev-arena-weapon ID (SetSkillArenaWeapon) makes equipment ID the slot's weapon instead of the
// fire wand: its skill stands first, owned at the level --dev-arena-skills names it with (1 when
// it is not named), and equipment that is no weapon stops the start with an error.
// --dev-arena-buffs ID,... (SetSkillArenaBuffs) gives the character these buff skills as its own
// before its skills start (an id without a row is skipped with a warning).
//
// "SpearArena" (the same run): a ring within the fire balls' reach with the sample weapon's ExSpear
// and Thunder, both at level 5; its log ends with "[SkillArena] ExSpear 32: lent N, hits M", "[SkillArena]
// Thunder 5: lent N, hits M" and "[SkillArena] Pools balanced".
//
// "LevelUpArena" (korvo --headless --dev-scene LevelUpArena --frames 2400 --input
// content/demo/level-up.txt --screenshot FILE): the ring around sample character 1 with its own
// skill lists and the sample weapon; its level-up processers start as a wave start does, and at
// frame 300 the team gains the experience of level 2. The user's selector panel opens on the top
// canvas with the action held: "[SkillArena] Selector opened for player 1 at frame N (action
// paused)"; the script taps its left button, and "[SkillArena] Player 1 took <kind> <value>
// (level L) at frame N" follows. At frame 2300 the area clears with the tally line of every attack
// skill the character holds and the pools' line.
//
// "TapSkillArena": the ring around sample character 1 and its partner with a tap skill
// (devtools/TapSkillArena.h).
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
class Scene;
}

// A skill an arena's character runs at a level; the weapon's is the one of the arena's weapon.
struct ArenaSkill {
    SkillDefs::Kind kind;
    int level;
    bool weapon;
};

// The skills of --dev-arena-skills: "Kind:level" entries separated by commas, each kind a member
// name of kinds.enums (None and Nothing excepted) named once at a level of 1 or more, at most four
// kinds beside the weapon's FireWand. The arena's list (the weapon first at level 1 unless named)
// on success and an empty text, else the text naming the first bad entry.
std::string ParseArenaSkills(std::string_view option, std::vector<ArenaSkill>& skills);
// The skills of the SkillArena builds that follow, in place of its own.
void SetSkillArenaSkills(std::vector<ArenaSkill> skills);
// The weapon (an equipment id) of the SkillArena builds that follow, in place of the fire wand.
void SetSkillArenaWeapon(int equipmentId);
// The buff skills of --dev-arena-buffs: ids (whole numbers of 1 or more) separated by commas,
// each named once. The ids on success and an empty text, else the text naming the first bad one.
std::string ParseArenaBuffs(std::string_view option, std::vector<int>& buffIds);
// The buff skills the SkillArena builds that follow give their character.
void SetSkillArenaBuffs(std::vector<int> buffIds);

void BuildSkillArena(engine::Scene& scene);
void BuildSpearArena(engine::Scene& scene);
void BuildLevelUpArena(engine::Scene& scene);
void BuildTapSkillArena(engine::Scene& scene);
