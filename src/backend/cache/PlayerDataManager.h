#pragma once
// The client's copy of the player's server state. After a successful call each endpoint copies
// the sections of its response it is responsible for into it; screens read it instead of asking
// the server again. Nothing in it is persisted. Records are kept by reference (std::shared_ptr)
// as the response delivered them, so every holder of a stored record sees changes made in place.
//
// Held here: what the login, the terms and movie flags and the quest restart fill (the player
// record, the pending quest, the restart record and the sections it carries, the terms flag, the
// auto-repeat state), and the two stamina settings that SetupPlayerData reads from master data.
//
// The state belongs to one user: SwitchUser (called by the login) puts every member back to its
// initial value when the login names another user than the one whose state is held, so a
// transfer or a new registration never shows the previous account's data. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/BackendEnums.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"
#include "backend/records/QuestRestartRecords.h"
#include "backend/records/QuestRevivalRecords.h"
#include "core/singletons/Singleton.h"

// The auto-repeat state of quests; a fresh record has every member false or 0.
struct AutoQuestData {
    // A repeat of RepeatingQuestId is requested the next time the home screen opens.
    bool RepeatQuest = false;
    // An auto-repeated run is in progress.
    bool IsAutoQuestActive = false;
    // The last repeated run was lost; repetition ends.
    bool IsLose = false;
    // Each repeat uses an experience ticket.
    bool useExpTicket = false;
    std::int32_t RepeatingQuestId = 0;
};

// The members that hold one user's state, with their initial values.
struct PlayerDataCacheState {
    std::shared_ptr<KorvoFunctionApp::PlayerData> PlayerData =
        std::make_shared<KorvoFunctionApp::PlayerData>();
    std::shared_ptr<KorvoFunctionApp::CharacterListData> CharacterListData;
    std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> AssistCharacterListData;
    // Owned equipment, keyed by itemInstanceId.
    std::optional<std::vector<KorvoFunctionApp::EquipmentData>> GetEquipmentListData;
    std::optional<std::vector<KorvoFunctionApp::PlayerTreasureInfo>> TreasureInfos;
    // The player's decks by deck index (the deck endpoint fills it once it exists).
    std::optional<std::vector<KorvoFunctionApp::ResDeckData>> DeckList;
    // The owned items; none until an endpoint stores a list.
    std::shared_ptr<KorvoFunctionApp::ItemListData> ItemListData;
    // The answer of the last quest revival (its revivalCount is the revivals used in the quest).
    std::shared_ptr<KorvoFunctionApp::QuestRevivalData> QuestRevivalData;
    // The stamina refill schedule of the last answer that carried one.
    std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> StaminaRechargeData;
    // How the server settled a co-op quest left through a disconnection, for the home screen.
    std::shared_ptr<KorvoFunctionApp::MultiQuestDisconnectionData> MultiQuestDisconnectionData;
    AutoQuestData AutoQuest;

  protected:
    std::shared_ptr<KorvoFunctionApp::QuestContinueData> pendingData;
    std::shared_ptr<KorvoFunctionApp::QuestRestartInfo> restartData;
    std::shared_ptr<KorvoFunctionApp::ResDeckData> questRestartPendingDeck;
    std::shared_ptr<KorvoFunctionApp::GetPresentResponse> presentData;
    bool isTermsOfServiceAgree = false;
};

class PlayerDataManager : public Singleton<PlayerDataManager>, public PlayerDataCacheState {
  public:
    // A quest interrupted earlier that can still be continued; none when there is none.
    const std::shared_ptr<KorvoFunctionApp::QuestContinueData>& PendingData() const { return pendingData; }
    // What restarting the interrupted quest needs.
    const std::shared_ptr<KorvoFunctionApp::QuestRestartInfo>& RestartData() const { return restartData; }
    // The deck of the quest being restarted.
    const std::shared_ptr<KorvoFunctionApp::ResDeckData>& QuestRestartPendingDeck() const {
        return questRestartPendingDeck;
    }
    // The present box page.
    const std::shared_ptr<KorvoFunctionApp::GetPresentResponse>& PresentData() const { return presentData; }
    bool IsTermsOfServiceAgree() const { return isTermsOfServiceAgree; }

    // Stores the player record, then reads the stamina settings from master data: while master
    // data is not stable they keep their values; otherwise app setting 3 (minutes between refills,
    // a decimal number) and 4 (stamina per refill, an integer) replace both. A missing record, or
    // master data without those rows, with a repeated id or with a value that does not parse,
    // raises PlayerDataError (a record given is stored first).
    void SetupPlayerData(std::shared_ptr<KorvoFunctionApp::PlayerData> data);
    // The player's tutorialProgress, when PlayerData and its userInfo exist.
    void SetTutorialProgress(KorvoFunctionApp::TutorialProgress tutorialProgress);
    void SetPendingData(std::shared_ptr<KorvoFunctionApp::QuestContinueData> setPendingData);
    // With a record: the sections it carries replace the cached ones (PlayerData directly, without
    // re-reading the stamina settings; the characters, assist characters, pending deck, equipment,
    // treasures and present box); a section the record leaves null keeps the cached one. In every
    // case RestartData becomes the argument, so none clears only RestartData.
    void SetRestartData(std::shared_ptr<KorvoFunctionApp::QuestRestartInfo> setRestartData);
    void SetIsTermsOfServiceAgree(bool setIsTermsOfServiceAgree);
    // Replaces the owned items' list (an ItemListData record is made when there is none).
    void SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo> itemInfos);
    // Stores the wallet in PlayerData.
    void SetupCurrency(std::shared_ptr<KorvoFunctionApp::VirtualCurrencyInfo> virtualCurrency);
    // Stores the revival record; the item list and the wallet it carries replace the cached ones.
    void SetQuestRevivalData(std::shared_ptr<KorvoFunctionApp::QuestRevivalData> data);
    // Stores the refill schedule and takes its ap as the player's; a missing record raises
    // PlayerDataError.
    void SetStaminaRechargeData(std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> data);
    // Stores the settlement (none clears it); one that is present hands its refill schedule to
    // SetStaminaRechargeData.
    void SetMultiQuestDisconnectionData(std::shared_ptr<KorvoFunctionApp::MultiQuestDisconnectionData> data);

    // Paid plus free gems; 0 without a wallet.
    int GetGemNum() const;
    // The gold of the wallet; 0 without one.
    int GetGoldNum() const;
    // The owned count of an item: 0 before an item list is stored; 130000 is the gold, 150000
    // the gems; otherwise the num of the first entry with that id, 0 when there is none.
    int GetItemNum(int itemId) const;

    // Makes the state that of userId: when another user's state is held, every member of
    // PlayerDataCacheState goes back to its initial value first.
    void SwitchUser(const std::string& userId);
    // The user whose state is held; none before the first login (a developer start).
    const std::optional<std::string>& StateUserId() const { return stateUserId_; }

    // The stamina settings: minutes between two refills and stamina added per refill; 0 until
    // SetupPlayerData runs with stable master data.
    double StaminaRechargeInterval() const { return staminaRechargeInterval; }
    std::int32_t StaminaRechargeValue() const { return staminaRechargeValue; }

  private:
    void ReadStaminaSettings();

    // The user whose state is held; none before the first login.
    std::optional<std::string> stateUserId_;
    double staminaRechargeInterval = 0;
    std::int32_t staminaRechargeValue = 0;
};
