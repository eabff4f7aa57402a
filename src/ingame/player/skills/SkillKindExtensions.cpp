/*
 * Looks up the skill row of a kind in the holder's or the global master-data manager, and returns
 * null until that manager reports stable data.
 */
#include "ingame/player/skills/SkillKindExtensions.h"

#include "ingame/core/ManagerHolder.h"
#include "masterdata/MasterDataManager.h"

const KorvoMasterData::MasterSkill* SkillKindExtensions::ToMaster(SkillDefs::Kind kind,
                                                                  const ManagerHolder* holder) {
    const MasterDataManager* manager =
        holder != nullptr ? holder->MasterDataManager() : MasterDataManager::Instance();
    if (manager == nullptr || !manager->IsStable()) return nullptr;
    return manager->GetSkill(kind, true);
}
