// The quest result: the statistics, the record, its request and the result panel's data.
#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "backend/records/QuestResultRequestParameter.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/time/TimeUtility.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using KorvoFunctionApp::QuestEndType;

namespace {

// The fixed values the result carries whatever the quest.
constexpr int kResultPlayTime = 999;
constexpr int kResultDropCoin = 9999;
// The player-experience multiplier without a bonus.
constexpr int kNoExpMultiplier = 10000;

// Every enemy category the kill count takes (HiddenAdminBoss is not counted).
constexpr EnemyDefs::Category kCountedCategories[] = {
    EnemyDefs::Category::None,    EnemyDefs::Category::Common,    EnemyDefs::Category::MiddleBoss,
    EnemyDefs::Category::MapBoss, EnemyDefs::Category::EliteZako, EnemyDefs::Category::SlaveBoss};

// localize_key of the first class row whose key names the class; empty without one.
std::string ClassNameKeyOf(::ClassType classType) {
    // The key stays null for a class value outside the four cases, and the lookup below then
    // returns an empty string instead of comparing against null.
    const char* key = nullptr;
    switch (classType) {
        case ::ClassType::Tank:
            key = "Tank";
            break;
        case ::ClassType::Support:
            key = "Support";
            break;
        case ::ClassType::Attacker:
            key = "Attacker";
            break;
        case ::ClassType::Common:
            key = "Common";
            break;
    }
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetClassType() : nullptr;
    if (!key || !rows) return {};
    for (const KorvoMasterData::MasterClassType& row : *rows)
        if (row.key == key) return row.localize_key;
    return {};
}

// Saturates instead of wrapping when a 64-bit count is narrowed: 3,000,000,000 becomes
// 2,147,483,647, while a count within the int range passes unchanged.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const char* EndTypeName(QuestEndType type) {
    switch (type) {
        case QuestEndType::Clear:
            return "Clear";
        case QuestEndType::Lose:
            return "Lose";
        case QuestEndType::Retired:
            return "Retired";
        default:
            return "Other";
    }
}

// Looks the collector up anew on each call and gives null when there is no IngameManager. The
// callers below must test for that; they then report empty lists or a zero time.
IAnalysisCollector* Analysis() {
    IngameManager* ingame = IngameManager::Instance();
    return ingame ? &ingame->AnalysisCollector() : nullptr;
}

// Notes whether a critical error was published while it lives.
class CriticalPublishWatch {
  public:
    // RaiseEvent is the call that subscribes here. The handler is bound to this object's address,
    // which is why copying is deleted: a copy would take off or keep a binding that isn't its own.
    CriticalPublishWatch() { Hub::RaiseEvent(Handler()); }
    ~CriticalPublishWatch() { Hub::RemoveEvent(Handler()); }
    CriticalPublishWatch(const CriticalPublishWatch&) = delete;
    CriticalPublishWatch& operator=(const CriticalPublishWatch&) = delete;

    bool Published() const { return published_; }

  private:
    using Hub = ExceptionHandler<KorvoCriticalException>;
    // Builds the same binding for both subscribing and unsubscribing, so no handler has to be
    // stored. The two calls must go on using this one function, or the destructor would not take
    // off what the constructor added.
    Hub::HandleException Handler() {
        return Hub::HandleException::Bind<&CriticalPublishWatch::OnPublished>(*this);
    }
    void OnPublished(const Hub::ExceptionPtr&) { published_ = true; }

    bool published_ = false;
};

}  // namespace

