#pragma once
// Row classes of the tables of expeditions.
#include "masterdata/columns/MasterExpeditionClearQuestColumns.h"
#include "masterdata/columns/MasterExpeditionColumns.h"
#include "masterdata/columns/MasterExpeditionQuickRewardColumns.h"
#include "masterdata/columns/MasterExpeditionRewardColumns.h"
#include "masterdata/columns/MasterExpeditionTimeSavingColumns.h"

namespace KorvoMasterData {

class MasterExpedition : public MasterExpeditionColumns {};
class MasterExpeditionReward : public MasterExpeditionRewardColumns {};
class MasterExpeditionQuickReward : public MasterExpeditionQuickRewardColumns {};
class MasterExpeditionTimeSaving : public MasterExpeditionTimeSavingColumns {};
class MasterExpeditionClearQuest : public MasterExpeditionClearQuestColumns {};

}  // namespace KorvoMasterData
