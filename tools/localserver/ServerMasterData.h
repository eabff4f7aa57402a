#pragma once
// The master rows the back end's rules read, from the built master-data database (SQLCipher)
// opened read-only at start: the app settings of the stamina rule (setting 3: minutes per refill,
// setting 4: stamina per refill) and of the day change (setting 1), the stamina recoveries (their
// amounts and day limits, the gem price of the first of the day), the quests, the feature open
// conditions, the characters, assist characters, items and equipment that a player may own,
// what using an item does (its use row, the contents of a select box) and the login bonuses.
//
// The rows are held in the back end's master-table records; they are read whole, whatever their
// `enable`.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CharacterGrowthRows.h"
#include "backend/records/master/MasterTableRecords.h"

namespace localserver {

using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterFeatureOpenCondition;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterItem;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterItemUse;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterLoginBonus;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterLoginBonusCondition;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterLoginBonusDetail;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterLoginBonusReward;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterPlayerRank;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterQuest;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterQuestReward;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterQuestSchedule;
using KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterSelectBoxDetail;

// When the store-review prompt is asked for (app settings 5 to 7).
struct ReviewSettings {
    // A quest result asks once this stage has been cleared.
    int startStageId = 0;
    // Declines after which it is never asked again.
    int cancelLimit = 0;
    // Days after a decline before it is asked again.
    int repostDays = 0;
};

struct StaminaSettings {
    double rechargeIntervalMinutes = 0;
    int rechargeValue = 0;
};

// One way of recovering stamina (a row of master_stamina_recovers).
struct StaminaRecovery {
    // Stamina added by one recovery.
    int stamina = 0;
    // Recoveries a player may make of this way on one game day.
    int dayLimit = 0;
};

class ServerMasterData {
  public:
    // Reads the file under the password. False, and why in one line (naming the file, the table
    // or the setting), when the file is not a master database under that password or lacks a
    // table or row the rules read.
    bool Open(const std::string& path, const std::string& password, std::string* error);

    const StaminaSettings& Stamina() const { return stamina_; }
    const ReviewSettings& Review() const { return review_; }
    // When a game day begins: seconds after midnight, Japan time (app setting 1, "HH:MM:SS").
    int DailyChangeSeconds() const { return dailyChangeSeconds_; }

    // The recovery of a StaminaRecoverType (of several rows of one type the last counts); none
    // when the table has no row of it.
    std::optional<StaminaRecovery> StaminaRecoveryOf(int recoverType) const;
    // The gems of the first gem recovery of a day (the amount of the master_app_commons row of
    // SystemType.StaminaRecoverByGem); none without that row.
    std::optional<int> GemRecoveryPrice() const { return gemRecoveryPrice_; }

    const std::vector<MasterQuest>& Quests() const { return quests_; }
    // The quest of that id (the first row), or null.
    const MasterQuest* Quest(int id) const;
    const std::vector<MasterQuestSchedule>& QuestSchedules() const { return schedules_; }
    const std::vector<MasterQuestReward>& QuestRewards() const { return rewards_; }
    // The highest area of the quest's area resources (0 without one).
    int QuestAreaCount(int questId) const;
    // The player ranks in table order.
    const std::vector<MasterPlayerRank>& PlayerRanks() const { return ranks_; }
    const std::vector<MasterFeatureOpenCondition>& FeatureOpenConditions() const {
        return featureConditions_;
    }

    bool HasCharacter(int id) const { return characters_.contains(id); }
    bool HasAssistCharacter(int id) const { return assists_.contains(id); }
    bool HasItem(int id) const { return items_.contains(id); }
    bool HasEquipment(int id) const { return equipment_.contains(id); }
    // The equipment row of that id; null when there is none.
    const KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterEquipment* Equipment(int id) const;

    // The first item row of that id; null when there is none.
    const MasterItem* Item(int id) const;
    // The first item-use row of that id; null when there is none.
    const MasterItemUse* ItemUse(int id) const;
    // The content row of that id; null when there is none.
    const MasterSelectBoxDetail* SelectBoxDetail(int id) const;
    // The rows of character and assist growth.
    const CharacterGrowthRows& CharacterGrowth() const { return characterGrowth_; }

    // The login bonuses with their conditions, day cells and the cells' rewards, in table order.
    const std::vector<MasterLoginBonus>& LoginBonuses() const { return loginBonuses_; }
    const std::vector<MasterLoginBonusCondition>& LoginBonusConditions() const {
        return loginBonusConditions_;
    }
    const std::vector<MasterLoginBonusDetail>& LoginBonusDetails() const { return loginBonusDetails_; }
    const std::vector<MasterLoginBonusReward>& LoginBonusRewards() const { return loginBonusRewards_; }

  private:
    StaminaSettings stamina_;
    int dailyChangeSeconds_ = 0;
    ReviewSettings review_;
    std::map<int, StaminaRecovery> staminaRecoveries_;
    std::optional<int> gemRecoveryPrice_;
    std::vector<MasterQuest> quests_;
    std::vector<MasterQuestSchedule> schedules_;
    std::vector<MasterQuestReward> rewards_;
    std::map<int, int> areaCounts_;
    std::vector<MasterPlayerRank> ranks_;
    std::vector<MasterFeatureOpenCondition> featureConditions_;
    std::set<int> characters_;
    std::set<int> assists_;
    std::set<int> items_;
    std::map<int, KorvoFunctionApp::AzureFunction::Model::MasterTable::MasterEquipment> equipment_;
    std::vector<MasterItem> itemRows_;
    std::vector<MasterItemUse> itemUses_;
    std::vector<MasterSelectBoxDetail> selectBoxDetails_;
    CharacterGrowthRows characterGrowth_;
    std::vector<MasterLoginBonus> loginBonuses_;
    std::vector<MasterLoginBonusCondition> loginBonusConditions_;
    std::vector<MasterLoginBonusDetail> loginBonusDetails_;
    std::vector<MasterLoginBonusReward> loginBonusRewards_;
};

}  // namespace localserver
