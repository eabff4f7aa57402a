#pragma once
// The quest flow's state machine: the opening of an area, the wave battle, the area clear, the
// quest clear and the game over. Its phase is published in the battle context of GameManager,
// only when the machine takes the event: of two events in one step the first wins. At the end it
// builds the quest result (sent when the quest came from the out-game, logged in every case) and
// the result panel's data, then sets IsFinished; the first tutorial quest first offers the content
// download on the loading overlay.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "backend/records/QuestResultRecords.h"
#include "core/time/DateTimeKinds.h"
#include "engine/fsm/StateMachine.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "ingame/core/BattleContext.h"
#include "ingame/hud/GameResultPanelParam.h"
#include "ingame/hud/InGameContinuePanelUI.h"
#include "ingame/quest/IPartnerWandering.h"

namespace engine {
class GameObject;
}
class EnemySpineBigBossBase;
class GameClearPanel;
class GameResultPanel;
class FadeController;
class GameManager;
class MapObject;
class QuestResultRequestParameter;

class InGameQuestFlow : public engine::Behaviour {
  public:
    using StateEventId = QuestStateEventId;
    using InGameBGM = KorvoAudioDefinition::InGameBGM;
    using InGameCharacterVoice = KorvoAudioDefinition::InGameCharacterVoice;
    // Why the quest was lost: the player manager's game status (PlayerManager::GameOverState).
    enum class GameOverStatus : int {
        None = 0,
        PlayerDead = 1,
        AreaTimerOver = 2,
        Retire = 3,
        DisconnectMultiplay = 4
    };

    // The enemies destroyed, as the quest result reports them.
    struct EnemyDestructionCountInfo {
        int EnemyDestroyCount = 0;
        int MiddleBossDestroyCount = 0;
        int MapBossDestroyCount = 0;
        // Enemies destroyed by race number.
        std::shared_ptr<const std::map<int, int>> EnemyDestroyCountByEnemyRace;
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
    // Wave 1 of the area the quest started in.
    bool IsStartFirstWaveBattle(const MapObject* currentMapObject) const;
    // The area clear's phase (AreaClearState::Phase) while it runs, else 0.
    int AreaClearPhase() const;
    GameOverStatus GetGameOverStatus() const { return gameOverStatus_; }
    // Written by the game-over rules before they send GameOver; the game over reads it on entry.
    void SetGameOverStatus(GameOverStatus status) { gameOverStatus_ = status; }

    // --- The quest result's statistics.
    // Kills of every player in every category but HiddenAdminBoss; the bosses and races from the
    // achievement collector.
    EnemyDestructionCountInfo GetEnemyDestructionCountInfo() const;
    std::vector<KorvoFunctionApp::skillData> GetPlayerSkills() const;
    std::vector<KorvoFunctionApp::deadCount> GetDeadCountInfoList() const;
    // Area 0 (the whole quest) first, then each area of the analysis collector.
    std::vector<KorvoFunctionApp::clearTime> GetClearTimes() const;
    // The damage-ranking totals; 0 and none outside a damage-ranking quest.
    std::int64_t GetTotalDamage() const;
    std::vector<KorvoFunctionApp::CharacterDamage> GetCharacterDamage() const;
    // The achievement counts of a network quest's end. The host publishes its aggregate and race
    // counts to the room and returns; a guest waits, per frame, until both of the host's arrays
    // can be read (kept for the result), for 10 s, or until the room (or its host) is lost, and
    // then uses its own counts. Nothing in solo play.
    engine::Task<void> SyncAchievementDatas(engine::CancellationToken token);
    // The record of the quest's end: cleared, or lost/retired by the game-over status.
    QuestResultRequestParameter BuildQuestResult(bool cleared, const EnemyDestructionCountInfo& counts);
    // The result panel's data from the back end's answer to the result.
    GameResultPanelParam BuildResultPanelParam(const KorvoFunctionApp::QuestResultData& data, int killCount,
                                               bool cleared) const;
    // The result panel's data of a developer start (no answer), from the battle's own counts: the
    // current player with its character's name, the team level and its class key; the team's
    // experience and level from 0 and 1 to the end; no drops, no bonus; marked as a developer start.
    GameResultPanelParam BuildLocalResultPanelParam(int killCount, bool cleared) const;
    // The result's log line: end type, quest, kills (by kind), team level and experience, tap items
    // picked and used, and whether it was sent.
    std::string ResultLine(const QuestResultRequestParameter& record, bool sent) const;
    // The result panel's data of the quest's end; none before it or after a failed request.
    const std::optional<GameResultPanelParam>& ResultPanelParam() const { return resultPanelParam_; }
    // The result panel while it is shown; null before and after.
    GameResultPanel* ResultPanel() const;
    // The game clock (JST) when the flow started.
    JstDateTime QuestStartTime() const { return questStartTime_; }