// The total kill count is summed here from the players on every device, guest or not. Only the
// boss counts and the race map have two sources: the host's synced values if they are held,
// otherwise this device's own collector. For a guest, SyncAchievementDatas has to finish first, or
// its own counts are reported.
InGameQuestFlow::EnemyDestructionCountInfo InGameQuestFlow::GetEnemyDestructionCountInfo() const {
    EnemyDestructionCountInfo info;
    if (const PlayerManager* players = PlayerManager::Instance()) {
        for (const auto& [id, player] : players->Players()) {
            const Player* p = player.Get();
            if (!p) continue;
            for (EnemyDefs::Category category : kCountedCategories)
                info.EnemyDestroyCount += p->GetEnemyKillCount(category);
        }
    }
    // A guest reports the host's boss counts and races once it has received them.
    using AggregateItemKind = InGame::Achievement::Definition::AggregateItemKind;
    constexpr auto kMapBoss = static_cast<std::size_t>(AggregateItemKind::NumberOfMapBossDefeated);
    // This one size check covers both reads as long as the middle boss kind's index is not above
    // the map boss kind's. A list that is too short falls through to the device's own counts.
    if (syncAchievementList_ && syncAchievementList_->size() > kMapBoss) {
        info.MiddleBossDestroyCount =
            (*syncAchievementList_)[static_cast<std::size_t>(AggregateItemKind::NumberOfMiddleBossDefeated)];
        info.MapBossDestroyCount = (*syncAchievementList_)[kMapBoss];
        // The map is shared with the member, not copied. SyncAchievementDatas stores the list and
        // this map together, with no wait between them, so a list that came from there has its map
        // too.
        info.EnemyDestroyCountByEnemyRace = syncEnemyDestoryCountByEnemyRace_;
        return info;
    }
    // Created before the manager is looked up, so this path hands out an empty map rather than a
    // null pointer when there is nothing to count.
    auto races = std::make_shared<std::map<int, int>>();
    if (IngameManager* ingame = IngameManager::Instance()) {
        const IAchievementCollector& achievements = ingame->AchievementCollector();
        info.MiddleBossDestroyCount = achievements.GetMiddleBossDefeatedCount();
        info.MapBossDestroyCount = achievements.GetMapBossDefeatedCount();
        if (const IAchievementCollector::RaceCounts* counts = achievements.GetEnemyDestroyCountByEnemyRace())
            for (const auto& [race, count] : *counts)
                (*races)[static_cast<int>(race)] = ClampToInt(count);
    }
    info.EnemyDestroyCountByEnemyRace = std::move(races);
    return info;
}

std::vector<KorvoFunctionApp::skillData> InGameQuestFlow::GetPlayerSkills() const {
    std::vector<KorvoFunctionApp::skillData> skills;
    if (const IAnalysisCollector* analysis = Analysis())
        for (const auto& [skillId, level] : analysis->GetSkillInfo())
            skills.push_back({skillId, level});
    return skills;
}

std::vector<KorvoFunctionApp::deadCount> InGameQuestFlow::GetDeadCountInfoList() const {
    std::vector<KorvoFunctionApp::deadCount> deaths;
    if (const IAnalysisCollector* analysis = Analysis())
        for (int area : analysis->GetAreaNoList())
            deaths.push_back({area, analysis->GetPlayerDeadCount(area), analysis->GetNpcDeadCount(area)});
    return deaths;
}

std::vector<KorvoFunctionApp::clearTime> InGameQuestFlow::GetClearTimes() const {
    const IAnalysisCollector* analysis = Analysis();
    // The list opens with an entry for area 0 that holds the time of the whole quest; the entries
    // of the areas follow. Areas 1 and 2 thus give three entries, and without a collector the list
    // is just {0, 0}.
    std::vector<KorvoFunctionApp::clearTime> times{{0, analysis ? analysis->GetQuestClearTimeSecond() : 0}};
    if (analysis)
        for (int area : analysis->GetAreaNoList())
            times.push_back({area, analysis->GetAreaClearTimeSecond(area)});
    return times;
}

std::int64_t InGameQuestFlow::GetTotalDamage() const {
    // Only a damage-ranking quest reports its event battle's total; its manager is not in this build.
    return 0;
}

std::vector<KorvoFunctionApp::CharacterDamage> InGameQuestFlow::GetCharacterDamage() const {
    return {};
}

QuestResultRequestParameter InGameQuestFlow::BuildQuestResult(bool cleared,
                                                              const EnemyDestructionCountInfo& counts) {
    // A cleared quest is Clear whatever gameOverStatus_ holds. Otherwise giving up and losing the
    // multiplayer connection both count as Retired, and every other status counts as Lose.
    QuestEndType endType = QuestEndType::Clear;
    if (!cleared)
        endType = gameOverStatus_ == GameOverStatus::Retire ||
                          gameOverStatus_ == GameOverStatus::DisconnectMultiplay
                      ? QuestEndType::Retired
                      : QuestEndType::Lose;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // Copied into a local so that the callback below captures a plain int and not a reference to
    // counts, which belongs to the caller.
    const int killCount = counts.EnemyDestroyCount;
    // The area sent is the last one completed: a clear in area 3 sends 3, a defeat in area 3 sends
    // 2, and a defeat in area 1 sends 0. Without a photon manager the play type is 1. The callback
    // captures this, so the flow must outlive any use of it; calling it with the response data is
    // what fills resultPanelParam_.
    return QuestResultRequestParameter(
        kResultPlayTime, counts.EnemyDestroyCount, counts.MiddleBossDestroyCount, counts.MapBossDestroyCount,
        counts.EnemyDestroyCountByEnemyRace, photon ? photon->GetQuestPlayType() : 1, questId_,
        cleared ? currentAreaId_ : currentAreaId_ - 1, kResultDropCoin, endType, false, GetPlayerSkills(),
        GetDeadCountInfoList(), GetClearTimes(), GetTotalDamage(),
        std::make_shared<const std::vector<KorvoFunctionApp::CharacterDamage>>(GetCharacterDamage()),
        [this, killCount, cleared](const KorvoFunctionApp::QuestResultData& data) {
            resultPanelParam_ = BuildResultPanelParam(data, killCount, cleared);
        });
}

