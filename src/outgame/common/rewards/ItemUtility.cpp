/*
 * Answers two questions about a reward from shared managers: its display name, looked up in the
 * master table its unit type selects, and whether its amount may be received given the player's
 * current stamina.
 */
#include "outgame/common/rewards/ItemUtility.h"

#include <cstdint>

#include "backend/cache/PlayerDataManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

// Stamina received may not bring the player's stamina up to this, whatever the player's maximum.
constexpr std::int64_t kStaminaReceiveLimit = 1000;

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
    // Decided before the master data is fetched, so this text is available even without a
    // MasterDataManager.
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

bool ItemUtility::ValidateRecieveItem(int id, int amount) {
    if (id != static_cast<int>(ProjectDefinition::ItemID::Ap)) return true;
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    // Without player data the stamina counts as 0. The 64-bit sum below cannot overflow for a
    // large int amount.
    const std::int64_t stamina = player ? player->ap : 0;
    // The limit itself is refused: at stamina 990, receiving 9 gives 999 and passes, while 10
    // gives 1000 and fails.
    return stamina + amount < kStaminaReceiveLimit;
}
