/*
 * Runs the widget side of the battle start screen: it fills the dropdowns, builds the party rows,
 * opens the detail panels and packs the choices into one setting for the game. Awake binds the
 * handlers, Start fills the lists and queues the rows in pendingRows, and Update finishes queued
 * rows as they become stable and then steps the state machine. Quest, area and wave form a chain
 * in which a change rebuilds the lists behind it. The getters read widgets and panels at the
 * moment of the call, and CreateIngameDebugSetting gathers them into a copy.
 */
#include "devtools/NetworkManagerUI.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "devtools/DebugNumberText.h"
#include "devtools/DevDropdowns.h"
#include "devtools/NetworkManagerUIPreset.h"
#include "engine/fsm/StateMachine.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ingame/field/MapManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

// The last entry of the start-time list, in seconds.
constexpr int kMaxStartTimeSeconds = 999;

// A toggle that is unassigned or already destroyed counts as off.
bool IsOn(const engine::ObjectRef<engine::Toggle>& toggle) {
    const engine::Toggle* shown = toggle.Get();
    return shown && shown->isOn();
}

// Swaps the whole option list and selects its first entry without raising onValueChanged. Callers
// therefore rebuild dependent lists themselves, and a rebuild cannot set off the change handlers
// in the middle of its work.
void Replace(const engine::ObjectRef<engine::Dropdown>& dropdown, const std::vector<std::string>& texts) {
    engine::Dropdown* shown = dropdown.Get();
    if (!shown) return;
    shown->ClearOptions();
    shown->AddOptions(texts);
    shown->SetValueWithoutNotify(0);
}

// Both ends are included: Numbers(0, 3) gives "0", "1", "2", "3". When last is below first, as for
// a count of zero in Numbers(1, 0), the list is empty.
std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> texts;
    for (int i = first; i <= last; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

const KorvoMasterData::MasterDataListLookups* MasterData() {
    const MasterDataManager* master = MasterDataManager::Instance();
    return master;
}

}  // namespace

// GetDebudDropDown casts the selected index straight to DebugDropDown, so inserting or moving a
// text here shifts the meaning of the later entries unless the enum changes with it.
const std::vector<std::string>& NetworkManagerUI::DropDownItemTexts() {
    static const std::vector<std::string> texts{
        "----",
        "スキルポイント1",
        "装備スキル進化直前",
        "装備スキル進化直前 + コイン10000",
        "装備スキル進化直前 + スキルポイント10",
        "装備スキル進化直前 + スキルポイント100",
        "ボタン高速チャージ",
    };
    return texts;
}

NetworkManagerUI::NetworkManagerUI() = default;
// Defined here and not in the header, because destroying the unique_ptr to the state machine needs
// the full StateMachine type, which the header only declares.
NetworkManagerUI::~NetworkManagerUI() = default;

void NetworkManagerUI::Awake() {
    if (engine::Dropdown* quests = questSelectDropDown.Get())
        quests->onValueChanged.Add([this](int index) { OnChangeMapSelector(index); });
    if (engine::Dropdown* areas = areaSelectDropDown.Get())
        areas->onValueChanged.Add([this](int index) { OnChangeAreaSelector(index); });
    if (engine::Dropdown* sets = debugCharaSetDropdown.Get())
        sets->onValueChanged.Add([this](int index) { OnChangeDebugCharaSetDropdown(index); });
    // Assigning the callback replaces an earlier one, whereas the dropdown events above add a
    // listener. A button the template leaves out is skipped.
    const auto bind = [](const engine::ObjectRef<KorvoButton>& button, std::function<void()> handler) {
        if (KorvoButton* shown = button.Get()) shown->CustomOnClickCallBack = std::move(handler);
    };
    bind(recruitMultButton, [this] { OnClickRecruitMultiButton(); });
    bind(joinMultButton, [this] { OnClickJoinMultiButton(); });
    bind(startMultiButton, [this] { OnClickStartMultiButton(); });
    bind(startSoloButton, [this] { OnClickStartSoloButton(); });
    bind(loadSettingButton, [this] { OnClickLoadSettingButton(); });
    bind(saveSettingButton, [this] { OnClickSaveSettingButton(); });
}

