#pragma once
// The inputs of a quest result: the run's counts, lists and end type, and the callback that gets
// the back end's answer after a success (it is not sent).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "backend/core/IRequestAPI.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/QuestResultRecords.h"

class QuestResultRequestParameter final : public IRequestParameter {
  public:
    using SuccessCallBackType = std::function<void(const KorvoFunctionApp::QuestResultData&)>;
    // Enemies destroyed by enemy race (the race's number).
    using RaceCounts = std::map<int, int>;

    // Keeps the scalars, the race map, the character damages and the callback themselves and
    // copies the skill, death and clear-time lists.
    QuestResultRequestParameter(
        int setPlayTime, int setEnemyDestroy, int setSemiBossDestroy, int setBossDestroy,
        std::shared_ptr<const RaceCounts> setEnemyDestroyByEnemyRace, int setPlayType, int setStageId,
        int setClearAreaNumber, int setDropCpin, KorvoFunctionApp::QuestEndType questEndType, bool isTutorial,
        const std::vector<KorvoFunctionApp::skillData>& skills,
        const std::vector<KorvoFunctionApp::deadCount>& deadCounts,
        const std::vector<KorvoFunctionApp::clearTime>& clearTimes, std::int64_t totalDamage,
        std::shared_ptr<const std::vector<KorvoFunctionApp::CharacterDamage>> characterDamages,
        SuccessCallBackType setSuccessCallBack)
        : PlayTime(setPlayTime),
          EnemyDestroy(setEnemyDestroy),
          SemiBossDestroy(setSemiBossDestroy),
          BossDestroy(setBossDestroy),
          PlayType(setPlayType),
          StageId(setStageId),
          ClearAreaNumber(setClearAreaNumber),
          DropCoin(setDropCpin),
          QuestEndType(questEndType),
          IsTutorial(isTutorial),
          Skills(skills),
          DeadCounts(deadCounts),
          ClearTimes(clearTimes),
          SuccessCallBack(std::move(setSuccessCallBack)),
          TotalDamage(totalDamage),
          CharacterDamages(std::move(characterDamages)),
          EnemyDestroyByEnemyRace(std::move(setEnemyDestroyByEnemyRace)) {}

    int PlayTime;
    int EnemyDestroy;
    int SemiBossDestroy;
    int BossDestroy;
    // QuestPlayType: Solo 1, MultiHost 2, MultiGuest 3.
    int PlayType;
    int StageId;
    int ClearAreaNumber;
    int DropCoin;
    KorvoFunctionApp::QuestEndType QuestEndType;
    bool IsTutorial;
    std::vector<KorvoFunctionApp::skillData> Skills;
    std::vector<KorvoFunctionApp::deadCount> DeadCounts;
    std::vector<KorvoFunctionApp::clearTime> ClearTimes;
    SuccessCallBackType SuccessCallBack;
    std::int64_t TotalDamage;
    std::shared_ptr<const std::vector<KorvoFunctionApp::CharacterDamage>> CharacterDamages;
    std::shared_ptr<const RaceCounts> EnemyDestroyByEnemyRace;
};
