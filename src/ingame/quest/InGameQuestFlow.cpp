#include "ingame/quest/InGameQuestFlow.h"

void InGameQuestFlow::Setup(int questId, int areaId, int waveId, float waveStartTime,
                            std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm,
                            InGameBGM::Kind bossMapBgm) {
    questId_ = questId;
    areaId_ = areaId;
    waveId_ = waveId;
    waveStartTime_ = waveStartTime;
    normalMapBgm_ = std::move(normalMapBgm);
    bossMapBgm_ = bossMapBgm;
    setUp_ = true;
}
