#pragma once
// The quest flow's state machine: the opening of an area, the wave battle, the area clear, the
// quest clear and the game over. Its phase is published in the battle context of GameManager,
// only when the machine takes the event: of two events in one step the first wins.
#include <memory>
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/fsm/StateMachine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "ingame/core/BattleContext.h"

class GameManager;
class MapObject;

class InGameQuestFlow : public engine::Behaviour {
  public:
    using StateEventId = QuestStateEventId;
    using InGameBGM = KorvoAudioDefinition::InGameBGM;
    // Why the quest was lost: the player manager's game status (PlayerManager::GameOverState).
    enum class GameOverStatus : int {
        None = 0,
        PlayerDead = 1,
        AreaTimerOver = 2,
        Retire = 3,
        DisconnectMultiplay = 4
    };

    class OpeningState;
    class GamingState;
    class AreaClearState;
    class QuestClearState;
    class GameOverState;

    InGameQuestFlow();
    ~InGameQuestFlow() override;

    // Where the quest starts and the BGM of its areas; before the flow's first frame.
    void Setup(int questId, int areaId, int waveId, float waveStartTime,
               std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm, InGameBGM::Kind bossMapBgm);
    bool IsSetUp() const { return setUp_; }
    int QuestId() const { return questId_; }
    // The area being played (one more at each area clear).
    int AreaId() const { return currentAreaId_; }
    // The wave the next opening starts with (1 after the first opening).
    int WaveId() const { return startWaveId_; }

    // The published phase; throws std::logic_error before Setup.
    engine::ReactiveProperty<StateEventId>& CurrentStateEventId();
    // The published phase; None before Setup or without a GameManager.
    StateEventId CurrentState() const;
    // Hands the event to the machine and publishes it only when the machine takes it; an event
    // sent while another one waits for the machine's next update changes nothing (false).
    bool SetStateEvent(StateEventId eventId);
    bool IsGameEndState() const;
    bool IsGameCleared() const { return CurrentState() == StateEventId::QuestClear; }
    bool IsGaming() const { return CurrentState() == StateEventId::Gaming; }
    GameOverStatus GetGameOverStatus() const { return gameOverStatus_; }

    // The quest has ended: cleared or lost.
    bool IsFinished() const { return finished_; }
    void SetFinished() { finished_ = true; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    using Machine = engine::StateMachine<InGameQuestFlow, StateEventId>;

    void SetStateEventId(StateEventId id);
    engine::Task<void> QuestOpeningAsync();
    engine::Task<void> WaveBattleAsync(engine::CancellationToken token);
    engine::Task<void> ObserveGameOverFlagAsync();
    MapObject* CurrentMap() const;

    std::unique_ptr<Machine> stateMachine_;
    engine::ObjectRef<GameManager> gameManager_;
    bool setUp_ = false;
    bool finished_ = false;
    int questId_ = 0;
    int currentAreaId_ = 0;
    int startAreaId_ = 0;
    int startWaveId_ = 0;
    float waveStartTime_ = 0.0f;
    GameOverStatus gameOverStatus_ = GameOverStatus::None;
    std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm_;
    InGameBGM::Kind bossMapBgm_ = InGameBGM::Kind::None;
};
