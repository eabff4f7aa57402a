/*
 * Answers questions about one quest row: its cost, the battle-power label it shows, the boosts it
 * carries and whether automatic play is open. The label methods pick a key and hand it to the
 * caller's text lookup. The automatic-play checks all rest on HasAutoplayingSetting, which reads
 * stage records supplied by the caller, and nothing is cached in the row. The cost and deck checks
 * also read local save preferences, so equal arguments can give different results over time.
 */
#include "masterdata/tables/QuestTables.h"

#include <algorithm>

#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

constexpr std::string_view kRecommendDeck = "KEY_RECOMMEND_DECK_POTENTIAL";
constexpr std::string_view kRequireMain = "KEY_REQUIRE_MAIN_POTENTIAL";
constexpr std::string_view kCommonMain = "KEY_COMMON_MAIN_POTENTIAL";
constexpr std::string_view kCommonDeck = "KEY_COMMON_DECK_POTENTIAL";

// An empty key gives an empty text without calling the lookup, which is how a quest with both
// forces at 0 ends up with no label.
std::string Localized(std::string_view key, const MasterQuest::TextLookup& outGameText) {
    if (key.empty()) return {};
    return outGameText(std::string(key));
}

// Searches the lists of every stage type, unlike EventStageData. The result points into stageInfo,
// so it is valid only while the caller keeps those vectors unchanged.
const MasterQuest::StageData* FindStage(const std::vector<MasterQuest::StageLists>& stageInfo, int stageId) {
    for (const MasterQuest::StageLists& list : stageInfo)
        for (const MasterQuest::StageData& stage : list.stages)
            if (stage.stageId == stageId) return &stage;
    return nullptr;
}

}  // namespace

int MasterQuest::CostWithApDoubleCheck(bool isDoubleApAvaliable) const {
    const bool toggleOn =
        LocalSaveManagerExtension::Get<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, false);
    return toggleOn && isDoubleApAvaliable ? cost * 2 : cost;
}

const MasterQuest* MasterQuest::Get(const MasterList<MasterQuest>& quests, int questId) {
    for (const MasterQuest& quest : quests)
        if (quest.id == questId) return &quest;
    return nullptr;
}

std::string_view MasterQuest::GetReccommendOrRequireBpLabelKey() const {
    if (recommend_force > 0) return kRecommendDeck;
    // Reached only when recommend_force is 0 or below, so a positive recommendation wins over a
    // requirement.
    if (require_force >= 1)
        return static_cast<JoinType>(join_type) == JoinType::Multi ? kRequireMain : kRecommendDeck;
    if (recommend_force != 0 || require_force != 0) return kRecommendDeck;
    return {};
}

std::string MasterQuest::GetReccommendOrRequireBpLabel(const TextLookup& outGameText) const {
    return Localized(GetReccommendOrRequireBpLabelKey(), outGameText);
}

std::string_view MasterQuest::GetDeckOrMainBpLabelKey() const {
    return static_cast<JoinType>(join_type) == JoinType::Multi ? kCommonMain : kCommonDeck;
}

std::string MasterQuest::GetDeckOrMainBpLabel(const TextLookup& outGameText) const {
    return Localized(GetDeckOrMainBpLabelKey(), outGameText);
}

std::vector<int> MasterQuest::BoostIds() const {
    std::vector<int> ids;
    std::size_t start = 0;
    // The <= lets a text ending in a comma yield one last empty entry, and substr accepts a start
    // equal to the size. For "3,7" start goes 0, 2, 4 and the loop ends at 4, past the size 3.
    while (start <= boost_id.size()) {
        std::size_t comma = boost_id.find(',', start);
        if (comma == std::string::npos) comma = boost_id.size();
        const MasterDataParamReaders::ColonParamsParser entry(
            std::string_view(boost_id).substr(start, comma - start));
        if (entry.Count == 1 && entry.CanUseIndex(0)) ids.push_back(entry.GetInt(0));
        start = comma + 1;
    }
    return ids;
}

std::optional<std::string> MasterQuest::GetBoostText(const MasterList<MasterQuestBoost>& boosts) const {
    const std::vector<int> ids = BoostIds();
    // The outer loop runs over the boost table, so table order decides and not the order in
    // boost_id: "7,3" gives the name of boost 3 if its row comes first.
    for (const MasterQuestBoost& boost : boosts)
        if (boost.id > 0 && std::find(ids.begin(), ids.end(), boost.id) != ids.end()) return boost.name;
    return std::nullopt;
}

const MasterQuest::StageData* MasterQuest::EventStageData(const std::vector<StageLists>& stageInfo) const {
    for (const StageLists& list : stageInfo) {
        if (static_cast<StageType>(list.stageType) != StageType::Event) continue;
        for (const StageData& stage : list.stages)
            if (stage.stageId == id) return &stage;
        // Ends the search at the first event list; a later list of the same type is not looked at.
        return nullptr;
    }
    return nullptr;
}

bool MasterQuest::HasAutoplayingSetting(const StageData* stageData,
                                        const std::vector<StageLists>& stageInfo) const {
    // A record passed in is used as it is, without comparing its stageId to this quest.
    if (stageData == nullptr) stageData = FindStage(stageInfo, id);
    if (stageData == nullptr) return false;
    return !IsDamageRankingQuest() && auto_require_force >= 1 && stageData->clearCount > 0;
}

bool MasterQuest::IsAbleAutoplay(int currentForce, const StageData* stageData,
                                 const std::vector<StageLists>& stageInfo) const {
    return HasAutoplayingSetting(stageData, stageInfo) && currentForce >= auto_require_force;
}

bool MasterQuest::IsDeckIsAbleAutoplay(std::optional<int> deckNumber,
                                       const std::vector<StageLists>& stageInfo,
                                       const std::vector<DeckPower>& decks) const {
    const StageData* stage = FindStage(stageInfo, id);
    if (stage == nullptr) return false;
    const int number = deckNumber
                           ? *deckNumber
                           : LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    const auto deck =
        std::find_if(decks.begin(), decks.end(), [&](const DeckPower& d) { return d.deckNumber == number; });
    if (deck == decks.end()) return false;
    // A co-op-only quest measures the main character alone. With auto_require_force 2000, a deck
    // of power 5000 whose main character has 1200 passes elsewhere but fails here.
    const int power = static_cast<JoinType>(join_type) == JoinType::Multi ? deck->mainCharacterBattlePower
                                                                          : deck->deckBattlePower;
    return HasAutoplayingSetting(stage, stageInfo) && power >= auto_require_force;
}

}  // namespace KorvoMasterData