GameResultPanelParam InGameQuestFlow::BuildResultPanelParam(const KorvoFunctionApp::QuestResultData& data,
                                                            int killCount, bool cleared) const {
    // Both keep their default values when the response lacks the experience data or one of its
    // halves, so the panel can still be built.
    KorvoFunctionApp::ExperienceInfo before, after;
    if (data.addExperienceData) {
        if (data.addExperienceData->beforeInfo) before = *data.addExperienceData->beforeInfo;
        if (data.addExperienceData->afterInfo) after = *data.addExperienceData->afterInfo;
    }
    // The shared_ptr is held to the end of the function because playerData is a raw pointer to
    // data the manager owns.
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const KorvoFunctionApp::PlayerData* playerData = cache ? cache->PlayerData.get() : nullptr;
    const int frameId = playerData && playerData->userInfo ? playerData->userInfo->iconFrameId : 0;
    std::vector<GameResultPlayerPanelPalam> participants;
    const PlayerManager* players = PlayerManager::Instance();
    const Player* current = players ? players->CurrentPlayer() : nullptr;
    // The local player goes in first, ahead of the other users, with the level from before the
    // experience was added.
    participants.emplace_back(CharacterIconParam(CurrentCharacterId(), false), frameId,
                              playerData && playerData->name ? *playerData->name : std::string(),
                              before.level, current ? ClassNameKeyOf(current->ClassType) : std::string());
    // A missing list and an empty one both mean a solo result.
    const bool solo = !data.multiPlayerInfos || data.multiPlayerInfos->empty();
    if (data.multiPlayerInfos) {
        for (const KorvoFunctionApp::MultiPlayerInfo& info : *data.multiPlayerInfos) {
            const std::string name = info.userName.value_or("");
            // The other users' frame ids come with the co-op run's player list.
            participants.emplace_back(CharacterIconParam(info.characterId, info.isFriend), 0, name,
                                      info.userRank,
                                      ClassNameKeyOf(static_cast<::ClassType>(info.classType)));
        }
    }
    return GameResultPanelParam(
        questId_, std::move(participants), killCount, before, after, solo, cleared,
        data.dropItem.value_or(std::vector<KorvoFunctionApp::QuestItemData>{}), data.questStartTime,
        data.apBoostType == static_cast<int>(KorvoFunctionApp::QuestApBoostType::VipMonthlyPassApDouble),
        data.playerExtMultiplier);
}

// Builds the panel from the managers' state alone, for a start whose result is not sent and so
// gets no response data. The name comes from the character's master row, not from the user's
// profile, and stays empty without one.
GameResultPanelParam InGameQuestFlow::BuildLocalResultPanelParam(int killCount, bool cleared) const {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* current = players ? players->CurrentPlayer() : nullptr;
    const int teamExp = players ? players->GetTeamExp() : 0;
    const int teamLevel = players ? players->CurrentTeamLevel() : 1;
    std::string name;
    if (const KorvoMasterData::MasterCharacter* row =
            players && current ? players->GetMasterDataCharacter(current->CharacterId) : nullptr)
        name = row->name;
    std::vector<GameResultPlayerPanelPalam> participants;
    participants.emplace_back(CharacterIconParam(CurrentCharacterId(), false), 0, std::move(name), teamLevel,
                              current ? ClassNameKeyOf(current->ClassType) : std::string());
    // The experience pairs are amount first, then level. The run is shown as starting from
    // nothing: with 250 team experience at level 3, the panel goes from {0, 1} to {250, 3}.
    GameResultPanelParam param(questId_, std::move(participants), killCount, {0, 1}, {teamExp, teamLevel},
                               true, cleared, {}, questStartTime_, false, kNoExpMultiplier);
    param.IsDeveloperStart = true;
    return param;
}