void NetworkManagerUI::Start() {
    if (engine::Dropdown* modes = debugDropDown.Get()) {
        modes->ClearOptions();
        modes->AddOptions(DropDownItemTexts());
        modes->RefreshShownValue();
    }
    // IsStable answers true from here on, although the party rows are only queued below and get
    // finished by later Update calls.
    isStable = true;
    devButtonEnable = true;
    StartStateMachine();

    if (engine::Dropdown* sets = debugCharaSetDropdown.Get()) {
        sets->ClearOptions();
        // The leading "--" stands for no set and has no id, so option n + 1 belongs to
        // debugSetIdList[n]. Both lists must grow together to keep that offset.
        std::vector<std::string> texts{"--"};
        debugSetIdList.clear();
        if (const auto* tables = MasterData())
            if (const auto* users = tables->GetDebugUsers())
                for (const KorvoMasterData::MasterDebugUser& user : *users) {
                    // Several user rows can carry the same set id, and only the first adds an
                    // option: ids 3, 3, 5 give "--", "3", "5".
                    if (std::find(debugSetIdList.begin(), debugSetIdList.end(), user.debug_set_id) !=
                        debugSetIdList.end())
                        continue;
                    debugSetIdList.push_back(user.debug_set_id);
                    texts.push_back(std::to_string(user.debug_set_id));
                }
        sets->AddOptions(texts);
    }

    // The partner dropdown of a template without entries: 0 to the largest number of partners.
    if (engine::Dropdown* partners = comDropdown.Get(); partners && partners->options().empty())
        partners->AddOptions(Numbers(0, KorvoPhotonManager::DefultMaxCom));

    MakeRows();
    if (auto* photon = KorvoPhotonManager::Instance()) photon->FixedHostDeck = false;
    if (KorvoButton* button = loadSettingButton.Get()) button->gameObject()->SetActive(false);
    if (KorvoButton* button = saveSettingButton.Get()) button->gameObject()->SetActive(false);
}

void NetworkManagerUI::Update() {
    // Start-up, last step: each row in slot order once it is stable.
    while (!pendingRows.empty()) {
        InGameDebugPlayerSelectDropdown* row = GetPlayerRow(pendingRows.front());
        // A row that is not ready stops the loop until the next frame, so slot 3 waits for slot 2
        // even if it is stable earlier. The state machine below still gets its update meanwhile.
        if (row && !row->IsStable()) break;
        // The slot is copied before the erase, which removes the element it is read from. Taking
        // it off the queue first also means that each row is finished once.
        const int slot = pendingRows.front();
        pendingRows.erase(pendingRows.begin());
        // A row destroyed while waiting is dropped, so it cannot block the slots behind it.
        if (!row) continue;
        row->SetCharacterParams(row->GetSettingData());
        // The base values are those of the row's choice: its deck entry first.
        UpdateEditPlayerDeck(slot);
        UpdatePlayerStats(slot);
        // The listener is added after the initial values are in place, so events raised while they
        // are set do not reach OnUpdateCharacterData.
        row->onUpdateCharacterData.Add([this](int id) { OnUpdateCharacterData(id); });
    }
    if (stateMachine) stateMachine->Update();
}