    // --- The continue after a game over.
    // The continue may be offered: the normal flow's start from the out-game for a logged-in user
    // (never a developer start), not a co-op quest, not lost by the
    // area timer, fewer continues used than maxSoloGameContinueCount, and more than 49 gems or a
    // revival item in the player cache.
    bool CanContinue(int maxSoloGameContinueCount) const;
    // Continues used in this quest.
    int SoloGameContinueCount() const { return soloGameContinueCount_; }
    // The clear panel while the clear presentation runs.
    GameClearPanel* ClearPanel() const;
    // The dark back laid behind the result and continue popups.
    engine::Color32 QuestResultFaderColor{77, 77, 77, 227};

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
    engine::Task<void> QuestOpeningAsync(engine::CancellationToken token);
    // --- The devices' agreement in network play (InGameQuestFlowNetwork.cpp).
    // In a room: publishes InGameInitialized, then the host waits for every member's and sets the
    // room phase Ingame, a guest waits for that phase.
    engine::Task<void> WaitForMultiPlayersAsync(engine::CancellationToken token);
    // The host announces the area (ChangeMap); a guest waits until its map manager is stable on
    // the announced area, which is the area it expects.
    engine::Task<void> ChangeMapAsync(engine::CancellationToken token);
    // Outside network play at once; the host once every device is stable on the area (then it
    // stamps StartMap); a guest once the host's StartMap has arrived.
    bool IsStartedMapByHost();
    // Frame units since the host's StartMap stamp; 0 on the host.
    float CalcAdjustFrameByHostTimestamp() const;
    // The host at once; a guest once the host's start stamp of the current wave has arrived.
    bool IsStartedWaveBattleByHost(MapObject& map) const;
    // The party presentation on the GameNotice canvas, played then closed; its failures (a figure
    // that does not load) are logged by it and the opening goes on.
    engine::Task<void> StartCharaDirectionAsync(engine::CancellationToken token);
    // The quest name's captions of the first area; cancelled, they are disposed.
    engine::Task<void> StartQuestCaptionsAsync(std::string questName, engine::CancellationToken token);
    engine::Task<void> WaveBattleAsync(engine::CancellationToken token);
    // The wave number banner on the GameNotice canvas, on a map of more than one wave (not in a
    // damage-ranking quest).
    void ShowWaveNotice(const MapObject& map);
    // The map's area row is a boss area (boss_map 1).
    static bool IsBossMap(const MapObject& map);
    // On the host, the current player gains the enemies' stocked experience (the stock empties).
    void CreditStockedExp();
    // The in-game manager's dog-costume queue: a new session at each area's start and continue, its
    // end at the area and quest clear and the game over.
    static void InitializeDogCostumes();
    static void DisposeDogCostumes();
    engine::Task<void> ObserveGameOverFlagAsync();
    MapObject* CurrentMap() const;