// The order of the tests matters: HasInstance comes before Instance is dereferenced, and the user
// id is asked for last. It is true only for a start from the out-game with a user id present.
bool InGameQuestFlow::IsNormalFlowStart() const {
    const GameManager* game = gameManager_.Get();
    return game && game->IsOutGameStart && PlayerDataManager::HasInstance() &&
           PlayerDataManager::Instance()->StateUserId().has_value();
}

int InGameQuestFlow::CurrentCharacterId() const {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* current = players ? players->CurrentPlayer() : nullptr;
    return current ? current->CharacterId : 0;
}

// Takes the counts, builds the record, then either fills the panel locally or sends the record and
// waits. The result is true when the server accepted it or when nothing had to be sent. The
// counts, the record and the watch live in the coroutine's frame, so they last across the wait.
engine::Task<bool> InGameQuestFlow::ResultAPIRequest(bool cleared) {
    const EnemyDestructionCountInfo counts = GetEnemyDestructionCountInfo();
    const QuestResultRequestParameter record = BuildQuestResult(cleared, counts);
    // The developer start (no login) sends nothing.
    const bool send = IsNormalFlowStart();
    // The line is logged before the request goes out, so its "sent" tells which branch was taken,
    // not that the server accepted the result.
    const std::string line = ResultLine(record, send);
    if (!send) {
        engine::Debug::Log(line);
        resultPanelParam_ = BuildLocalResultPanelParam(counts.EnemyDestroyCount, cleared);
        co_return true;
    }
    engine::Debug::Log(line);
    ServerAccessManager* server = ServerAccessManager::Instance();
    bool accepted = false;
    // Must exist before the request starts, so that a critical error published while it is awaited
    // is noted.
    CriticalPublishWatch watch;
    if (server) {
        co_await server->QuestResultAsync(record);
        accepted = server->IsSuccess();
    }
    // Publishes an error of its own only if none came up during the request, so that one failure
    // isn't reported twice. A missing server manager also ends here, as accepted is then still
    // false.
    if (!accepted && !watch.Published())
        ExceptionHandler<KorvoCriticalException>::Publish(KorvoApiException(
            "QuestResult : the result of quest " + std::to_string(questId_) + " was not accepted"));
    co_return accepted;
}

// Sums kills by kind and tap items over all players that still exist. The number after "kills"
// comes from the record, while the list in parentheses comes from the per-kind counts, which are a
// separate tally.
std::string InGameQuestFlow::ResultLine(const QuestResultRequestParameter& record, bool sent) const {
    const PlayerManager* players = PlayerManager::Instance();
    std::map<EnemyDefs::Kind, int> byKind;
    int picked = 0;
    int used = 0;
    if (players)
        for (const auto& [id, player] : players->Players()) {
            const Player* p = player.Get();
            if (!p) continue;
            for (const auto& [kind, count] : p->EnemyKillCountsByKind())
                byKind[kind] += count;
            picked += p->playerTapItems.PickedCount();
            used += p->playerTapItems.UsedCount();
        }
    std::vector<std::pair<EnemyDefs::Kind, int>> kinds(byKind.begin(), byKind.end());
    // Most kills first. The pairs come out of the map in order of kind and the sort is stable, so
    // ties keep that order: counts of 2, 5 and 2 are listed as the second kind, the first, then
    // the third.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string line = std::string("[Result] ") + EndTypeName(record.QuestEndType) + ", quest " +
                       std::to_string(record.StageId) + ": kills " + std::to_string(record.EnemyDestroy);
    if (!kinds.empty()) {
        line += " (";
        for (std::size_t i = 0; i < kinds.size(); ++i)
            line += (i ? ", " : "") + NameOf(kinds[i].first) + " " + std::to_string(kinds[i].second);
        line += ")";
    }
    const int teamExp = players ? players->GetTeamExp() : 0;
    const int teamLevel = players ? players->CurrentTeamLevel() : 1;
    line += ", team level 1 -> " + std::to_string(teamLevel) + ", experience +" + std::to_string(teamExp) +
            ", tap items picked " + std::to_string(picked) + ", used " + std::to_string(used);
    line += sent ? "; sent" : "; not sent (developer start)";
    return line;
}
