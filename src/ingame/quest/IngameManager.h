#pragma once
// The root of one quest in the in-game scene. The scene controller starts InitializeIngameAsync
// once: loading overlay and progress bar, the room's seed, the common assets and pools, the HUD
// pieces, players, enemies, map and audio, then the quest flow. While the quest runs it watches
// each frame for the exit flag and the end of the quest flow and starts the single finishing
// task; in network play it disconnects after more than 10 s in the background since the last
// start of wave play; it keeps the camera's view box; it lowers the image quality for good once
// slow frames have added up. Leaving the scene awaits PreFinalizeAsync; its destruction unloads
// the quest (Unload).
//
// A failure anywhere in the start publishes a QuestStartFailedException (the critical-error popup
// leads to the title) and ends the scene controller's wait. Main thread; its coroutines are bound
// to it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/core/AnalysisCollector.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IngameSceneServices.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/EnemyDogifyVisualManager.h"
#include "ingame/enemies/core/EnemyStateManagers.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/player/PlayerSeams.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/quest/IAutoStampTaskManager.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/ProgressBarInformation.h"
#include "ingame/skills/kinds/BuffFloors/BuffFloorObjects.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class PlayerCamera;
class IngameUIObject;
class IngameRescueNoticeUI;

class IngameManager final : public IngameManagerBase,
                            public GameManager::IIngameSceneFlow,
                            public ISkillCommonResources,
                            public IAutoPlayingCondition,
                            public IIngameSceneExit {
  public:
    enum class Phase : int { None = 0, Idle = 1, RunningIngame = 2, Finished = 3 };
    using ImageQualityType = ProjectDefinition::ImageQualityType;
    // The game clock for the background time: ticks of 100 ns.
    using TickClock = std::function<std::int64_t()>;

    static IngameManager* Instance();
    // What the skill manager waits for before it reads its master data.
    bool IsLoadedCommonResources() const override { return IngameManagerBase::IsLoadedCommonResources(); }
    // The battle's auto-play condition as the players and the HUD read it (installed from the
    // start's parameters until the quest unloads).
    bool IsActive() const override { return AutoPlayingCondition.IsAutoPlayActive(); }
    bool IsAvailable() const override { return AutoPlayingCondition.available; }
    int RequiredBattlePower() const override { return AutoPlayingCondition.requiredBattlePower; }
    void SavePreviousControl(IAutoPlayingCondition::ControlType controlType) override;

    IngameManager();
    ~IngameManager() override;

    // --- The start (IngameManager.cpp)
    engine::Task<void> InitializeIngameAsync(
        int actorId, std::vector<InitialPlayerParamNetworkObject> decks,
        std::shared_ptr<const std::map<int, InGameBridgeManager::PlayerDamageRankingSkillSetting>>
            playerdamageRankingSkillDictionary,
        int questId, int areaId, int waveId, std::uint32_t randomSeed, bool enableEnemy, int maxCom,
        GameManager::AutoPlayingCondition autoPlayingCondition,
        std::shared_ptr<const GameManager::IngameDebugSetting> debugSetting);
    void SetIngameRandomSeed(std::uint32_t seed);
    engine::Task<void> InitializeUIsAsync();
    engine::Task<void> InitalizePlayersAsync();
    engine::Task<void> InitializeEnemiesAsync();
    // "Quest Q loaded: map ..., enemy kinds ..." once the maps are in.
    void LogQuestLoaded(const MapManager& maps) const;
    engine::Task<void> InitializeMapAsync(engine::CancellationToken cancellationToken);
    void StartMapObjects();

    Phase GetPhase() const { return phase; }
    bool IsRunning() const { return phase == Phase::RunningIngame; }
    bool IsFinished() const { return phase == Phase::Finished; }
    // The start failed; the scene controller stops waiting.
    bool IsStartFailed() const { return startFailed_; }
    int StartQuestId() const { return startQuestId; }
    int StartAreaId() const { return startAreaId; }
    int StartWaveId() const { return startWaveId; }
    bool EnableEnemy() const { return enableEnemy; }
    int DeviceActorId = 0;
    // The party presentation has been shown: once per quest, at the first area's opening.
    bool IsCharaDirection = false;
    GameManager::AutoPlayingCondition AutoPlayingCondition;
    std::uint32_t IngameRandomSeed() const { return ingameRandomSeed; }
    MyRandom& GetRandom() { return myRandom; }
    float LoadingProgressBarRate() const { return progressBar_ ? progressBar_->CurrentRate : 0.0f; }
    ProgressBarInformation* ProgressBar() const { return progressBar_.get(); }
    IAchievementCollector& AchievementCollector() const { return *achievementCollector; }
    IAnalysisCollector& AnalysisCollector() const { return *analysisCollector; }
    EnemyInhaleStateManager& GetEnemyInhaleStateManager() { return inhaleStateManager; }
    EnemyDogifyVisualManager& GetEnemyDogifyVisualManager() { return enemyDogifyVisualManager; }
    IngameUIObject* GetInGameUIObject() const;
    IngameRescueNoticeUI* RescueNoticeUI() const;
    InGameQuestFlow* QuestFlow() const { return questFlowObject.Get(); }
    // The partners' automatic stamps; only in a multi quest, from the end of the start on.
    IAutoStampTaskManager* AutoStampTaskManager() const { return autoStampTaskManager_.get(); }
    void IncrementPlayerDeadCount() { analysisCollector->IncrementPlayerDeadCount(); }
    void IncrementNpcDeadCount() { analysisCollector->IncrementNpcDeadCount(); }
    // The quest's area rows as the map manager fixed them.
    const std::vector<const KorvoMasterData::MasterQuestAreaResource*>& QuestAreaList() const {
        return areaList_;
    }

    // --- The scene controller's part (IngameSceneState.cpp)
    void SetMultiPlayFlag(const PlayMode& mode) override;
    void StartInGameState(GameManager& game, engine::CancellationToken token) override;
    void QuestNameListForDebugSelector(std::vector<std::string>& labels,
                                       std::vector<int>& questIds) const override;
    void SetDebugLoading(bool loading) override;
    void FadeIn() override;
    void FadeOut() override;
    bool IsFadeStable() const override;

    // --- Run, finish, unload (IngameManagerRun.cpp)
    engine::Task<void> ReloadSceneAsync();
    engine::Task<void> ToFinishAsync();
    engine::Task<void> PreFinalizeAsync() override;
    void Unload();
    void OnApplicationPause(bool paused);
    engine::Task<void> ObserveApplicationPauseTimeAsync(engine::CancellationToken cancellation);
    void ResetTotalBackgroundTicks();
    std::int64_t TotalBackgroundTicks() const { return togalBackgorundTicks; }
    bool HasFinishingTask() const { return finishingTask_.has_value(); }
    void UpdateCameraBounds();
    const engine::Bounds& CameraBounds() const { return cameraBounds_; }
    PlayerCamera* GetPlayerCamera();
    void CameraShake(int power);
    void SetCameraFocusObject(engine::GameObject* targetObject, engine::Vector3 offset);
    bool IsGameCleared() const;
    bool IsGaming() const;
    // Replaces the game clock of the background time (tests).
    void SetTickClock(TickClock clock) { tickClock_ = std::move(clock); }
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // More than this in the background disconnects in network play.
    static constexpr double BackgroundLimitSeconds = 10.0;

    // --- Performance check (IngameManagerPerformance.cpp)
    static constexpr float CpuPerformanceCheckInterval = 1.0f;
    static constexpr float LowFrameTimeThreshold = 0.02f;
    static constexpr float DefaultLowFrameTimeThreshold = 0.03f;
    static constexpr float DefaultLowFrameTotalTimeLimit = 3.0f;
    void CheckPerformanceCPU();
    bool IsLowFps() const { return isLowFps; }
    // deltaTime: the frame's unscaled delta; true when the quality is (now) Low.
    bool LowFpsResolutionChecked(float deltaTime);
    void SetLowImageQualityLowFrameTimeThreshold(float seconds) {
        lowImgQualityLowFrameTimeThreshold = seconds;
    }
    // Parameters 23 and 24 of the in-game constants, each when present, readable and positive.
    void ReadImageQualityThresholds();
    float LowImageQualityLowFrameTimeThreshold() const { return lowImgQualityLowFrameTimeThreshold; }
    float LowImageQualityLowFrameTotalTimeLimit() const { return lowImgQualityLowFrameTotalTimeLimit; }
    bool IsLowImageQualityLowFps() const { return isLowImgQualityLowFps; }
    ImageQualityType GetImageQualityType() const { return imageQualityType; }
    // When this quest lowered the quality: the common popup that says so ("OK" closes it), awaited
    // until it closes; at once otherwise, or when no popup can be shown.
    engine::Task<void> CreateLowFPSResoltionPopupAsync(engine::CancellationToken cancellation);

    // The first value of the start log line ("Quest N running at frame F").
    long RunningFrame() const { return runningFrame_; }

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Task<void> InitializeIngameCoreAsync(int questId);
    // The attack-object table's checks at the start: its classes against the installed component
    // registry, the templates of the demand's kinds, the rows of its skills. Throws
    // AttackObjectTableError. Then the skill-process table's: its registrations and the rows of its
    // kinds (SkillProcessTableError). Then the tap-skill table's (CheckTapSkills).
    void CheckAttackObjects(const PoolDemand& demand) const;
    // The tap-skill table's checks (TapSkillTableError): its classes, the templates of the
    // loaded kinds its objects serve, the deck's tap skills and the rows of its kinds.
    void CheckTapSkills(std::span<const LoadedObjects> loadedKinds) const;
    // The rows of the buff floors every filled slot's buffs can place (PlayerBuffParams::CheckFloorRows).
    void CheckBuffFloorRows() const;
    engine::Task<void> InGameStateAsync(GameManager& game, engine::CancellationToken token);
    engine::Task<void> PerformanceCheckLoopAsync();
    // Logs the step that the target begins.
    void SetProgressTarget(float rate, const char* step);
    void FailStart(const std::string& reason);
    // Waits, checking each frame, until missing() is empty; logs each name it gives once (as a
    // warning of the step, or the name itself as an error) and fails after 10 s naming them.
    engine::Task<void> WaitForManagersAsync(const char* step,
                                            std::function<std::vector<std::string>()> missing,
                                            engine::CancellationToken token, bool logVerbatimErrors = false);
    void LoadImageQualitySettings();
    std::int64_t NowTicks() const;

    Phase phase = Phase::None;
    bool startFailed_ = false;
    int startAreaId = 0;
    int startWaveId = 0;
    bool enableEnemy = false;
    int maxCom = 0;
    std::uint32_t ingameRandomSeed = 0;
    MyRandom myRandom;
    std::vector<const KorvoMasterData::MasterQuestAreaResource*> areaList_;
    engine::ObjectRef<InGameQuestFlow> questFlowObject;
    engine::ObjectRef<engine::GameObject> poisonCautionUI;
    engine::ObjectRef<engine::GameObject> virtualStick_;
    engine::ObjectRef<engine::GameObject> skillIcons_;
    engine::ObjectRef<IngameRescueNoticeUI> rescueNoticeUI;
    engine::ObjectRef<IngameUIObject> ingameUIObject_;
    std::unique_ptr<IAchievementCollector> achievementCollector;
    std::unique_ptr<IAnalysisCollector> analysisCollector;
    EnemyInhaleStateManager inhaleStateManager;
    EnemyDogifyVisualManager enemyDogifyVisualManager;
    std::unique_ptr<ProgressBarInformation> progressBar_;
    long runningFrame_ = 0;

    // Run and finish.
    std::optional<engine::Task<void>> finishingTask_;
    engine::ObjectRef<PlayerCamera> playerCamera;
    std::optional<std::int64_t> lastApplicationPausedTime;
    std::int64_t togalBackgorundTicks = 0;
    engine::ObjectRef<engine::Camera> mainCamera;
    engine::Vector3 camBoundsCenter{};
    engine::Vector3 camBoundsSize{};
    engine::Bounds cameraBounds_{};
    TickClock tickClock_;
    bool unloaded_ = false;

    // Performance.
    bool isLowFps = false;
    ImageQualityType imageQualityType = ImageQualityType::Standard;
    bool isLowImgQualityLowFps = false;
    float lowImgQualityLowFrameTimeThreshold = DefaultLowFrameTimeThreshold;
    float lowImgQualityLowFrameTotalTimeLimit = DefaultLowFrameTotalTimeLimit;
    float lowImgQualityLowFrameTotalTime = 0.0f;
    bool isImageQualityForcedChange = false;

    // The floors of the players' battle-timing buffs.
    BuffFloorObjects buffFloors_;

    // Its installations, removed at Unload (declared last: they go before what they install).
    engine::Installed<IAutoPlayingCondition>::Installation autoPlayingInstallation_;
    std::unique_ptr<IAutoStampTaskManager> autoStampTaskManager_;
    engine::Installed<ISkillCommonResources>::Installation skillResourcesInstallation_;
    engine::Installed<IAnalysisCollector>::Installation analysisInstallation_;
    engine::Installed<IAchievementCollector>::Installation achievementInstallation_;
    engine::Installed<EnemyInhaleStateManager>::Installation inhaleInstallation_;
    engine::Installed<IMitigationShieldGenerator>::Installation shieldGeneratorInstallation_;
    engine::Installed<ISkillAttackReplay>::Installation skillReplayInstallation_;
    engine::Installed<IBuffFloorObjects>::Installation buffFloorsInstallation_;
};

template <>
struct ManagerSlot<IngameManager> {
    static constexpr ManagerId id = ManagerId::IngameManager;
};

// A start the quest cannot make: a quest without area rows, a stage without a quest row, a deck
// number not in the deck list.
class QuestStartRefusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