    // The end sequences; bound to the flow.
    engine::Task<void> GameClearAsync(engine::CancellationToken token);
    engine::Task<void> GameOverAsync(engine::CancellationToken token);
    engine::Task<void> GameRetireAsync(engine::CancellationToken token);
    // The end of a network quest whose room is lost: the disconnection popup until it is closed,
    // the report to the back end in a normal start, then the fade; no result is sent.
    engine::Task<void> GameDisconnectAsync(engine::CancellationToken token);
    // The catalogue's disconnection popup handed to the popup manager as a front popup, until it
    // closes; nothing without a popup manager or the template (logged).
    engine::Task<void> ShowDisconnectMultiplayPopupAsync(engine::CancellationToken token);
    engine::Task<void> ResultSequenceAsync(bool cleared, engine::CancellationToken token);
    // After the first tutorial quest: its progress recorded, the content download on the loading
    // overlay. True when the quest may finish (downloaded or nothing to fetch); false after a
    // failure (its critical error published) or a refusal (back to the title).
    engine::Task<bool> TutorialContentDownloadAsync();
    // The clear panel with its dark back (no boss is left to die first in this battle).
    // The clear panel now, or when the map's big boss has played out its death (it is forced
    // dead first).
    void PlayGameClearPanel();
    void InstantiateGameClearPanel();
    // revival_count of the quest's master row; 0 without one.
    int MaxSoloGameContinueCount() const;
    // The continue popup with its dark back until the player decides.
    engine::Task<InGameContinuePanelUI::Result> SelectContinueAsync(engine::CancellationToken token);
    // Back to the interrupted wave with the current player revived.
    void ContinueAfterGameOver();
    // The wave loop's resumption after a continue.
    void ContinuePlayWaveBattle();
    // Builds and logs the result, sends it when the quest came from the out-game (true once it is
    // accepted) or builds the panel's data locally (true). A refusal that published no critical
    // error publishes one, so the user is led to the title.
    engine::Task<bool> ResultAPIRequest(bool cleared);
    engine::Task<void> FadeOutAndWaitAsync(engine::CancellationToken token);
    // The BlackBackGround fader lent and set up behind the result panel; null without one.
    FadeController* LendResultFader() const;
    void StopInGameBgm();
    // The area's BGM: the boss BGM on a boss map, else the area's entry of the table; none (the
    // playing one goes on) without an entry or in a damage-ranking quest.
    void StartMapBGM(const MapObject& map);
    // The character's start voice at the quest's first wave, its boss voice at a boss map's waves.
    void PlayWaveStartVoice(const MapObject& map);
    // Not awaited; nothing for None.
    static void PlayCharacterVoice(InGameCharacterVoice::Kind kind);
    static void PlayInGameJingle(KorvoAudioDefinition::InGameJingle::Kind kind);
    static void PlayOneShotCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind kind);
    int CurrentCharacterId() const;
    // The quest came through the normal flow's start for a logged-in user (never a developer start).
    bool IsNormalFlowStart() const;

    std::unique_ptr<Machine> stateMachine_;
    // The partners' walk of a solo quest while the playing state lasts.
    std::unique_ptr<IPartnerWandering> npcWanderingManager_;
    engine::ObjectRef<GameManager> gameManager_;
    bool setUp_ = false;
    bool finished_ = false;
    int questId_ = 0;
    int currentAreaId_ = 0;
    int startAreaId_ = 0;
    int startWaveId_ = 0;
    float waveStartTime_ = 0.0f;
    GameOverStatus gameOverStatus_ = GameOverStatus::None;
    int soloGameContinueCount_ = 0;
    bool isContinuePlay_ = false;
    engine::ObjectRef<GameClearPanel> gameClearPanel_;
    // The big boss whose death the clear panel waits for.
    engine::ObjectRef<EnemySpineBigBossBase> waitingBoss_;
    bool clearPanelInstantiated_ = false;
    engine::ObjectRef<engine::GameObject> backPanel_;
    std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm_;
    InGameBGM::Kind bossMapBgm_ = InGameBGM::Kind::None;
    JstDateTime questStartTime_{};
    std::optional<GameResultPanelParam> resultPanelParam_;
    // The host's achievement counts, received by a guest at the quest's end; none otherwise.
    std::optional<std::vector<int>> syncAchievementList_;
    std::shared_ptr<const std::map<int, int>> syncEnemyDestoryCountByEnemyRace_;
    engine::ObjectRef<GameResultPanel> resultPanel_;
};