// Slot 1 is the row already present in the template, and slots 2 to NumPlayerSlot are clones of
// the prefab. Without the base row nothing is made; without the prefab or the installed registry
// only slot 1 exists.
void NetworkManagerUI::MakeRows() {
    InGameDebugPlayerSelectDropdown* base = basePlayerDorpdown.Get();
    if (!base) return;
    playerTypeDropDowns[1] = base;
    InGameDebugPlayerSelectDropdown* prefab = playerSelectorPrefab.Get();
    engine::ToggleGroup* group = playersPanel.Get();
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    for (int slot = 2; slot <= NumPlayerSlot && prefab && registry; ++slot) {
        engine::Transform* parent = group ? group->transform() : base->transform()->parent();
        engine::GameObject* copy = engine::ObjectClone::Instantiate(*registry, *prefab->gameObject(), parent);
        copy->SetName("PlayerSelector" + std::to_string(slot));
        // The rows stack downwards from the first one.
        auto* baseRect = static_cast<engine::RectTransform*>(base->transform());
        auto* rect = static_cast<engine::RectTransform*>(copy->transform());
        // Each clone sits a whole number of row heights below the base row. With a height of 60,
        // slot 2 is 60 lower, slot 3 is 120 lower and slot 4 is 180 lower.
        rect->SetAnchoredPosition(
            baseRect->anchoredPosition() -
            engine::Vector2(0.0f, baseRect->rect().height * static_cast<float>(slot - 1)));
        // Activated explicitly, so the clones show even when the prefab itself is kept inactive.
        copy->SetActive(true);
        playerTypeDropDowns[slot] = copy->GetComponent<InGameDebugPlayerSelectDropdown>();
    }
    // Indexed by slot - 1, so slot 1 starts on entry 0, slot 2 on entry 2, and slots 3 and 4 on
    // entry 5. A larger NumPlayerSlot would fill the new places with 0.
    constexpr int kInitialEntries[NumPlayerSlot] = {0, 2, 5, 5};
    for (auto& [slot, row] : playerTypeDropDowns)
        if (InGameDebugPlayerSelectDropdown* shown = row.Get())
            shown->Setup(slot, kInitialEntries[slot - 1], group);
    base->SetParticipantMultiToggle(true);
    // The map is ordered by key, so the queue holds the slots in ascending order, which Update
    // relies on.
    for (const auto& entry : playerTypeDropDowns)
        pendingRows.push_back(entry.first);
}

// --- getters ---

bool NetworkManagerUI::EnableEnemy() const {
    return IsOn(enableEnemyToggle);
}

// The index is used as the number itself, which holds as long as the options count up from 0, as
// the list filled in Start does.
int NetworkManagerUI::MaxCom() const {
    return SelectedIndex(comDropdown);
}

bool NetworkManagerUI::EnableSpawnerDebugLine() const {
    return IsOn(enableSpawnerLineToggle);
}

bool NetworkManagerUI::EnableIseUnpauseSkillUp() const {
    return IsOn(useUnpauseSkillUp);
}

bool NetworkManagerUI::EnableRealTimeDebugUI() const {
    return IsOn(enableRealTimeDebugUI);
}

// The dropdown only knows positions, and questDropdownValues turns them into quest ids. The result
// is 0 while no ids have been set or when the index lies beyond them.
int NetworkManagerUI::GetSelectedQuestId() const {
    const int index = SelectedIndex(questSelectDropDown);
    return index < static_cast<int>(questDropdownValues.size()) ? questDropdownValues[index] : 0;
}

// Areas count from 1, so index 0 is area 1. The "--" placeholder of a quest without an area list
// also reads as area 1.
int NetworkManagerUI::GetSelectedAreaId() const {
    return SelectedIndex(areaSelectDropDown) + 1;
}

int NetworkManagerUI::GetSelectedWaveId() const {
    return SelectedIndex(waveSelectDropDown) + 1;
}

// The list starts at 0 seconds and rises by one, so the index is already the time in seconds.
int NetworkManagerUI::GetSelectedWaveStartTime() const {
    return SelectedIndex(startTimeDropDown);
}

NetworkManagerUI::DebugDropDown NetworkManagerUI::GetDebudDropDown() const {
    return static_cast<DebugDropDown>(SelectedIndex(debugDropDown));
}

// A slot whose row is missing gets no entry at all, which differs from an entry with the value 0.
std::map<int, int> NetworkManagerUI::GetDebugPlayerSettings() const {
    std::map<int, int> settings;
    for (const auto& [slot, row] : playerTypeDropDowns)
        if (const InGameDebugPlayerSelectDropdown* shown = row.Get())
            settings[slot] = shown->InvincibleType();
    return settings;
}

