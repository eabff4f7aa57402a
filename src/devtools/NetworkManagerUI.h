#pragma once
// The developer's start screen of a battle (template "UI/NetworkManagerUI"): quest, start area,
// wave and start time, the four party rows, partners, enemy and debug switches, a test mode, and
// the solo or co-op start. The screen writes the edit deck and the room status through
// KorvoPhotonManager as the normal matching does; the in-game debug state of GameManager waits
// for the room status InitializeInGame, takes the screen's choices and saves them as the preset.
//
// Flow (its own state machine, one update per frame): PushConnectServer waits for a button; Solo
// writes the room status CharacterSelect and goes to CharacterSelect, which builds the decks and
// writes InitializeInGame (Solo, one actor), then Ingame. Recruit connects to the room service and
// creates a room, Join connects, joins the lobby and picks a room of its list
// (UI/DebugRoomSelectorUI); in the room the decks are merged until the host starts the co-op
// battle (see NetworkManagerUIStates.cpp).
//
// The detail panels are created on first use, as siblings of the screen (under its parent), and
// outlive it. Presets: LoadDebugMenuSettingSaveData, SaveDebugMenuSettings (NetworkManagerUIPreset.cpp).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/DebugMenuPanels.h"
#include "devtools/InGameDebugPlayerSelectDropdown.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/core/GameManager.h"
#include "masterdata/definitions/NetworkManagerUIDefs.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

class KorvoButton;
namespace engine {
class ComponentRegistry;
class Dropdown;
class GameObject;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
template <class TContext, class TEvent>
class StateMachine;
}  // namespace engine

class NetworkManagerUI : public engine::Behaviour, public GameManager::IDebugStartScreen {
  public:
    static constexpr int DebugMenuPlayerMaxLevel = 200;
    static constexpr int DebugMenuPlayerEvoMaxLevel = 6;
    static constexpr int DebugMenuTreasurMaxLevel = 200;
    static constexpr int DebugMenuEquipmentMaxLevel = 200;
    static constexpr int DebugMenuEquipmentMaxRarity = 5;
    static constexpr int DebugMenuEquipmentMaxAwakend = 2;
    static constexpr int DefaultSelectedMapValue = 0;
    static constexpr const char* debugMenuSaveDataVersion = "0.0.2";
    static constexpr const char* debugInGameInitialDataName = "DebugInGameSaveData";
    static constexpr int NumPlayerSlot = 4;

    using DebugDropDown = NetworkManagerUIDefs::DebugDropDown;
    // The option texts of the test mode, in value order.
    static const std::vector<std::string>& DropDownItemTexts();

    enum class StateEventId : int {
        None = 0,
        PushConnectServer = 1,
        WaitCreateRoom = 2,
        WaitJoinLobby = 3,
        PushJoinRoom = 4,
        WaitJoinRoom = 5,
        WaitStartButton = 6,
        CharacterSelect = 7,
        Ingame = 8,
    };
    class PushConnectServerState;
    class WaitCreateRoomState;
    class WaitJoinLobbyState;
    class PushJoinRoomState;
    class WaitJoinRoomState;
    class WaitStartButtonState;
    class CharacterSelectState;
    class IngameState;

    // The preset record (NetworkManagerUIPreset.h).
    struct DebugIngameInitialSetting;

    NetworkManagerUI();
    ~NetworkManagerUI() override;

    // --- template fields ---
    engine::ObjectRef<InGameDebugPlayerSelectDropdown> playerSelectorPrefab;
    engine::ObjectRef<engine::ToggleGroup> playersPanel;
    engine::ObjectRef<InGameDebugPlayerSelectDropdown> basePlayerDorpdown;
    engine::ObjectRef<engine::Dropdown> debugCharaSetDropdown;
    engine::ObjectRef<engine::Dropdown> debugDropDown;
    engine::ObjectRef<engine::Dropdown> questSelectDropDown;
    engine::ObjectRef<engine::Dropdown> areaSelectDropDown;
    engine::ObjectRef<engine::Dropdown> waveSelectDropDown;
    engine::ObjectRef<engine::Dropdown> startTimeDropDown;
    engine::ObjectRef<engine::Toggle> useUnpauseSkillUp;
    engine::ObjectRef<engine::Toggle> enableEnemyToggle;
    engine::ObjectRef<engine::Toggle> enableSpawnerLineToggle;
    engine::ObjectRef<engine::Toggle> enableRealTimeDebugUI;
    engine::ObjectRef<engine::Dropdown> comDropdown;
    engine::ObjectRef<engine::Text> roomStatusText;
    engine::ObjectRef<KorvoButton> recruitMultButton;
    engine::ObjectRef<engine::Text> recruitMultButtonText;
    engine::ObjectRef<engine::InputField> roomNumberInputField;
    engine::ObjectRef<KorvoButton> joinMultButton;
    engine::ObjectRef<engine::Text> joinMultButtonText;
    engine::ObjectRef<KorvoButton> startMultiButton;
    engine::ObjectRef<KorvoButton> startSoloButton;
    engine::ObjectRef<KorvoButton> loadSettingButton;
    engine::ObjectRef<KorvoButton> saveSettingButton;

