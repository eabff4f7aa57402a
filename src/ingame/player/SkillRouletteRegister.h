#pragma once
// Picked skill roulettes, uid -> number of skills it grants, in the order first recorded: the
// team's register on the player manager and each player's own picks, which it publishes as its
// "sr" property (pairs of uid and number of skills; the uid's 32 bits stored in a signed integer).
#include <cstdint>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

class SkillRouletteRegister {
  public:
    static constexpr int SkillRouletteInfoCapacity = 32;
    // A roulette grants 1 to this many skills.
    static constexpr int MaxSkillsPerRoulette = 3;

    SkillRouletteRegister() { entries.reserve(SkillRouletteInfoCapacity); }

    // Records the pair and returns true when the uid is new; false, changing nothing, otherwise.
    bool AddSkillRouletteInfo(std::uint32_t uid, int numSkill);
    bool IsExistSkillRouletteInfo(std::uint32_t uid) const;
    // The first recorded uid not in `finished`, its number of skills in numSkill; 0 (numSkill 0)
    // when there is none.
    std::uint32_t GetUnprocessedSkillRouletteUid(const std::unordered_set<std::uint32_t>& finished,
                                                 int& numSkill) const;
    // The "sr" array of the recorded pairs.
    std::vector<std::int32_t> ToPropertyArray() const;
    // Adds every pair of a peer's "sr" array (known uids ignored). A malformed array (odd length,
    // a uid 0 or a number of skills outside 1 to MaxSkillsPerRoulette) is refused whole: false,
    // nothing added.
    bool AddFromPropertyArray(std::span<const std::int32_t> values);
    void Clear() { entries.clear(); }
    const std::vector<std::pair<std::uint32_t, int>>& Entries() const { return entries; }

  private:
    std::vector<std::pair<std::uint32_t, int>> entries;
};
