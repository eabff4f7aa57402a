/*
 * Builds a buff record and derives its effect value and limit from the master data. The
 * constructor looks up the buff-skill row once and keeps the pointer; the getters then follow that
 * row's effect mode to choose one of the three parameters, and read 0 or false when the row or
 * mode is null.
 */
#include "multiplayer/buffs/BuffRecords.h"

#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"

namespace {

const KorvoMasterData::MasterBuffSkill* FindMasterBuffSkill(std::int32_t id) {
    const MasterDataManager* manager = MasterDataManager::Instance();
    if (manager == nullptr) return nullptr;
    const auto* rows = manager->GetBuffSkill();
    if (rows == nullptr) return nullptr;
    // A linear scan for each buff built; the result points into the manager's table and is not
    // owned by the caller.
    for (const KorvoMasterData::MasterBuffSkill& row : *rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace

BuffInfo::BuffInfo(std::int32_t buffKind, std::int32_t buffSkillId, std::int32_t value1, std::int32_t value2,
                   std::int32_t value3, std::int32_t condition)
    : Kind(buffKind),
      Value1(value1),
      Value2(value2),
      Value3(value3),
      Condition(condition),
      BuffSkillId(buffSkillId),
      MasterBuffSkill(FindMasterBuffSkill(buffSkillId)) {}

std::int32_t BuffInfo::ValueAt(int paramIndex) const {
    switch (paramIndex) {
        case 1:
            return Value1;
        case 2:
            return Value2;
        case 3:
            return Value3;
        // Indices count from 1, so 0 or an index above 3 selects no parameter.
        default:
            return 0;
    }
}

std::int32_t BuffInfo::GetEffectVelueByEffectMode() const {
    if (MasterBuffSkill == nullptr || MasterBuffSkill->EffectMode() == nullptr) return 0;
    return ValueAt(MasterBuffSkill->EffectMode()->effect_param_index);
}

std::int32_t BuffInfo::GetMaxTotalValue() const {
    if (MasterBuffSkill == nullptr || MasterBuffSkill->EffectMode() == nullptr) return 0;
    return ValueAt(MasterBuffSkill->EffectMode()->limit_check_param_index);
}

bool BuffInfo::UseEffectLimitCheck() const {
    if (MasterBuffSkill == nullptr || MasterBuffSkill->EffectMode() == nullptr) return false;
    // Index 2 with Value2 at 5000 turns the check on; index 2 with Value2 at 0 leaves it off, as
    // does index 7, which reads 0.
    return MasterBuffSkill->EffectMode()->limit_check_param_index != 0 && MaxTotalValue() > 0;
}
