/*
 * Keeps death counts and clear times per area and measures durations with pauses taken out. Setup
 * creates the area records and subscribes to the pause flag, so it comes before the other calls.
 * The start methods stamp the clock and zero their own pause total, OnPauseChanged adds each
 * finished pause to both totals, and the clear methods subtract them. Areas that Setup did not
 * create are ignored on writing and read as 0.
 */
#include "ingame/core/AnalysisCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "ingame/core/GameManager.h"

namespace {

// Drops the fraction: 59.9 becomes 59.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::trunc(seconds));
}

}  // namespace

AnalysisSystem::AnalysisSystem(std::function<int()> currentMapId, Clock clock)
    : currentMapId_(std::move(currentMapId)),
      now_(clock ? std::move(clock) : Clock([] { return engine::Time::realtimeSinceStartupAsDouble(); })) {}

AnalysisSystem::~AnalysisSystem() = default;

void AnalysisSystem::Setup(int areaCount, engine::CancellationToken token) {
    // A count below 1 leaves earlier records and the subscription as they were.
    if (areaCount < 1) return;
    playerSkillList.clear();
    questClearTimeSecond = 0;
    deadCountInfoDict.clear();
    clearTimeInfoDict.clear();
    for (int area = 1; area <= areaCount; ++area) {
        deadCountInfoDict[area] = DeadCountInfo{area, 0, 0};
        clearTimeInfoDict[area] = ClearTimeInfo{area, 0};
    }
    totalPauseDuration = 0.0;
    currentAreaPauseDuration = 0.0;
    pauseStartTime.reset();
    managerHolder = std::make_unique<ManagerHolder>();
    if (GameManager* game = managerHolder->GameManager()) {
        // Picks up a pause already in progress; without a start time OnPauseChanged would ignore
        // its end.
        if (game->IsPaused().Value()) pauseStartTime = now_();
        pauseSubscription_ = game->IsPaused().Subscribe([this](bool paused) { OnPauseChanged(paused); });
    }
    // Once the token is cancelled, pause changes no longer reach the totals.
    tokenRegistration_ =
        std::make_unique<engine::CancellationRegistration>(token, [this] { pauseSubscription_.Dispose(); });
}

void AnalysisSystem::OnPauseChanged(bool paused) {
    if (paused) {
        pauseStartTime = now_();
        return;
    }
    // An end without a recorded start adds nothing.
    if (!pauseStartTime) return;
    // A pause that began before the quest's or the area's start counts from that start.
    const double now = now_();
    // With the quest started at 0, the area at 20 and a pause from 10 to 25, the quest total grows
    // by 15 and the area total by 5.
    totalPauseDuration += now - std::max(*pauseStartTime, questStartTime);
    currentAreaPauseDuration += now - std::max(*pauseStartTime, currentAreaStartTime);
    pauseStartTime.reset();
}

void AnalysisSystem::CollectPlayerSkillInfo(const IAnalysisPlayerSkills& player) {
    playerSkillList.clear();
    const int equipment = player.CurrentEquipmentSkillKind();
    // The first entry is reserved for the equipment skill, as {0, 0} when there is none, so
    // readers can rely on its position.
    playerSkillList.push_back(equipment == 0 ? SkillInfo{0, 0}
                                             : SkillInfo{equipment, player.GetSkillLevel(equipment)});
    // The equipment skill is already in front, so it is skipped here and not listed twice.
    for (const auto& [kind, level] : player.GetAttackSkills())
        if (kind != equipment) playerSkillList.push_back(SkillInfo{kind, level});
}

void AnalysisSystem::IncrementPlayerDeadCount() {
    // Without a map id source the id is 0, which matches no record because areas start at 1.
    const auto found = deadCountInfoDict.find(currentMapId_ ? currentMapId_() : 0);
    if (found != deadCountInfoDict.end()) ++found->second.DeadCount;
}

void AnalysisSystem::IncrementNpcDeadCount() {
    const auto found = deadCountInfoDict.find(currentMapId_ ? currentMapId_() : 0);
    if (found != deadCountInfoDict.end()) ++found->second.NpcDeadCount;
}

void AnalysisSystem::RegisterQuestStartTime() {
    questStartTime = now_();
    // pauseStartTime is kept: a pause running across the start still counts, from the new start
    // on.
    totalPauseDuration = 0.0;
}

void AnalysisSystem::RegisterQuestClearTime() {
    // Started at 100 and cleared at 400 with 30 seconds paused, the quest took 270.
    questClearTimeSecond = WholeSeconds(now_() - questStartTime - totalPauseDuration);
}

void AnalysisSystem::RegisterAreaStartTime(int areaNo) {
    // An unknown area must not disturb the timing of the area in progress.
    if (!clearTimeInfoDict.contains(areaNo)) return;
    currentAreaStartTime = now_();
    currentAreaPauseDuration = 0.0;
}

void AnalysisSystem::RegisterAreaClearTime(int areaNo) {
    const auto found = clearTimeInfoDict.find(areaNo);
    if (found == clearTimeInfoDict.end()) return;
    // One start stamp serves all areas, so an area's clear has to be registered before the next
    // area's start. A repeated clear overwrites the earlier time.
    found->second.ClearTimeSecond = WholeSeconds(now_() - currentAreaStartTime - currentAreaPauseDuration);
}

IAnalysisCollector::SkillPairs AnalysisSystem::GetSkillInfo() const {
    SkillPairs pairs;
    for (const SkillInfo& skill : playerSkillList)
        pairs.emplace_back(skill.SkillKind, skill.SkillLevel);
    return pairs;
}

std::vector<int> AnalysisSystem::GetAreaNoList() const {
    std::vector<int> areas;
    // The map is ordered by key, so the areas come out ascending.
    for (const auto& [area, info] : clearTimeInfoDict)
        areas.push_back(area);
    return areas;
}

int AnalysisSystem::GetPlayerDeadCount(int areaNo) const {
    const auto found = deadCountInfoDict.find(areaNo);
    return found == deadCountInfoDict.end() ? 0 : found->second.DeadCount;
}

int AnalysisSystem::GetNpcDeadCount(int areaNo) const {
    const auto found = deadCountInfoDict.find(areaNo);
    return found == deadCountInfoDict.end() ? 0 : found->second.NpcDeadCount;
}

int AnalysisSystem::GetAreaClearTimeSecond(int areaNo) const {
    const auto found = clearTimeInfoDict.find(areaNo);
    return found == clearTimeInfoDict.end() ? 0 : found->second.ClearTimeSecond;
}

int AnalysisSystem::GetQuestClearTimeSecond() const {
    return questClearTimeSecond;
}
