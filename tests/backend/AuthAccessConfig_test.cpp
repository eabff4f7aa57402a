// The back-end function names: every member of AuthAccessConfig holds the name the back end
// expects, letter for letter, including those that differ from their member's name and the
// irregular spellings.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/core/AuthAccessConfig.h"

namespace {

// One row of the table, holding three texts that the tests compare in pairs: value against wire
// shows whether the constant is right, and value against member shows whether the function is
// named differently from the constant. For QuestStage the row holds "QuestStage", the constant's
// own text, and "QuestStageList".
struct FunctionName {
    // The identifier typed out as text, since the program cannot ask a constant for its name. It
    // labels failures and fills the list of renamed members, so a typing error here would make an
    // ordinary row look renamed.
    const char* member;
    // Taken from AuthAccessConfig itself. A view copies no characters, so the text of the constant
    // has to outlive the table.
    std::string_view value;
    // The expected text, written as a literal and not derived from the constant, so that a change
    // to the constant shows up as a mismatch.
    const char* wire;
};

// The single list both tests read. A new constant needs a row here and a higher row count in the
// first test. If its function is named differently, it also needs an entry in the renamed list of
// the second test, at the position its row has here; if that function name starts with a small
// letter, the capital letter check needs another exception.
const std::vector<FunctionName>& FunctionNames() {
    // A local static is filled on the first call, which comes from a running test, and not during
    // static initialisation, where the order between source files is not fixed. Later calls reuse
    // the same rows.
    static const std::vector<FunctionName> names = {
        {"GetMissionReward", AuthAccessConfig::GetMissionReward, "ClaimMissionReward"},
        {"ClaimMonlyPass", AuthAccessConfig::ClaimMonlyPass, "ClaimMonthlyPass"},
        {"InputName", AuthAccessConfig::InputName, "InputName"},
        {"LoginPlayer", AuthAccessConfig::LoginPlayer, "LoginPlayer"},
        {"RegisterPlayer", AuthAccessConfig::RegisterPlayer, "RegisterPlayer"},
        {"StartTreasureBox", AuthAccessConfig::StartTreasureBox, "StartTreasureBox"},
        {"EndTreasureBox", AuthAccessConfig::EndTreasureBox, "EndTreasureBox"},
        {"Home", AuthAccessConfig::Home, "Home"},
        {"QuestStage", AuthAccessConfig::QuestStage, "QuestStageList"},
        {"CharacterList", AuthAccessConfig::CharacterList, "CharacterList"},
        {"SetEquipment", AuthAccessConfig::SetEquipment, "SetEquipment"},
        {"CharacterLevelUp", AuthAccessConfig::CharacterLevelUp, "CharacterLevelup"},
        {"AssistCharacterLevelUp", AuthAccessConfig::AssistCharacterLevelUp, "AssistCharacterLevelup"},
        {"CharacterEvolution", AuthAccessConfig::CharacterEvolution, "CharacterEvolution"},
        {"AssistCharacterAddAwakeningExp", AuthAccessConfig::AssistCharacterAddAwakeningExp,
         "AssistCharacterAddAwakeningExp"},
        {"DeckInfo", AuthAccessConfig::DeckInfo, "GetDeckList"},
        {"SetDeck", AuthAccessConfig::SetDeck, "SetDeck"},
        {"EquipLevelUp", AuthAccessConfig::EquipLevelUp, "EquipmentLevelup"},
        {"EquipLevelDown", AuthAccessConfig::EquipLevelDown, "EquipmentLeveldown"},
        {"GradeUp", AuthAccessConfig::GradeUp, "EquipmentGradeup"},
        {"GradeDown", AuthAccessConfig::GradeDown, "EquipmentGradedown"},
        {"GetEquipList", AuthAccessConfig::GetEquipList, "GetEquipmentList"},
        {"GetShop", AuthAccessConfig::GetShop, "GetShopList"},
        {"SetWishList", AuthAccessConfig::SetWishList, "SetWishList"},
        {"GachaDraw", AuthAccessConfig::GachaDraw, "GachaDraw"},
        {"GetMissionList", AuthAccessConfig::GetMissionList, "GetMissionList"},
        {"QuestResult", AuthAccessConfig::QuestResult, "QuestResult"},
        {"QuestStart", AuthAccessConfig::QuestStart, "QuestStart"},
        {"StaminaRecover", AuthAccessConfig::StaminaRecover, "StaminaRecover"},
        {"StaminaSendReceive", AuthAccessConfig::StaminaSendReceive, "StaminaSendReceive"},
        {"AddItemDebug", AuthAccessConfig::AddItemDebug, "AddItemDebug"},
        {"AddEquipDebug", AuthAccessConfig::AddEquipDebug, "AddEquipDebug"},
        {"RegisterNftPlatform", AuthAccessConfig::RegisterNftPlatform, "RegisterNftPlatform"},
        {"CharacterRelease", AuthAccessConfig::CharacterRelease, "CharacterRelease"},
        {"ShopBuy", AuthAccessConfig::ShopBuy, "ShopBuy"},
        {"GetFriendList", AuthAccessConfig::GetFriendList, "GetFriend"},
        {"FriendApply", AuthAccessConfig::FriendApply, "FriendApply"},
        {"GetExpedition", AuthAccessConfig::GetExpedition, "GetExpedition"},
        {"ExpeditionEnd", AuthAccessConfig::ExpeditionEnd, "ExpeditionEnd"},
        {"PresentReceive", AuthAccessConfig::PresentReceive, "PresentReceive"},
        {"ExpeditionStartDebug", AuthAccessConfig::ExpeditionStartDebug, "ExpeditionStartDebug"},
        {"TimeSaveResetDebug", AuthAccessConfig::TimeSaveResetDebug, "TimeSaveResetDebug"},
        {"FriendDebug", AuthAccessConfig::FriendDebug, "FriendDebug"},
        {"SearchPlayer", AuthAccessConfig::SearchPlayer, "SearchPlayer"},
        {"QuestDebug", AuthAccessConfig::QuestDebug, "QuestDebug"},
        {"FriendStaminaDebug", AuthAccessConfig::FriendStaminaDebug, "FriendStaminaDebug"},
        {"PlayerRankDebug", AuthAccessConfig::PlayerRankDebug, "PlayerRankDebug"},
        {"QuestRestart", AuthAccessConfig::QuestRestart, "QuestRestart"},
        {"QuestRevival", AuthAccessConfig::QuestRevival, "QuestRevival"},
        {"ItemUse", AuthAccessConfig::ItemUse, "ItemUse"},
        {"SelectBoxItemUse", AuthAccessConfig::SelectBoxItemUse, "SelectBoxItemUse"},
        {"LoginBonusDebug", AuthAccessConfig::LoginBonusDebug, "LoginBonusDebug"},
        {"ExpeditionTimeSave", AuthAccessConfig::ExpeditionTimeSave, "ExpeditionTimeSave"},
        {"EquipmentGradeupAll", AuthAccessConfig::EquipmentGradeupAll, "EquipmentGradeupAll"},
        {"AddTreasureDebug", AuthAccessConfig::AddTreasureDebug, "AddTreasureDebug"},
        {"SetMovieWatched", AuthAccessConfig::SetMovieWatched, "setMovieWatched"},
        {"FeatureOpenDebug", AuthAccessConfig::FeatureOpenDebug, "FeatureOpenDebug"},
        {"TreasureBoxLevelUp", AuthAccessConfig::TreasureBoxLevelUp, "TreasureBoxLevelUp"},
        {"ClaimRankUpPass", AuthAccessConfig::ClaimRankUpPass, "claimRankUpPass"},
        {"GetPeriodChangeShop", AuthAccessConfig::GetPeriodChangeShop, "GetPeriodChangeShopList"},
        {"PurchaseFreeItem", AuthAccessConfig::PurchaseFreeItem, "PurchaseFreeItem"},
        {"ClaimPeriodChangeShopReward", AuthAccessConfig::ClaimPeriodChangeShopReward,
         "ClaimPeriodChangeStoreReward"},
        {"GetMissionPass", AuthAccessConfig::GetMissionPass, "GetMIssionPass"},
        {"ClaimMissionPassReward", AuthAccessConfig::ClaimMissionPassReward, "ClaimMissionPassReward"},
        {"MissionPassDebug", AuthAccessConfig::MissionPassDebug, "MissionPassDebug"},
        {"ClaimMissionPassLoopReward", AuthAccessConfig::ClaimMissionPassLoopReward,
         "ClaimMissionPassLoopReward"},
        {"SetPlayerInfoCharaId", AuthAccessConfig::SetPlayerInfoCharaId, "SetPlayerInfoCharaId"},
        {"SetTermsConfirmed", AuthAccessConfig::SetTermsConfirmed, "SetTermsConfirmed"},
        {"SetTutorialProgress", AuthAccessConfig::SetTutorialProgress, "SetTutorialProgress"},
        {"SetTreasureImageWatched", AuthAccessConfig::SetTreasureImageWatched, "SetTreasureImageWatched"},
        {"SetDeckImageWatched", AuthAccessConfig::SetDeckImageWatched, "SetDeckImageWatched"},
        {"EquipmentGradeupImageWatched", AuthAccessConfig::EquipmentGradeupImageWatched,
         "EquipmentGradeupImageWatched"},
        {"AccountTransfer", AuthAccessConfig::AccountTransfer, "AccountTransfer"},
        {"AccountLogin", AuthAccessConfig::AccountLogin, "AccountLogin"},
        {"CharacterDebug", AuthAccessConfig::CharacterDebug, "CharacterDebug"},
        {"AssistCharacterDebug", AuthAccessConfig::AssistCharacterDebug, "AssistCharacterDebug"},
        {"AllAssistCharacterDebug", AuthAccessConfig::AllAssistCharacterDebug, "AllAssistCharacterDebug"},
        {"AccountDelete", AuthAccessConfig::AccountDelete, "AccountDelete"},
        {"MultiQuestDisconnection", AuthAccessConfig::MultiQuestDisconnection, "MultiQuestDisconnection"},
        {"SetReviewStatus", AuthAccessConfig::SetReviewStatus, "SetReviewStatus"},
        {"SetMultiQuestImageWatched", AuthAccessConfig::SetMultiQuestImageWatched,
         "SetMultiQuestImageWatched"},
        {"ClaimChanceLotteryReward", AuthAccessConfig::ClaimChanceLotteryReward, "ClaimChanceLotteryReward"},
        {"DrawChanceLotteryGacha", AuthAccessConfig::DrawChanceLotteryGacha, "DrawChanceLotteryGacha"},
        {"ExchangeChanceLotteryPoint", AuthAccessConfig::ExchangeChanceLotteryPoint,
         "ExchangeChanceLotteryPoint"},
        {"ProgressWatchAdCmMission", AuthAccessConfig::ProgressWatchAdCmMission, "ProgressWatchAdCmMission"},
        {"ChanceLotteryDebug", AuthAccessConfig::ChanceLotteryDebug, "ChanceLotteryDebug"},
        {"BuyChanceLotteryGachaCoin", AuthAccessConfig::BuyChanceLotteryGachaCoin,
         "BuyChanceLotteryGachaCoin"},
        {"DamageRankingCountDebug", AuthAccessConfig::DamageRankingCountDebug, "DamageRankingCountDebug"},
        {"QuestDamageRecord", AuthAccessConfig::QuestDamageRecord, "QuestDamageRecord"},
        {"QuestDamageRanking", AuthAccessConfig::QuestDamageRanking, "QuestDamageRanking"},
        {"EquipmentLock", AuthAccessConfig::EquipmentLock, "EquipmentLock"},
        {"QuestDamageRankingDetail", AuthAccessConfig::QuestDamageRankingDetail, "QuestDamageRankingDetail"},
        {"MatchingStandby", AuthAccessConfig::MatchingStandby, "MatchingStandby"},
        {"MatchingDisconnection", AuthAccessConfig::MatchingDisconnection, "MatchingDisconnection"},
        {"SetPickupGachaImageWatched", AuthAccessConfig::SetPickupGachaImageWatched,
         "SetPickupGachaImageWatched"},
        {"SetAssistCharacterPickupGachaImageWatched",
         AuthAccessConfig::SetAssistCharacterPickupGachaImageWatched,
         "SetAssistCharacterPickupGachaImageWatched"},
        {"FakeTimeDebug", AuthAccessConfig::FakeTimeDebug, "FakeTimeDebug"},
    };
    // A reference to the static table, valid for the rest of the program, so callers can loop over
    // it directly without copying the rows.
    return names;
}

}  // namespace