namespace {

// Returns a pointer into the panel's own optional, not a copy. It must not be kept beyond the
// panel's life or a change of its list; CreateIngameDebugSetting copies the content for that
// reason.
template <class Panel, class List>
const List* ListOf(const engine::ObjectRef<Panel>& panel, const std::optional<List>& (Panel::*get)() const) {
    const Panel* shown = panel.Get();
    if (!shown) return nullptr;
    const std::optional<List>& list = (shown->*get)();
    return list ? &*list : nullptr;
}

}  // namespace

const DebugSkillLists* NetworkManagerUI::GetDebugAttackSkillList() const {
    return ListOf(debugSkillSelector, &InGameDebugSkillSelectorUI::GetAttackSkillList);
}

const DebugSkillLists* NetworkManagerUI::GetDebugSupportSkillList() const {
    return ListOf(debugSkillSelector, &InGameDebugSkillSelectorUI::GetSupportSkillList);
}

const DebugSkillLists* NetworkManagerUI::GetDebugResonanceSkillList() const {
    return ListOf(debugSkillSelector, &InGameDebugSkillSelectorUI::GetResonanceSkillList);
}

const DebugSkillLists* NetworkManagerUI::GetDebugAttackSkillForDamageRankingList() const {
    return ListOf(debugSkillSelectorForDamageRanking,
                  &InGameDebugSkillSelectorForDamageRankingUI::GetAttackSkillList);
}

const DebugSkillLists* NetworkManagerUI::GetDebugSupportSkillForDamageRankingList() const {
    return ListOf(debugSkillSelectorForDamageRanking,
                  &InGameDebugSkillSelectorForDamageRankingUI::GetSupportSkillList);
}

const DebugTapItemLists* NetworkManagerUI::GetDebugTapItemList() const {
    return ListOf(debugTapItemSelector, &InGameDebugTapItemSelectorUI::GetSaveList);
}

const std::vector<AssistCharacterInfo>* NetworkManagerUI::GetDebugAssists() const {
    return ListOf(debugAssistSelector, &InGameDebugAssistSelector::GetAssists);
}

std::optional<std::map<int, int>> NetworkManagerUI::GetAreaEnemyHpRateDictionary() const {
    if (const auto* panel = debugAreaEnemyAdjuster.Get()) return panel->GetAreaEnemyHpRateDictionary();
    return std::nullopt;
}

std::optional<std::map<int, int>> NetworkManagerUI::GetAreaEnemyAttackRateDictionary() const {
    if (const auto* panel = debugAreaEnemyAdjuster.Get()) return panel->GetAreaEnemyAttackRateDictionary();
    return std::nullopt;
}

std::optional<std::map<int, std::vector<int>>> NetworkManagerUI::GetWaveEnemyHpRateDictionary() const {
    if (const auto* panel = debugAreaEnemyAdjuster.Get()) return panel->GetWaveEnemyHpRateDictionary();
    return std::nullopt;
}

std::optional<std::map<int, std::vector<int>>> NetworkManagerUI::GetWaveEnemyAttackRateDictionary() const {
    if (const auto* panel = debugAreaEnemyAdjuster.Get()) return panel->GetWaveEnemyAttackRateDictionary();
    return std::nullopt;
}

std::optional<std::map<int, int>> NetworkManagerUI::GetRandomAreaSelectedIndexDictionary() const {
    if (const auto* panel = debugRandomAreaSelector.Get())
        return panel->GetRandomAreaSelectedIndexDictionary();
    return std::nullopt;
}

int NetworkManagerUI::GetCharacterId(int slot) const {
    const InGameDebugPlayerSelectDropdown* row = GetPlayerRow(slot);
    return row ? row->CharacterId() : 0;
}

// Uses find, because operator[] would insert an empty entry for an unknown slot and is not
// available in a const method. A row that has been destroyed gives null as well.
InGameDebugPlayerSelectDropdown* NetworkManagerUI::GetPlayerRow(int slot) const {
    const auto found = playerTypeDropDowns.find(slot);
    return found == playerTypeDropDowns.end() ? nullptr : found->second.Get();
}

