/*
 * Answers questions about assist characters by scanning the table rows passed in: which voices are
 * unlocked, which materials a level-up step takes, and what HP or attack a level gives. Nothing is
 * cached, so each call reads the lists afresh. Results that are row pointers refer to the caller's
 * lists and hold only while those rows stay in place.
 */
#include "masterdata/tables/AssistCharacterTables.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "masterdata/MasterIndex.h"

namespace KorvoMasterData {

namespace {

using Status = MasterAssistCharacterLevelStatus;

// Member pointers let HP and attack share one calculation. Take rows of one type at level 10 (gain
// 100, offset 20) and level 20 (gain 50, offset 20). Level 10 gives 0 + 100 + 20 = 120; level 15
// gives 5 * 5 + 100 + 20 = 145; level 20 gives 100 + 50 + 20 = 170; level 21 gives 0.
int CurveValue(const MasterList<Status>& statuses, int type, int level, int Status::*offset,
               int Status::*gain) {
    std::vector<const Status*> curve;
    for (const Status& status : statuses)
        if (status.type == type) curve.push_back(&status);
    // The walk below needs ascending levels, whatever the table order; the stable sort keeps rows
    // of equal level in table order.
    std::stable_sort(curve.begin(), curve.end(),
                     [](const Status* a, const Status* b) { return a->level < b->level; });

    int segmentStart = 0;  // the last level of the segments before
    int gained = 0;        // what those segments gained
    const Status* segment = nullptr;
    for (const Status* status : curve) {
        if (status->level < level) {
            segmentStart = status->level;
            gained += status->*gain;
        } else if (segment == nullptr) {
            // The first row at or above the level closes its segment; later rows are ignored.
            segment = status;
        }
    }
    if (segment == nullptr) return 0;
    // With a positive level this cannot match, since segmentStart is 0 or a lower level; level 0
    // gets the bare offset here.
    if (level == segmentStart) return gained + segment->*offset;
    // Returning the end point in integers keeps float rounding, and the ceil after it, from
    // shifting the exact breakpoint value.
    if (level == segment->level) return gained + segment->*gain + segment->*offset;
    const float perLevel =
        static_cast<float>(segment->*gain) / static_cast<float>(segment->level - segmentStart);
    return static_cast<int>(std::ceil(perLevel * static_cast<float>(level - segmentStart) +
                                      static_cast<float>(gained + segment->*offset)));
}

}  // namespace

const MasterAssistCharacter* MasterAssistCharacter::Get(const MasterList<MasterAssistCharacter>& assists,
                                                        int assistId) {
    for (const MasterAssistCharacter& assist : assists)
        if (assist.id == assistId) return &assist;
    return nullptr;
}

std::vector<int> MasterAssistCharacter::GetTapRandomVoice(
    const std::vector<int>& audioVoiceKinds, int currentLevel,
    const MasterList<MasterAssistUnlockRandomVoice>& unlockVoices) const {
    std::unordered_map<std::pair<int, int>, int, PairKeyHash> unlockLevels;
    // emplace leaves an existing key alone, which is what makes the first of two rows count.
    for (const MasterAssistUnlockRandomVoice& voice : unlockVoices)
        unlockLevels.emplace(std::pair{voice.assist_id, voice.outgame_voice_id}, voice.unlock_value);

    std::vector<int> unlocked;
    for (int kind : audioVoiceKinds) {
        const auto found = unlockLevels.find({id, kind});
        if (found != unlockLevels.end() && found->second <= currentLevel) unlocked.push_back(kind);
    }
    return unlocked;
}

std::vector<const MasterAssistCharacterLevelMaterial*> MasterAssistCharacterLevel::GetAllMaterial(
    const MasterList<MasterAssistCharacterLevelMaterial>& materials) const {
    std::vector<const MasterAssistCharacterLevelMaterial*> step;
    for (const MasterAssistCharacterLevelMaterial& material : materials)
        if (material.level == id) step.push_back(&material);
    return step;
}

std::vector<const MasterAssistCharacterLevelMaterial*> MasterAssistCharacterLevel::GetUseMaterial(
    int assistId, const MasterList<MasterAssistCharacter>& assists,
    const MasterList<MasterAssistCharacterLevelMaterial>& materials) const {
    const std::vector<const MasterAssistCharacterLevelMaterial*> step = GetAllMaterial(materials);
    const MasterAssistCharacter* assist = MasterAssistCharacter::Get(assists, assistId);
    if (assist == nullptr) return {};

    std::vector<const MasterAssistCharacterLevelMaterial*> used;
    // Two passes rather than one put the materials for all assists ahead of those for the rarity.
    for (const MasterAssistCharacterLevelMaterial* material : step)
        if (material->material_type == MasterAssistCharacterLevelMaterial::MaterialTypeAll)
            used.push_back(material);
    for (const MasterAssistCharacterLevelMaterial* material : step)
        if (material->material_type == MasterAssistCharacterLevelMaterial::MaterialTypeRarity &&
            material->type_value == assist->rarity)
            used.push_back(material);
    return used;
}

int MasterAssistCharacterLevelStatus::GetHpAtLevel(
    const MasterList<MasterAssistCharacterLevelStatus>& statuses, int type, int level) {
    // Both member pointers have the same type, so swapping offset and gain would still compile.
    return CurveValue(statuses, type, level, &Status::hp, &Status::max_hp);
}

int MasterAssistCharacterLevelStatus::GetAttackAtLevel(
    const MasterList<MasterAssistCharacterLevelStatus>& statuses, int type, int level) {
    return CurveValue(statuses, type, level, &Status::attack, &Status::max_attack);
}

}  // namespace KorvoMasterData
