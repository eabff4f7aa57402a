/*
 * Decides for each equipment slot whether to show a worn piece or the empty icon. The overload
 * taking a record turns its instance ids into pieces from the player's cached list and passes them
 * on, keyed by type, to the overload taking a map. That one finds the master row of each piece and
 * calls Setup on the slots, which switch between their two icons.
 */
#include "outgame/characters/CharacterEquipmentSlotPanel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "engine/object/GameObject.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"

void CharacterEquipmentSlot::Setup(ClassType classType,
                                   const KorvoMasterData::MasterEquipment* masterEquipment,
                                   const KorvoFunctionApp::EquipmentData* equipmentData, int characterId,
                                   EquipmentAction onClickEquipmentIcon,
                                   EquipmentAction onLongTapEquipmentIcon, EmptyAction onClickEmptyIcon) {
    // Both parts are needed: a piece whose master row is not found is shown as an empty slot.
    const bool worn = equipmentData != nullptr && masterEquipment != nullptr;
    EmptyEquipmentIcon* empty = emptyEquipmentIcon.Get();
    EquipmentIcon* icon = equipmentIcon.Get();
    if (empty) empty->gameObject()->SetActive(!worn);
    if (icon) icon->gameObject()->SetActive(worn);
    if (!worn) {
        if (!empty) return;
        std::function<void()> onClick;
        // Wrapped only when an action was given, so that the icon gets an empty function instead
        // of one that would throw when tapped. The type is copied, so the handler does not refer
        // back to the slot.
        if (onClickEmptyIcon) onClick = [onClickEmptyIcon, type = equipmentType] { onClickEmptyIcon(type); };
        empty->Setup(static_cast<int>(equipmentType), static_cast<int>(classType), std::move(onClick));
        return;
    }
    if (!icon) return;
    icon->Setup(*equipmentData, *masterEquipment, false, false, std::move(onClickEquipmentIcon), nullptr);
    if (onLongTapEquipmentIcon) icon->SetLongTapAction(std::move(onLongTapEquipmentIcon));
    icon->SetEquippedCharacterId(characterId);
}

void CharacterEquipmentSlotPanel::Setup(ClassType classType, const KorvoFunctionApp::CharaEquip* charaEquip,
                                        int characterId, EquipmentAction onClickEquipmentIcon,
                                        EquipmentAction onLongTapEquipmentIcon,
                                        EmptyAction onClickEmptyIcon) {
    // Points into the cached list, so it is used within this call only; the chosen pieces are
    // copied below. If an id occurs twice, the first piece is kept.
    std::map<std::string, const KorvoFunctionApp::EquipmentData*> owned;
    if (const auto& list = PlayerDataManager::Instance()->GetEquipmentListData)
        for (const KorvoFunctionApp::EquipmentData& piece : *list)
            if (piece.itemInstanceId) owned.emplace(*piece.itemInstanceId, &piece);
    // Replaces a null record: its ids are all unset, so every slot comes out empty.
    const KorvoFunctionApp::CharaEquip none;
    const KorvoFunctionApp::CharaEquip& equip = charaEquip ? *charaEquip : none;
    // The record's boots field fills the slot type Shoes; the other names match.
    const std::pair<EquipmentType, const std::optional<std::string>*> fields[] = {
        {EquipmentType::Weapon, &equip.weapon},     {EquipmentType::Armor, &equip.armor},
        {EquipmentType::Necklace, &equip.necklace}, {EquipmentType::Earrings, &equip.earrings},
        {EquipmentType::Arm, &equip.arm},           {EquipmentType::Shoes, &equip.boots}};
    std::map<EquipmentType, KorvoFunctionApp::EquipmentData> pieces;
    // An unset id, or one not among the cached pieces, adds no entry, and its slot shows the empty
    // icon.
    for (const auto& [type, id] : fields)
        if (*id)
            if (const auto piece = owned.find(**id); piece != owned.end())
                pieces.emplace(type, *piece->second);
    Setup(classType, pieces, characterId, std::move(onClickEquipmentIcon), std::move(onLongTapEquipmentIcon),
          std::move(onClickEmptyIcon));
}

void CharacterEquipmentSlotPanel::Setup(
    ClassType classType, const std::map<EquipmentType, KorvoFunctionApp::EquipmentData>& pieces,
    int characterId, EquipmentAction onClickEquipmentIcon, EquipmentAction onLongTapEquipmentIcon,
    EmptyAction onClickEmptyIcon) {
    const MasterDataManager* master = MasterDataManager::Instance();
    // Without master data no row can be found, so all slots show their empty icons.
    const auto* rows = master ? master->GetEquipment() : nullptr;
    for (const auto& ref : slots) {
        CharacterEquipmentSlot* slot = ref.Get();
        if (!slot) continue;
        const auto piece = pieces.find(slot->equipmentType);
        const KorvoFunctionApp::EquipmentData* worn = piece != pieces.end() ? &piece->second : nullptr;
        const KorvoMasterData::MasterEquipment* row = nullptr;
        if (worn && rows) {
            const auto found = std::find_if(rows->begin(), rows->end(), [&](const auto& candidate) {
                return candidate.id == worn->equipmentId;
            });
            if (found != rows->end()) row = &*found;
        }
        // The actions are copied here and not moved, because the next slot needs them too.
        slot->Setup(classType, row, worn, characterId, onClickEquipmentIcon, onLongTapEquipmentIcon,
                    onClickEmptyIcon);
    }
}
