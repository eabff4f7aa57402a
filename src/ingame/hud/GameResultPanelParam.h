#pragma once
// What the result panel shows: the quest, its participants (the local user first), the kills,
// the player rank before and after, the drops and the quest's start time. The quest flow fills it
// (from the back end's answer, or in a developer start from the battle's own counts), the panel
// reads it.
#include <string>
#include <utility>
#include <vector>

#include "backend/records/QuestResultRecords.h"

// The character a profile icon shows.
struct CharacterIconParam {
    CharacterIconParam(int characterId, bool isFriend) : CharacterId(characterId), IsFriend(isFriend) {}

    int CharacterId;
    bool IsFriend;
};

// One participant of the result.
struct GameResultPlayerPanelPalam {
    GameResultPlayerPanelPalam(CharacterIconParam setIconMParam, int profileFrameId,
                               std::string setPlayerName, int setRankValue, std::string setClassNameKey)
        : IconMParam(setIconMParam),
          PlayerName(std::move(setPlayerName)),
          RankValue(setRankValue),
          ProfileFrameId(profileFrameId),
          ClassNameKey(std::move(setClassNameKey)) {}

    CharacterIconParam IconMParam;
    std::string PlayerName;
    int RankValue;
    int ProfileFrameId;
    // The text key of the class name; empty when the class has no row.
    std::string ClassNameKey;
};

struct GameResultPanelParam {
    GameResultPanelParam(int setQuestId, std::vector<GameResultPlayerPanelPalam> setPartocopantList,
                         int setKillCount, KorvoFunctionApp::ExperienceInfo setExpBeforeInfo,
                         KorvoFunctionApp::ExperienceInfo setExpAfterInfo, bool setIsSolo, bool setIsClear,
                         std::vector<KorvoFunctionApp::QuestItemData> setDisplayDropItemList,
                         JstDateTime startTime, bool isDoubleAp, int playerExtMultiplier)
        : QuestId(setQuestId),
          PartocopantList(std::move(setPartocopantList)),
          KillCount(setKillCount),
          ExpBeforeInfo(setExpBeforeInfo),
          ExpAfterInfo(setExpAfterInfo),
          IsSolo(setIsSolo),
          IsClear(setIsClear),
          DisplayDropItemList(std::move(setDisplayDropItemList)),
          QuestStartTime(startTime),
          IsDoubleAp(isDoubleAp),
          PlayerExtMultiplier(playerExtMultiplier) {}

    int QuestId;
    std::vector<GameResultPlayerPanelPalam> PartocopantList;
    int KillCount;
    KorvoFunctionApp::ExperienceInfo ExpBeforeInfo;
    KorvoFunctionApp::ExperienceInfo ExpAfterInfo;
    bool IsSolo;
    bool IsClear;
    std::vector<KorvoFunctionApp::QuestItemData> DisplayDropItemList;
    JstDateTime QuestStartTime;
    bool IsDoubleAp;
    // The player-experience multiplier in 1/10000 (10000: no bonus).
    int PlayerExtMultiplier;
    // Built by a developer start from the battle's counts: the levels are the team's (the gauge
    // reads the team-level table), no account reward (rank-up) runs, and the flow skips the drop
    // popup and the business-day check.
    bool IsDeveloperStart = false;
};
