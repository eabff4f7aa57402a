/*
 * Stands in for the subsystems the title calls before fuller ones are installed: progress is read
 * from the player cache, a solo restart goes to QuestUtility, and the tutorial steps finish at
 * once.
 */
#include "startup/title/TitleNeighbours.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/log/Debug.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/home/QuestUtility.h"

std::int32_t DefaultTitleNeighbours::GetTutorialProgress() {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    // A missing record reads like a player at progress 0, so the title makes no restart offer and
    // no bulk download.
    if (!player || !player->userInfo) return 0;
    return player->userInfo->tutorialProgress;
}

engine::Task<void> DefaultTitleNeighbours::SkipTutorialIfNeeded() {
    co_return;
}

engine::Task<bool> DefaultTitleNeighbours::StartFirstQuestTutorialIfNeeded() {
    if (GetTutorialProgress() == 0) engine::Debug::Log("[Title] No tutorial quest to start yet");
    // False lets GoToNextSceneOutGame carry on to the out-game scene; true would end it there.
    co_return false;
}

void DefaultTitleNeighbours::ClearCalledHomeApi() {
    OutGameManager::IsCalledHomeApi = false;
}

void DefaultTitleNeighbours::HideLoopText() {}

bool DefaultTitleNeighbours::PrepareSoloRestart(std::int32_t questId, std::int32_t randomSeed) {
    engine::Debug::Log("[Title] Solo restart of quest " + std::to_string(questId) + " with seed " +
                       std::to_string(randomSeed));
    return QuestUtility::PrepareSoloRestart(questId, randomSeed);
}

ITitleNeighbours* engine::InstalledDefault<ITitleNeighbours>::Get() {
    // Built on the first call and kept until the program ends; callers must not delete it.
    static DefaultTitleNeighbours fallback;
    return &fallback;
}