// Compares each constant with its literal. An edit to either side fails here until the other one
// follows, which makes a change of a function name a deliberate step in two places.
TEST(AuthAccessConfigTest, EveryMemberHoldsTheFunctionNameTheBackEndExpects) {
    // Counts the rows of the table, not the members of AuthAccessConfig, which C++ cannot
    // enumerate here. It catches a row lost or added by accident, and it is fatal because a loop
    // over an incomplete table would pass without having checked every name.
    ASSERT_EQ(FunctionNames().size(), 97u);
    for (const FunctionName& name : FunctionNames()) {
        // Adds the member name to a failure below, which would otherwise show the two differing
        // texts without saying which constant holds the wrong one.
        SCOPED_TRACE(name.member);
        // Comparing a string_view with a C string compares characters, not pointers, and letter
        // case counts: "CharacterLevelUp" would not pass for "CharacterLevelup". The check is not
        // fatal, so one run reports all the rows that differ.
        EXPECT_EQ(name.value, name.wire);
    }
}

// Guards the spellings that look like mistakes against being tidied up. The first test would let
// such an edit through if the table row were changed along with the constant; the expectations
// here are written out a second time and would still fail.
TEST(AuthAccessConfigTest, TheOddNamesAreSentAsTheyAreSpelled) {
    // Members whose function is named otherwise.
    std::vector<std::string> renamed;
    // Collects the rows whose text differs from the member name, in table order. Home holds "Home"
    // and is passed over; DeckInfo holds "GetDeckList" and is added. A difference in letter case
    // is enough, which is how CharacterLevelUp gets in with "CharacterLevelup".
    for (const FunctionName& name : FunctionNames())
        if (name.value != name.member) renamed.push_back(name.member);
    // Works in both directions: a constant changed to match its member drops out of the list, and
    // one that newly differs joins it. The 18 names leave 79 of the 97 rows where both texts
    // agree. Order matters, as vectors compare element by element, so moving a row in the table
    // means moving its entry here. The parentheses around the vector keep the commas in its braces
    // from splitting the macro's arguments.
    EXPECT_EQ(renamed, (std::vector<std::string>{"GetMissionReward", "ClaimMonlyPass", "QuestStage",
                                                 "CharacterLevelUp", "AssistCharacterLevelUp", "DeckInfo",
                                                 "EquipLevelUp", "EquipLevelDown", "GradeUp", "GradeDown",
                                                 "GetEquipList", "GetShop", "GetFriendList",
                                                 "SetMovieWatched", "ClaimRankUpPass", "GetPeriodChangeShop",
                                                 "ClaimPeriodChangeShopReward", "GetMissionPass"}));
    // The irregular spellings, letter case included.
    EXPECT_EQ(AuthAccessConfig::SetMovieWatched, "setMovieWatched");
    // Differs from the member in the first letter alone, like setMovieWatched above. These two are
    // also the exceptions named in the loop below.
    EXPECT_EQ(AuthAccessConfig::ClaimRankUpPass, "claimRankUpPass");
    // The fifth letter is a capital I. The neighbouring names GetMissionList and
    // ClaimMissionPassReward have the usual small one, so the spelling cannot be carried over from
    // them.
    EXPECT_EQ(AuthAccessConfig::GetMissionPass, "GetMIssionPass");
    EXPECT_EQ(AuthAccessConfig::DeckInfo, "GetDeckList");
    // Here the function name is shorter than the member, while GetShop goes the other way with
    // "GetShopList". No rule turns one into the other, so each pair has to be looked up.
    EXPECT_EQ(AuthAccessConfig::GetFriendList, "GetFriend");
    // Every other name starts with a capital letter.
    for (const FunctionName& name : FunctionNames())
        if (name.value != "setMovieWatched" && name.value != "claimRankUpPass") {
            // isupper takes an int that must fit an unsigned char or be EOF. Where plain char is
            // signed, a byte above 127 would arrive as a negative number without the cast.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name.value.front()))) << name.member;
        }
}
