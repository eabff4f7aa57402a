/*
 * Connects the widgets of one party row to a Character value and back. Awake attaches the change
 * handlers, Setup gives the row its slot number and first entry, and Start fills the lists and
 * sets isStable. SetCharacterParams then writes a Character into the widgets and opens the gate
 * isInitialized, after which OnChangeDropdown reports changes by slot number. GetSettingData goes
 * the other way and reads the current widget state. Widget references are checked before use here,
 * so a row may lack some of them.
 */
#include "devtools/InGameDebugPlayerSelectDropdown.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "devtools/DebugNumberText.h"
#include "devtools/DevDropdowns.h"
#include "devtools/NetworkManagerUI.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"

namespace {

// Numbers(3) gives "1", "2", "3": the option at index 0 stands for 1, hence the +1 and -1 wherever
// levels and evolutions are converted.
std::vector<std::string> Numbers(int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

}  // namespace

std::string FormatGroupedNumber(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Inserts from the right, so the positions still to come do not shift. For 1234567 it starts
    // at 4, giving "1234,567", then at 1, giving "1,234,567", and stops at -2. Three digits or
    // fewer start at 0 or below and stay as they are.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, ",");
    // The sign was taken off before grouping, so it never counts as a digit: -123456 becomes
    // "-123,456", not "-,123,456".
    return value < 0 ? "-" + digits : digits;
}

void InGameDebugPlayerSelectDropdown::Awake() {
    ShowTitle(false);
    for (auto* list : {&dropdown, &levelDropdown, &evoDropdown, &nftDropdown, &invincibleDropdown})
        if (engine::Dropdown* shown = list->Get())
            shown->onValueChanged.Add([this](int index) { OnChangeDropdown(index); });
    if (engine::InputField* field = hpAdjustInputField.Get())
        field->onEndEdit.Add([this](const std::string&) { OnHpAdjustInputFieldEndEdit(); });
    if (engine::InputField* field = attackAdjustInputField.Get())
        field->onEndEdit.Add([this](const std::string&) { OnAttackAdjustInputFieldEndEdit(); });
}

// Has to run before Start, which selects initialEntry. Call it once per row, as each call adds
// another title handler to the toggle.
void InGameDebugPlayerSelectDropdown::Setup(int id, int initialEntry, engine::ToggleGroup* group) {
    playerId = id;
    initValue = initialEntry;
    if (engine::Toggle* toggle = participantMultiToggle.Get()) {
        toggle->SetGroup(group);
        toggle->onValueChanged.Add([this](bool isOn) { ShowTitle(isOn); });
    }
}

void InGameDebugPlayerSelectDropdown::Start() {
    if (engine::Dropdown* characters = dropdown.Get()) {
        std::vector<std::string> texts;
        const MasterDataManager* master = MasterDataManager::Instance();
        // Without a master data manager or character rows the list stays empty, and CharacterId()
        // then returns 0.
        if (const auto* rows = master ? master->GetCharacters() : nullptr) {
            for (const KorvoMasterData::MasterCharacter& row : *rows) {
                texts.push_back(row.name + "(" + std::to_string(row.id) + ")");
                // Pushed in step with the texts, so that an option's index also finds its id.
                characterIdList.push_back(row.id);
            }
        }
        characters->AddOptions(texts);
        // The handlers from Awake are already attached; setting the first values without notifying
        // keeps them from running.
        characters->SetValueWithoutNotify(initValue);
    }
    if (engine::Dropdown* levels = levelDropdown.Get()) {
        levels->AddOptions(Numbers(NetworkManagerUI::DebugMenuPlayerMaxLevel));
        levels->SetValueWithoutNotify(0);
    }
    if (engine::Dropdown* evolutions = evoDropdown.Get()) {
        evolutions->AddOptions(Numbers(NetworkManagerUI::DebugMenuPlayerEvoMaxLevel));
        evolutions->SetValueWithoutNotify(0);
    }
    if (engine::Dropdown* ranks = nftDropdown.Get()) {
        // The index itself is the rank that NFTRank() returns: 0 for "--", 1 for "S", 2 for "G", 3
        // for "D".
        ranks->AddOptions({"--", "S", "G", "D"});
        ranks->SetValueWithoutNotify(0);
    }
    if (engine::Dropdown* modes = invincibleDropdown.Get()) {
        // Here too the index is the value: 0 for "--", 1 for invincible, 2 for being left with 1
        // HP.
        modes->AddOptions({"--", "無敵", "HP１残る"});
        modes->SetValueWithoutNotify(0);
    }
    if (engine::Toggle* toggle = participantMultiToggle.Get())
        toggle->onValueChanged.Add([this](bool) { OnChangeDropdown(0); });
    isStable = true;
}

void InGameDebugPlayerSelectDropdown::SetParticipantMultiToggle(bool isOn) {
    if (engine::Toggle* toggle = participantMultiToggle.Get()) toggle->SetIsOn(isOn);
}

InGameDebugPlayerSelectDropdown::Character InGameDebugPlayerSelectDropdown::GetSettingData() {
    engine::InputField* hp = hpAdjustInputField.Get();
    engine::InputField* attack = attackAdjustInputField.Get();
    // A row without a rate field counts as rate 1, which leaves the value unscaled.
    return Character(CharacterId(), Level(), Evolution(), NFTRank(), InvincibleType(),
                     hp ? NetworkManagerUI::GetFloatAndValidateInputField(hp) : 1.0f,
                     attack ? NetworkManagerUI::GetFloatAndValidateInputField(attack) : 1.0f,
                     IsParticipantOnMulti());
}

// Call it after Start: earlier, characterIdList is empty, so the character is not found, and Start
// would put the lists back on their first entries. The participation flag is not applied here;
// SetParticipantMultiToggle does that.
void InGameDebugPlayerSelectDropdown::SetCharacterParams(const Character& character) {
    const auto found = std::find(characterIdList.begin(), characterIdList.end(), character.CharacterId);
    // An id that is not in the list leaves the current character selected, while the other
    // settings are still applied.
    if (found != characterIdList.end())
        SelectIndex(dropdown, static_cast<int>(found - characterIdList.begin()));
    SelectIndex(levelDropdown, character.Level - 1);
    SelectIndex(evoDropdown, character.Evolution - 1);
    SelectIndex(nftDropdown, character.NFTRank);
    if (engine::InputField* hp = hpAdjustInputField.Get())
        hp->SetText(FormatDebugFloat(character.HpAdjustRate));
    if (engine::InputField* attack = attackAdjustInputField.Get())
        attack->SetText(FormatDebugFloat(character.AttackAdjustRate));
    SelectIndex(invincibleDropdown, character.InvincibleType);
    // Set last, so that changes made while the first Character is being written are not reported
    // as edits.
    isInitialized = true;
}

void InGameDebugPlayerSelectDropdown::UpdateBaseHPText(int value) {
    if (engine::Text* text = baseHPText.Get()) text->SetText(FormatGroupedNumber(value));
}

void InGameDebugPlayerSelectDropdown::UpdateBaseAttackPowerText(int value) {
    if (engine::Text* text = baseAttackPowerText.Get()) text->SetText(FormatGroupedNumber(value));
}

void InGameDebugPlayerSelectDropdown::OnChangeDropdown(int) {
    // Only the slot number is sent, not the new index; a listener can get the values from
    // GetSettingData.
    if (isInitialized) onUpdateCharacterData.Invoke(playerId);
}

void InGameDebugPlayerSelectDropdown::OnHpAdjustInputFieldEndEdit() {
    if (engine::InputField* field = hpAdjustInputField.Get())
        NetworkManagerUI::ValidateFloatInputField(field);
}

void InGameDebugPlayerSelectDropdown::OnAttackAdjustInputFieldEndEdit() {
    if (engine::InputField* field = attackAdjustInputField.Get())
        NetworkManagerUI::ValidateFloatInputField(field);
}

int InGameDebugPlayerSelectDropdown::CharacterId() const {
    const int index = SelectedIndex(dropdown);
    // An index past the end, as with a list not yet filled, gives id 0.
    return index < static_cast<int>(characterIdList.size()) ? characterIdList[index] : 0;
}

int InGameDebugPlayerSelectDropdown::Level() const {
    return SelectedIndex(levelDropdown) + 1;
}

int InGameDebugPlayerSelectDropdown::Evolution() const {
    return SelectedIndex(evoDropdown) + 1;
}

int InGameDebugPlayerSelectDropdown::NFTRank() const {
    return SelectedIndex(nftDropdown);
}

int InGameDebugPlayerSelectDropdown::InvincibleType() const {
    return SelectedIndex(invincibleDropdown);
}

bool InGameDebugPlayerSelectDropdown::IsParticipantOnMulti() const {
    const engine::Toggle* toggle = participantMultiToggle.Get();
    return toggle && toggle->isOn();
}

void InGameDebugPlayerSelectDropdown::ShowTitle(bool isParticipant) {
    if (engine::Text* text = titleText.Get()) text->SetText(isParticipant ? playerTitle : comTitle);
}