// --- sub-panels ---

template <class Panel>
Panel* NetworkManagerUI::GetPanel(engine::ObjectRef<Panel>& kept, const char* name) {
    if (Panel* panel = kept.Get()) return panel;
    engine::GameObject* object = engine::GameObject::Create(name, transform()->parent());
    Panel* panel = object->AddComponent<Panel>();
    // Stored before Setup runs, so a request for the same panel during Setup finds this one
    // instead of creating a second.
    kept = panel;
    panel->Setup();
    return panel;
}

InGameDebugSkillSelectorUI* NetworkManagerUI::GetDebugSkillSelectorUI() {
    return GetPanel(debugSkillSelector, "InGameDebugSkillSelector");
}

InGameDebugSkillSelectorForDamageRankingUI* NetworkManagerUI::GetDebugSkillSelectorForDamageRankingUI() {
    return GetPanel(debugSkillSelectorForDamageRanking, "InGameDebugSkillSelectorForDamageRanking");
}

InGameDebugEquipmentSelectorUI* NetworkManagerUI::GetEquipmentSelectorUI() {
    // Checked before GetPanel fills the reference. The listener is then added once per panel;
    // adding it on each call would run OnUpdateEquipment once for every earlier opening. A panel
    // made anew after its predecessor was destroyed gets its own listener.
    const bool created = !debugEquipmentSelector.Get();
    InGameDebugEquipmentSelectorUI* panel = GetPanel(debugEquipmentSelector, "InGameDebugEquipmentSelector");
    if (created) panel->onUpdateEquipment.Add([this] { OnUpdateEquipment(); });
    return panel;
}

InGameDebugTreasureSelectorUI* NetworkManagerUI::GetTreasureSelectorUI() {
    // The same check before creation as for the equipment panel, so that one treasure change leads
    // to one OnUpdateTreasure call.
    const bool created = !debugTreasureSelector.Get();
    InGameDebugTreasureSelectorUI* panel = GetPanel(debugTreasureSelector, "InGameDebugTreasureSelector");
    if (created) panel->onUpdateTreasure.Add([this] { OnUpdateTreasure(); });
    return panel;
}

InGameDebugAssistSelector* NetworkManagerUI::GetDebugAssistSelector() {
    return GetPanel(debugAssistSelector, "InGameDebugAssistSelector");
}

InGameDebugTapItemSelectorUI* NetworkManagerUI::GetTapItemSelectorUI() {
    return GetPanel(debugTapItemSelector, "InGameDebugTapItemSelector");
}

InGameDebugAreaEnemyAdjusterUI* NetworkManagerUI::GetAreaEnemyAdjusterUI() {
    return GetPanel(debugAreaEnemyAdjuster, "InGameDebugAreaEnemyAdjusterUI");
}

InGameDebugRandomAreaSelectorUI* NetworkManagerUI::GetRandomAreaSelectorUI() {
    return GetPanel(debugRandomAreaSelector, "InGameDebugRandomAreaSelectorUI");
}

void NetworkManagerUI::OnClickSkillButton() {
    GetDebugSkillSelectorUI()->SetVisible(true);
}

void NetworkManagerUI::OnClickDamageRankingSkillButton() {
    GetDebugSkillSelectorForDamageRankingUI()->SetVisible(true);
}

void NetworkManagerUI::OnClickEquipmentButton() {
    GetEquipmentSelectorUI()->SetVisible(true);
}

void NetworkManagerUI::OnClickTreasureButton() {
    GetTreasureSelectorUI()->SetVisible(true);
}

void NetworkManagerUI::OnClickAssistButton() {
    GetDebugAssistSelector()->SetVisible(true);
}

void NetworkManagerUI::OnClickTapItemButton() {
    GetTapItemSelectorUI()->SetVisible(true);
}

