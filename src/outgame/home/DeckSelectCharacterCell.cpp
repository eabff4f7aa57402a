/*
 * Fills one deck cell from a member's records, or puts it into a neutral state. Setup and ResetUI
 * write the same labels, icon and slot panel, so a cell can be reused for another deck without
 * keeping values of the previous one.
 */
#include "outgame/home/DeckSelectCharacterCell.h"

#include <string>

#include "engine/ui/Text.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/characters/CharacterParameterPool.h"
#include "outgame/ui/widgets/CharacterIcon.h"

namespace {

// A label that is not wired up is skipped, so a cell may lack some of its texts.
void ShowCellText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void DeckSelectCharacterCell::Setup(const KorvoMasterData::MasterCharacter& masterCharacter,
                                    const KorvoFunctionApp::ResDeckData& deck,
                                    const KorvoFunctionApp::ResDeckCharacterData& member, bool isGrayOut,
                                    CharacterParameterPool& pool) {
    // The level and the icon below read the character record directly, so a member without one
    // must leave here.
    if (!member.characterData) {
        ResetUI();
        return;
    }
    // HP, attack and battle power come from one pool entry, looked up with the deck as well as the
    // member.
    const CharacterParameterPool::Parameter parameter = pool.Get(deck, member);
    ShowCellText(characterLevelText, std::to_string(member.characterData->level));
    ShowCellText(characterHpText, std::to_string(parameter.Hp));
    ShowCellText(characterAttackText, std::to_string(parameter.Attack));
    ShowCellText(bpText, std::to_string(parameter.BattlePower));
    if (CharacterIcon* icon = characterIcon.Get())
        icon->Setup(masterCharacter, member.characterData.get(), isGrayOut);
    if (CharacterEquipmentSlotPanel* panel = equipmentSlotPanel.Get())
        panel->Setup(static_cast<ClassType>(masterCharacter.class_type), member.charaEquip.get(),
                     masterCharacter.id, {}, {}, {});
}

void DeckSelectCharacterCell::ResetUI() {
    if (CharacterIcon* icon = characterIcon.Get()) icon->ResetIcon();
    // The panel is set up with no equipment rather than skipped, since otherwise it would go on
    // showing the previous member's items.
    if (CharacterEquipmentSlotPanel* panel = equipmentSlotPanel.Get())
        panel->Setup(ClassType::Common, nullptr, 0, {}, {}, {});
    for (const auto* label : {&characterLevelText, &characterHpText, &characterAttackText, &bpText})
        ShowCellText(*label, "0");
}