    // --- validators of the debug input fields ---
    // The text as a decimal number; text that is none becomes "1.0" and gives 1.
    static float GetFloatAndValidateInputField(engine::InputField* inputField);
    // Text that is not a decimal number becomes "1.0".
    static void ValidateFloatInputField(engine::InputField* inputField);
    // The text as a whole number clamped to min .. max, written back; text that is none gives min.
    static void ValidateIntInputField(engine::InputField* inputField, int min, int max);

    // --- getters ---
    bool EnableEnemy() const;
    bool EnableCom() const { return MaxCom() != 0; }
    int MaxCom() const;
    bool EnableSpawnerDebugLine() const;
    bool EnableIseUnpauseSkillUp() const;
    bool EnableRealTimeDebugUI() const;
    bool IsStable() const override { return isStable; }
    int GetSelectedQuestId() const;
    int GetSelectedAreaId() const;
    int GetSelectedWaveId() const;
    int GetSelectedWaveStartTime() const;
    DebugDropDown GetDebudDropDown() const;
    // Row slot -> the row's invincibility (a PlayerDebugFunction::InvincibleType value).
    std::map<int, int> GetDebugPlayerSettings() const;
    // The panels' own lists; null without the panel or when the panel holds none.
    const DebugSkillLists* GetDebugAttackSkillList() const;
    const DebugSkillLists* GetDebugSupportSkillList() const;
    const DebugSkillLists* GetDebugResonanceSkillList() const;
    const DebugSkillLists* GetDebugAttackSkillForDamageRankingList() const;
    const DebugSkillLists* GetDebugSupportSkillForDamageRankingList() const;
    const DebugTapItemLists* GetDebugTapItemList() const;
    const std::vector<AssistCharacterInfo>* GetDebugAssists() const;
    // The adjusters' maps; absent without the panel.
    std::optional<std::map<int, int>> GetAreaEnemyHpRateDictionary() const;
    std::optional<std::map<int, int>> GetAreaEnemyAttackRateDictionary() const;
    std::optional<std::map<int, std::vector<int>>> GetWaveEnemyHpRateDictionary() const;
    std::optional<std::map<int, std::vector<int>>> GetWaveEnemyAttackRateDictionary() const;
    std::optional<std::map<int, int>> GetRandomAreaSelectedIndexDictionary() const;
    // Deck entries keyed by row slot, the device's participant first (insertion order).
    const std::vector<std::pair<int, InitialPlayerParamNetworkObject>>& OrderdedDebugPlayersById() const {
        return orderdedDebugPlayersById;
    }
    int GetCharacterId(int slot) const;
    int GetPlayerTeam() const { return Team; }
    // The row of a slot 1 to 4; null before start-up made it.
    InGameDebugPlayerSelectDropdown* GetPlayerRow(int slot) const;

    // --- sub-panels: the kept one, or a new one under the screen's parent ---
    InGameDebugSkillSelectorUI* GetDebugSkillSelectorUI();
    InGameDebugSkillSelectorForDamageRankingUI* GetDebugSkillSelectorForDamageRankingUI();
    InGameDebugEquipmentSelectorUI* GetEquipmentSelectorUI();
    InGameDebugTreasureSelectorUI* GetTreasureSelectorUI();
    InGameDebugAssistSelector* GetDebugAssistSelector();
    InGameDebugTapItemSelectorUI* GetTapItemSelectorUI();
    InGameDebugAreaEnemyAdjusterUI* GetAreaEnemyAdjusterUI();
    InGameDebugRandomAreaSelectorUI* GetRandomAreaSelectorUI();

    // --- quest, area, wave, start time ---
    void SetDorpDownParams(const std::vector<std::string>& labels, const std::vector<int>& questIds) override;
    void SetMapSelectValue(int questId, int areaId, int waveId, int startTime);
    // The room number of the input field: -1 for empty or non-numeric text.
    int GetRoomNumber() const;
    void SetRoomNumber(int roomNumber);

    // --- decks ---
    int GetStartWaepon(int slot) const;
    InitialPlayerParamNetworkObject UpdateEditPlayerDeckCommon(int slot,
                                                               const InitialPlayerParamNetworkObject& entry);
    void UpdateEditPlayerDeck(int slot);
    void UpdateEditPlayerDecks(bool isFixed, int joinNum);
    void UpdatePlayerStats(int slot);
    // Publishes the treasure buffs and the assists of the panels.
    void ApplyBuffInfo();
    void ApplyDamageRankinsSkillList();