void NetworkManagerUI::OnClickAreaEnemyAdjusterButton() {
    InGameDebugAreaEnemyAdjusterUI* panel = GetAreaEnemyAdjusterUI();
    panel->SetVisible(true);
    // The quest is passed on each click, since the panel is kept and the selected quest may have
    // changed since it was last open.
    panel->OpenByQuestId(GetSelectedQuestId());
}

void NetworkManagerUI::OnClickRandomAreaSelectorButton() {
    InGameDebugRandomAreaSelectorUI* panel = GetRandomAreaSelectorUI();
    panel->SetVisible(true);
    panel->OpenByQuestId(GetSelectedQuestId());
}

// --- quest, area, wave, start time ---

void NetworkManagerUI::SetDorpDownParams(const std::vector<std::string>& labels,
                                         const std::vector<int>& questIds) {
    Replace(questSelectDropDown, labels);
    // Must run parallel to the labels, with the id at position i belonging to label i. It has to
    // be set before GetSelectedQuestId is called below, which would otherwise look up the index in
    // the old ids.
    questDropdownValues = questIds;
    if (engine::Dropdown* quests = questSelectDropDown.Get()) quests->RefreshShownValue();
    BuildAreaList(GetSelectedQuestId());
}

namespace {

// The quest's area count from the map data; nullopt when it has no area list.
std::optional<int> AreaCount(int questId) {
    // The existence check keeps a quest without area data (nullopt, shown as "--") apart from one
    // whose count is a number.
    const MapManager* maps = MapManager::Instance();
    if (!maps || !maps->IsExistQuestAreaList(questId)) return std::nullopt;
    return maps->GetQuestAreaCount(questId);
}

// num_wave of the quest's area row; nullopt without a row.
std::optional<int> WaveCount(int questId, int areaId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return std::nullopt;
    for (const KorvoMasterData::MasterQuestAreaResource* row : master->GetMasterQuestAreaResources(questId))
        if (row->area == areaId) return row->num_wave;
    return std::nullopt;
}

}  // namespace

// Rebuilds everything that depends on the quest and puts area, wave and start time back to their
// first entries. The wave list is built for area 1 because that is what the reset area selection
// stands for.
void NetworkManagerUI::BuildAreaList(int questId) {
    const std::optional<int> areas = AreaCount(questId);
    Replace(areaSelectDropDown, areas ? Numbers(1, *areas) : std::vector<std::string>{"--"});
    BuildWaveList(questId, 1);
    BuildStartTimeList(kMaxStartTimeSeconds);
}

void NetworkManagerUI::BuildWaveList(int questId, int areaId) {
    const std::optional<int> waves = WaveCount(questId, areaId);
    // Without a master data row for the area the list still offers wave 1, so GetSelectedWaveId
    // keeps a matching entry.
    Replace(waveSelectDropDown, waves ? Numbers(1, *waves) : std::vector<std::string>{"1"});
}

void NetworkManagerUI::BuildStartTimeList(int maxSeconds) {
    Replace(startTimeDropDown, Numbers(0, maxSeconds));
}

// The index argument is ignored, because GetSelectedQuestId reads the dropdown again and maps the
// position to an id.
void NetworkManagerUI::OnChangeMapSelector(int) {
    BuildAreaList(GetSelectedQuestId());
}

// The index is zero-based and areas start at 1, so index 2 builds the waves of area 3. The
// start-time list does not depend on the area and keeps its selection.
void NetworkManagerUI::OnChangeAreaSelector(int index) {
    BuildWaveList(GetSelectedQuestId(), index + 1);
}

