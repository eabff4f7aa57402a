#include "outgame/common/rewards/ItemUtility.h"

#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

// The name of the first row of `rows` with that id, or empty.
template <class Rows>
std::string NameIn(const Rows* rows, int id) {
    if (rows)
        for (const auto& row : *rows)
            if (row.id == id) return row.name;
    return {};
}

}  // namespace

std::string ItemUtility::GetItemNameByUnitType(int itemId, int unitType) {
    if (unitType == static_cast<int>(UnitType::None))
        return GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_UNIT_TYPE_NONE);
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return {};
    if (unitType == static_cast<int>(UnitType::Equipment)) {
        const KorvoMasterData::MasterEquipment* equipment = master->GetEquipmentByWeaponID(itemId);
        return equipment ? equipment->name : std::string();
    }
    if (unitType == static_cast<int>(UnitType::DrawItem))
        return NameIn(master->GetMasterRandomItems(), itemId);
    return NameIn(master->GetItemData(), itemId);
}
