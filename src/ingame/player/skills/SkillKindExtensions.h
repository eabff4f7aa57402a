#pragma once
// Kind helpers of the skill data.
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterSkill;
}
class ManagerHolder;

struct SkillKindExtensions {
    // The skill row of the kind, through the master-data manager of `holder` or, without a holder,
    // the master-data manager's instance; null for a kind without row or without a manager.
    static const KorvoMasterData::MasterSkill* ToMaster(SkillDefs::Kind kind, const ManagerHolder* holder);
};
