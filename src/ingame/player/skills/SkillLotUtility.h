#pragma once
// The lotteries of the level-up offers and the skill roulette. Draws come from the installed
// ISkillLotDraws, by default the engine's random numbers (device-local, seeded from the run's
// seed), never from the co-op generator. Stateless apart from working lists that hold only the
// last draw's intermediate values; draws must not interleave. Main thread.
#include <span>
#include <vector>

#include "core/singletons/Installed.h"
#include "ingame/player/skills/Skill.h"

class PlayerSkills;

class ISkillLotDraws {
  public:
    virtual ~ISkillLotDraws() = default;
    // An integer in [minInclusive, maxExclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [0, 1], both ends included.
    virtual float Range01() = 0;
};

template <>
struct engine::InstalledDefault<ISkillLotDraws> {
    static ISkillLotDraws* Get();
};

class SkillLotUtility {
  public:
    using Candidates = std::span<const Skill::Kind>;
    enum class LevelCategory { None = 0, Low = 1, Middle = 2, High = 3 };

    // Below 5 Low, 5 to 9 Middle, above 9 High: the bounds the slot lotteries use.
    static LevelCategory GetLevelCategory(int level);
    static int GetHitPercentForAttackSkillSlot(int level);
    // Range(0, 100) < hitPercent.
    static bool Lot(int hitPercent);

    // Slot 0: 30 % the player's own skills, then any growth-attack skill, then any candidate.
    static Skill::Kind LotForAttackSkillSlot(const PlayerSkills& playerSkills, int level,
                                             Candidates candidates);
    // Slot 1: from level 10 on, by chance level x 5 %, the support skill an owned attack skill needs
    // to evolve or the skills it completes; otherwise the common lot.
    static Skill::Kind LotForNeededEvolutionSkillSlot(const PlayerSkills& playerSkills, int level,
                                                      Candidates candidates);
    // Slots 2 on: up to level 4 a growth-attack skill first, then any candidate.
    static Skill::Kind LotForCommonSkillSlot(const PlayerSkills& playerSkills, int level,
                                             Candidates candidates);
    // An owned attack skill, or the evolution of one, that is a candidate.
    static Skill::Kind PickupPossessedAttackSkill(const PlayerSkills& playerSkills, Candidates candidates);
    // A candidate of a growth-attack type.
    static Skill::Kind PickupAnyAttackSkill(const PlayerSkills& playerSkills, Candidates candidates);
    // The winning index in a list that is not empty: an evolved form when there is one, else an
    // attack or a support entry by the skill manager's roulette attack-skill chance.
    // ArgumentException for an empty list.
    static int LotSkillForSkillRoulette(Candidates list);

  private:
    static ISkillLotDraws& Draws();
    static Skill::Kind Pick(Candidates list);
    // The kind itself when it is a candidate; otherwise, for a form that is not evolved, its
    // granted assist-evolved form or, when none is granted, its evolved form, if a candidate.
    static Skill::Kind OwnOrEvolutionCandidate(const PlayerSkills& playerSkills, Skill::Kind kind,
                                               Candidates candidates);

    static inline std::vector<Skill::Kind> workingSkillList;
    static inline std::vector<Skill::Kind> workingEvolvableSkillList;
    static inline std::vector<int> workingRouletteSkillIndexList;
};