// Turns saved ids into dropdown positions, falling back to the first entry for whatever no longer
// exists. An unknown quest gives the first quest, area and wave; an unknown area keeps the quest
// but resets area and wave. The start time is applied in each case.
void NetworkManagerUI::SetMapSelectValue(int questId, int areaId, int waveId, int startTime) {
    const auto found = std::find(questDropdownValues.begin(), questDropdownValues.end(), questId);
    int questIndex = 0;
    int areaIndex = 0;
    int waveIndex = 0;
    if (found != questDropdownValues.end()) {
        questIndex = static_cast<int>(found - questDropdownValues.begin());
        BuildAreaList(questId);
        const std::optional<int> areas = AreaCount(questId);
        const int area = std::max(areaId - 1, 0);
        if (areas && area < *areas) {
            areaIndex = area;
            const int waves = WaveCount(questId, area + 1).value_or(1);
            // With 5 waves, waveId 3 gives index 2, waveId 7 is out of range and gives 0, and
            // waveId 0 is raised from -1 to 0.
            waveIndex = waves < waveId ? 0 : std::max(waveId - 1, 0);
        }
    }
    // The index changes run the change handlers the template binds: quest, then area, then wave.
    if (engine::Dropdown* quests = questSelectDropDown.Get()) quests->SetValue(questIndex);
    if (engine::Dropdown* areas = areaSelectDropDown.Get()) areas->SetValue(areaIndex);
    // Set after the area, because an area change rebuilds the wave list and selects its first
    // entry, which would discard a wave chosen earlier.
    if (engine::Dropdown* waves = waveSelectDropDown.Get()) waves->SetValue(waveIndex);
    // Comes last because a quest change rebuilds this list and returns it to 0. The seconds serve
    // directly as the index.
    if (engine::Dropdown* times = startTimeDropDown.Get()) times->SetValue(startTime);
}

int NetworkManagerUI::GetRoomNumber() const {
    const engine::InputField* field = roomNumberInputField.Get();
    if (!field || field->text().empty()) return -1;
    return ParseDebugInt(field->text()).value_or(-1);
}

// The counterpart of GetRoomNumber: -1 empties the field, and an empty field reads back as -1.
void NetworkManagerUI::SetRoomNumber(int roomNumber) {
    if (engine::InputField* field = roomNumberInputField.Get())
        field->SetText(roomNumber == -1 ? std::string() : std::to_string(roomNumber));
}

// Takes a snapshot of the screen. Later changes to widgets or panels do not reach a setting that
// has already been returned.
GameManager::IngameDebugSetting NetworkManagerUI::CreateIngameDebugSetting() const {
    GameManager::IngameDebugSetting setting;
    setting.debugSpawnerDebugLine = EnableSpawnerDebugLine();
    setting.debugUseUnpauseSkillUp = EnableIseUnpauseSkillUp();
    setting.debugRealTimeDebugUI = EnableRealTimeDebugUI();
    for (const auto& [slot, invincible] : GetDebugPlayerSettings())
        setting.debugPlayerSettings[slot] = {invincible};
    setting.orderedDebugPlayersById = OrderdedDebugPlayersById();
    setting.debugDropDown = GetDebudDropDown();
    // Turns the null of a missing panel or list into nullopt and otherwise copies the whole list,
    // so the setting does not point into a panel that may be destroyed.
    const auto copy = [](const auto* list) { return list ? std::optional(*list) : std::nullopt; };
    setting.debugAttackSkillList = copy(GetDebugAttackSkillList());
    setting.debugSupportSkillList = copy(GetDebugSupportSkillList());
    setting.debugResonanceSkillList = copy(GetDebugResonanceSkillList());
    setting.debugTapItemList = copy(GetDebugTapItemList());
    setting.debugAssists = copy(GetDebugAssists());
    setting.debugQuestWaveStartTime = GetSelectedWaveStartTime();
    // These five getters already return optionals by value, so they need no copy helper; nullopt
    // here means that the panel has not been created or is gone.
    setting.DebugAreaEnemyHpRateDictionary = GetAreaEnemyHpRateDictionary();
    setting.DebugAreaEnemyAttackRateDictionary = GetAreaEnemyAttackRateDictionary();
    setting.DebugWaveEnemyHpRateDictionary = GetWaveEnemyHpRateDictionary();
    setting.DebugWaveEnemyAttackRateDictionary = GetWaveEnemyAttackRateDictionary();
    setting.DebugRandomAreaSelectedIndexDictionary = GetRandomAreaSelectedIndexDictionary();
    return setting;
}