    // --- presets ---
    DebugIngameInitialSetting CreateDebugIngameInitialSetting();
    void SaveDebugMenuSettings() override;
    void LoadDebugMenuSettingSaveData() override;
    // The in-game debug setting of the screen's choices (the getters in the setting's field order).
    GameManager::IngameDebugSetting CreateIngameDebugSetting() const override;
    void ApplyDebugMenuSettingSaveData(const DebugIngameInitialSetting* setting);

    // --- handlers bound in the template ---
    void OnClickRecruitMultiButton() { IsClickRecruitMultiButton = true; }
    void OnClickJoinMultiButton() { IsClickJoinMultiButton = true; }
    void OnClickStartMultiButton() { IsClickMultiStartButton = true; }
    void OnClickStartSoloButton() { IsClickSoloStartButton = true; }
    void OnChangeMapSelector(int index);
    void OnChangeAreaSelector(int index);
    void OnChangeDebugCharaSetDropdown(int index);
    void OnClickSkillButton();
    void OnClickDamageRankingSkillButton();
    void OnClickEquipmentButton();
    void OnClickTreasureButton();
    void OnClickAssistButton();
    void OnClickTapItemButton();
    void OnClickAreaEnemyAdjusterButton();
    void OnClickRandomAreaSelectorButton();
    void OnClickToggleTeam1() { OnClickToggleTeam(1); }
    void OnClickToggleTeam2() { OnClickToggleTeam(2); }
    void OnClickToggleTeam3() { OnClickToggleTeam(3); }
    // On the host: the room number of the input field as the room's lobby property.
    void OnClickRoomNumberApplyButton();
    // Hides or shows "HighUI/DebugButtons" and "HighUI/DebugFpsText" of the debug canvas.
    void OnDevButtonDown();
    void OnSoundTestButtonDown();
    void OnClickLoadSettingButton() {}
    void OnClickSaveSettingButton() {}

    // The current state, StateEventId::None before start-up.
    StateEventId CurrentState() const { return currentState; }

    bool IsClickRecruitMultiButton = false;
    bool IsClickJoinMultiButton = false;
    bool IsClickMultiStartButton = false;
    bool IsClickSoloStartButton = false;
    int Team = 1;
    bool isFixedPlayerType = false;

    // The components of the screen, its rows and panels, for the template loader.
    static void Register(engine::ComponentRegistry& registry);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    using Machine = engine::StateMachine<NetworkManagerUI, StateEventId>;

    void OnClickToggleTeam(int team);
    void StartStateMachine();
    // Connects to the room service (bound to the screen); finishedConnectToServer once it ended,
    // with any result.
    void ConnectToServer();
    engine::Task<void> ConnectToServerAsync();
    void MakeRows();
    template <class Panel>
    Panel* GetPanel(engine::ObjectRef<Panel>& kept, const char* name);
    void BuildAreaList(int questId);
    void BuildWaveList(int questId, int areaId);
    void BuildStartTimeList(int maxSeconds);
    // The room seed it drew.
    int WriteRoomStatus(int phase, int questKind, int actorCount);
    void SetButtonTexts(const char* recruit, const char* join);
    void SetButtonsInteractable(bool recruit, bool join, bool multi, bool solo);
    void SetRoomStatusText(const std::string& text);
    void OnUpdateCharacterData(int slot);
    void OnUpdateEquipment();
    void OnUpdateTreasure();

    std::unique_ptr<Machine> stateMachine;
    StateEventId currentState = StateEventId::None;
    bool finishedConnectToServer = false;
    std::vector<int> questDropdownValues;
    std::vector<int> debugSetIdList;
    bool isStable = false;
    bool devButtonEnable = false;
    std::map<int, engine::ObjectRef<InGameDebugPlayerSelectDropdown>> playerTypeDropDowns;
    // Slots whose row start-up has not finished yet (step 9 of the start-up), in order.
    std::vector<int> pendingRows;
    engine::ObjectRef<InGameDebugSkillSelectorUI> debugSkillSelector;
    engine::ObjectRef<InGameDebugSkillSelectorForDamageRankingUI> debugSkillSelectorForDamageRanking;
    engine::ObjectRef<InGameDebugEquipmentSelectorUI> debugEquipmentSelector;
    engine::ObjectRef<InGameDebugTreasureSelectorUI> debugTreasureSelector;
    engine::ObjectRef<InGameDebugAssistSelector> debugAssistSelector;
    engine::ObjectRef<InGameDebugTapItemSelectorUI> debugTapItemSelector;
    engine::ObjectRef<InGameDebugAreaEnemyAdjusterUI> debugAreaEnemyAdjuster;
    engine::ObjectRef<InGameDebugRandomAreaSelectorUI> debugRandomAreaSelector;
    std::vector<std::pair<int, InitialPlayerParamNetworkObject>> orderdedDebugPlayersById;
};
