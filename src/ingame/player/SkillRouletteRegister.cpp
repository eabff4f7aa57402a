/*
 * Keeps the picks in a vector, so the order of recording survives, and converts them to and from a
 * flat int array. AddFromPropertyArray adds through AddSkillRouletteInfo, so its duplicate test
 * also covers the pairs of a peer.
 */
#include "ingame/player/SkillRouletteRegister.h"

#include <algorithm>

bool SkillRouletteRegister::AddSkillRouletteInfo(std::uint32_t uid, int numSkill) {
    if (IsExistSkillRouletteInfo(uid)) return false;
    entries.emplace_back(uid, numSkill);
    return true;
}

bool SkillRouletteRegister::IsExistSkillRouletteInfo(std::uint32_t uid) const {
    return std::any_of(entries.begin(), entries.end(),
                       [uid](const auto& entry) { return entry.first == uid; });
}

std::uint32_t SkillRouletteRegister::GetUnprocessedSkillRouletteUid(
    const std::unordered_set<std::uint32_t>& finished, int& numSkill) const {
    for (const auto& [uid, skills] : entries) {
        if (finished.count(uid) > 0) continue;
        numSkill = skills;
        return uid;
    }
    numSkill = 0;
    return 0;
}

std::vector<std::int32_t> SkillRouletteRegister::ToPropertyArray() const {
    std::vector<std::int32_t> values;
    values.reserve(entries.size() * 2);
    for (const auto& [uid, skills] : entries) {
        // The cast keeps the 32 bits: uid 4294967295 travels as -1 and is cast back to the same
        // uid.
        values.push_back(static_cast<std::int32_t>(uid));
        values.push_back(skills);
    }
    return values;
}

bool SkillRouletteRegister::AddFromPropertyArray(std::span<const std::int32_t> values) {
    if (values.size() % 2 != 0) return false;
    // The whole array is checked before anything is added. For 7, 2, 9, 4 the last number is above
    // 3, so uid 7 is not recorded either.
    for (std::size_t i = 0; i < values.size(); i += 2)
        if (values[i] == 0 || values[i + 1] < 1 || values[i + 1] > MaxSkillsPerRoulette) return false;
    for (std::size_t i = 0; i < values.size(); i += 2)
        AddSkillRouletteInfo(static_cast<std::uint32_t>(values[i]), values[i + 1]);
    return true;
}
