#pragma once
// One owned piece as the equipment lists show it: its master row, the piece and, where the caller
// knows them, the pieces placed in its resonance slots.
#include <memory>

#include "backend/records/EquipmentRecords.h"
#include "backend/records/QuestDamageRecords.h"

namespace KorvoMasterData {
class MasterEquipment;
}

struct EquipmentIconInfo {
    const KorvoMasterData::MasterEquipment* TargetMasterEquipment = nullptr;
    KorvoFunctionApp::EquipmentData CurrentEquipmentData;
    std::shared_ptr<KorvoFunctionApp::EquipmentResonanceDetailData> CurrentEquipmentResonanceDetailData;
};
