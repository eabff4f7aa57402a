#pragma once
// Row classes of the tables of drops, tap items and experience pieces.
#include "masterdata/columns/MasterDropItemLotteryColumns.h"
#include "masterdata/columns/MasterExpPieceColumns.h"
#include "masterdata/columns/MasterRecoveryHpItemColumns.h"
#include "masterdata/columns/MasterTapItemColumns.h"
#include "masterdata/columns/MasterTapItemLotteryColumns.h"

namespace KorvoMasterData {

class MasterDropItemLottery : public MasterDropItemLotteryColumns {};
class MasterRecoveryHpItem : public MasterRecoveryHpItemColumns {};
class MasterTapItem : public MasterTapItemColumns {};
class MasterTapItemLottery : public MasterTapItemLotteryColumns {};
class MasterExpPiece : public MasterExpPieceColumns {};

}  // namespace KorvoMasterData
