#pragma once
// The quest flow's state machine. Partial: what the in-game manager's start and run use of it
// (its set-up with where the quest starts, its phase as an observable value, its end); the
// states of opening, wave battle, area clear, quest clear and game over come with the flow.
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/object/Behaviour.h"
#include "engine/task/ReactiveProperty.h"

class InGameQuestFlow : public engine::Behaviour {
  public:
    enum class StateEventId : int {
        None = 0,
        Opening = 1,
        Gaming = 2,
        AreaClear = 3,
        QuestClear = 4,
        GameOver = 5
    };
    using InGameBGM = KorvoAudioDefinition::InGameBGM;

    // Where the quest starts and the BGM of its areas.
    void Setup(int questId, int areaId, int waveId, float waveStartTime,
               std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm, InGameBGM::Kind bossMapBgm);
    bool IsSetUp() const { return setUp_; }
    int QuestId() const { return questId_; }
    int AreaId() const { return areaId_; }
    int WaveId() const { return waveId_; }

    engine::ReactiveProperty<StateEventId>& CurrentStateEventId() { return currentStateEventId_; }
    StateEventId CurrentState() const { return currentStateEventId_.Value(); }
    // The quest has ended (cleared, lost, retired or disconnected) and its result is done.
    bool IsFinished() const { return finished_; }
    // Marks the end of the quest; the states of quest clear and game over call it.
    void SetFinished() { finished_ = true; }

  private:
    engine::ReactiveProperty<StateEventId> currentStateEventId_{StateEventId::None};
    bool setUp_ = false;
    bool finished_ = false;
    int questId_ = 0;
    int areaId_ = 0;
    int waveId_ = 0;
    float waveStartTime_ = 0.0f;
    std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm_;
    InGameBGM::Kind bossMapBgm_ = InGameBGM::Kind::None;
};
