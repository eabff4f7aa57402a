#pragma once
// The six equipment slots of a deck member: each slot shows the worn piece's icon or, when none is
// worn, the empty icon of its type. The party edit cells and the deck choice before a quest show it
// without actions; the party-edit character detail gives taps for equipping.
#include <functional>
#include <map>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/EquipmentDefinitions.h"
#include "outgame/ui/widgets/EquipmentIcon.h"

class EmptyEquipmentIcon;

class CharacterEquipmentSlot : public engine::Behaviour {
  public:
    using EquipmentAction = EquipmentIconBase::EquipmentAction;
    using EmptyAction = std::function<void(EquipmentType)>;

    // --- template ---
    EquipmentType equipmentType = EquipmentType::Weapon;
    engine::ObjectRef<EmptyEquipmentIcon> emptyEquipmentIcon;
    engine::ObjectRef<EquipmentIcon> equipmentIcon;

    // Without a piece (or its row) the empty icon of the slot's type and class, tapping
    // onClickEmptyIcon; with one its icon, tapping onClickEquipmentIcon and long-tapping
    // onLongTapEquipmentIcon, worn by characterId. Any action may be empty.
    void Setup(ClassType classType, const KorvoMasterData::MasterEquipment* masterEquipment,
               const KorvoFunctionApp::EquipmentData* equipmentData, int characterId,
               EquipmentAction onClickEquipmentIcon, EquipmentAction onLongTapEquipmentIcon,
               EmptyAction onClickEmptyIcon);
};

class CharacterEquipmentSlotPanel : public engine::Behaviour {
  public:
    using EquipmentAction = CharacterEquipmentSlot::EquipmentAction;
    using EmptyAction = CharacterEquipmentSlot::EmptyAction;

    // --- template --- one slot per type, in the layout's order.
    std::vector<engine::ObjectRef<CharacterEquipmentSlot>> slots;

    // The pieces that the record names, found among the cached pieces (a null record wears
    // nothing).
    void Setup(ClassType classType, const KorvoFunctionApp::CharaEquip* charaEquip, int characterId,
               EquipmentAction onClickEquipmentIcon, EquipmentAction onLongTapEquipmentIcon,
               EmptyAction onClickEmptyIcon);
    void Setup(ClassType classType, const std::map<EquipmentType, KorvoFunctionApp::EquipmentData>& pieces,
               int characterId, EquipmentAction onClickEquipmentIcon, EquipmentAction onLongTapEquipmentIcon,
               EmptyAction onClickEmptyIcon);
};
