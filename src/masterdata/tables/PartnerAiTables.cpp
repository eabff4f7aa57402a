/*
 * Groups partner AI script lines by group number and converts the stored stamp times to float
 * seconds.
 */
#include "masterdata/tables/PartnerAiTables.h"

#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

std::unordered_map<int, std::vector<const MasterActorAIScript*>> MasterActorAIScript::GroupByGroupNo(
    const MasterList<MasterActorAIScript>& rows) {
    std::unordered_map<int, std::vector<const MasterActorAIScript*>> scripts;
    // The map holds pointers into `rows`, so it must not outlive them. A group's vector is created
    // when its first line is met.
    for (const MasterActorAIScript& row : rows)
        scripts[row.group_no].push_back(&row);
    return scripts;
}

float MasterNpcAutoStamp::StampStartDelaySec() const {
    return MasterDataParamReaders::GetFloatByInt10000(stamp_start_delay);
}

float MasterNpcAutoStamp::CoolTime() const {
    return MasterDataParamReaders::GetFloatByInt10000(cool_time);
}

}  // namespace KorvoMasterData
