#include "ingame/quest/InGameQuestFlow.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/InGameStartCharaDirection.h"
#include "ingame/hud/QuestStartCaptionsUI.h"
#include "ingame/hud/WaveBanners.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/quest/InGameQuestFlowStates.h"
#include "ingame/quest/IngameManager.h"
#include "outgame/ui/fades/FadePanel.h"

namespace {

constexpr const char* kInGameQuestFlowTag = "[InGameQuestFlow] ";

// The catalogue piece of the kind on the GameNotice canvas (local placement kept), as its
// component; null when it cannot be made.
template <class Piece>
Piece* CreateNoticePiece(IngameManagerDefs::LoadedObjects kind) {
    engine::GameObject* made = HudPieces::CreateOnCanvas(kind, CanvasManagerDefs::Kind::GameNotice);
    return made ? made->GetComponent<Piece>() : nullptr;
}
// Fixed steps every device waits after the map start before the area starts.
constexpr int kAlignmentSteps = 30;
// Seconds of game time between a later area's warp-in and its start.
constexpr float kLaterAreaAppearSeconds = 1.0f;

}  // namespace

InGameQuestFlow::InGameQuestFlow() = default;
InGameQuestFlow::~InGameQuestFlow() = default;

void InGameQuestFlow::Setup(int questId, int areaId, int waveId, float waveStartTime,
                            std::vector<std::pair<int, InGameBGM::Kind>> normalMapBgm,
                            InGameBGM::Kind bossMapBgm) {
    GameManager* game = GameManager::Instance();
    if (!game) throw std::logic_error("the quest flow needs a GameManager for its battle context");
    gameManager_ = game;
    questId_ = questId;
    currentAreaId_ = areaId;
    startAreaId_ = areaId;
    startWaveId_ = waveId;
    waveStartTime_ = waveStartTime;
    normalMapBgm_ = std::move(normalMapBgm);
    bossMapBgm_ = bossMapBgm;
    gameOverStatus_ = GameOverStatus::None;
    setUp_ = true;
}

engine::ReactiveProperty<InGameQuestFlow::StateEventId>& InGameQuestFlow::CurrentStateEventId() {
    GameManager* game = gameManager_.Get();
    if (!game) throw std::logic_error("the quest flow is not set up");
    return game->battleContext.currentStateEventId;
}

InGameQuestFlow::StateEventId InGameQuestFlow::CurrentState() const {
    const GameManager* game = gameManager_.Get();
    return game ? game->battleContext.currentStateEventId.Value() : StateEventId::None;
}

int InGameQuestFlow::AreaClearPhase() const {
    if (!stateMachine_ || !stateMachine_->IsCurrentState<AreaClearState>()) return 0;
    return static_cast<int>(stateMachine_->GetOrCreate<AreaClearState>().CurrentPhase());
}

bool InGameQuestFlow::IsGameEndState() const {
    const StateEventId id = CurrentState();
    return id == StateEventId::QuestClear || id == StateEventId::GameOver;
}

void InGameQuestFlow::SetStateEventId(StateEventId id) {
    engine::ReactiveProperty<StateEventId>& current = CurrentStateEventId();
    if (current.Value() != id) current = id;
}

bool InGameQuestFlow::SetStateEvent(StateEventId eventId) {
    if (!stateMachine_ || !stateMachine_->SendEvent(eventId)) return false;
    SetStateEventId(eventId);
    return true;
}

void InGameQuestFlow::Start() {
    finished_ = false;
    questStartTime_ = TimeUtility::JstNow();
    resultPanelParam_.reset();
    syncAchievementList_.reset();
    syncEnemyDestoryCountByEnemyRace_.reset();
    stateMachine_ = std::make_unique<Machine>(*this);
    stateMachine_->AddAnyTransition<OpeningState>(StateEventId::Opening);
    stateMachine_->AddAnyTransition<GamingState>(StateEventId::Gaming);
    stateMachine_->AddAnyTransition<AreaClearState>(StateEventId::AreaClear);
    stateMachine_->AddAnyTransition<QuestClearState>(StateEventId::QuestClear);
    stateMachine_->AddAnyTransition<GameOverState>(StateEventId::GameOver);
    SetStateEventId(StateEventId::Opening);
    stateMachine_->SetStartState<OpeningState>();
    stateMachine_->Update();
    ObserveGameOverFlagAsync().Forget();
}

void InGameQuestFlow::Update() {
    if (stateMachine_) stateMachine_->Update();
}

void InGameQuestFlow::OnDestroy() {
    stateMachine_.reset();
    if (GameManager* game = gameManager_.Get()) game->battleContext.currentStateEventId.Dispose();
}

MapObject* InGameQuestFlow::CurrentMap() const {
    const MapManager* maps = MapManager::Instance();
    return maps ? maps->GetCurrentMapObject() : nullptr;
}

engine::Task<void> InGameQuestFlow::QuestOpeningAsync(engine::CancellationToken token) {
    if (!MapManager::Instance()) throw std::logic_error("the quest flow needs a MapManager");
    const int areaId = currentAreaId_;
    engine::Debug::Log(kInGameQuestFlowTag + std::string("Opening area ") + std::to_string(areaId));
    co_await WaitForMultiPlayersAsync(token);
    co_await ChangeMapAsync(token);
    co_await engine::WaitUntil(
        [] {
            const IngameManager* ingame = IngameManager::Instance();
            return !ingame || ingame->IsRunning();
        },
        engine::PlayerLoopTiming::FixedUpdate, token);
    // Started at once (solo play), the area loses no step here.
    if (!IsStartedMapByHost())
        co_await engine::WaitUntil([this] { return IsStartedMapByHost(); },
                                   engine::PlayerLoopTiming::FixedUpdate, token);
    // The map manager is asked again after the waits; gone meanwhile, the opening ends quietly.
    MapManager* maps = MapManager::Instance();
    if (!maps) co_return;
    MapObject* map = maps->GetMapObject(areaId);
    if (!map) throw std::logic_error("area " + std::to_string(areaId) + " has no map object");
    IngameManager* ingame = IngameManager::Instance();
    if (map->GetMapId() == 1 && ingame && !ingame->IsCharaDirection) {
        co_await StartCharaDirectionAsync(token);
        ingame->IsCharaDirection = true;
    }
    map->SetStartWave(startWaveId_);
    // A wave start time (a developer start's) is not shared with the other devices.
    if (const PlayerManager* players = PlayerManager::Instance(); players && players->IsNetworkPlay())
        waveStartTime_ = 0.0f;
    map->SetStartWaveTime(static_cast<int>(waveStartTime_));
    startWaveId_ = 1;
    waveStartTime_ = 0.0f;
    StartMapBGM(*map);
    // Every device starts the area together: a guest waits the steps the host's StartMap stamp
    // has not used up yet.
    const int alignment = kAlignmentSteps - static_cast<int>(CalcAdjustFrameByHostTimestamp());
    if (alignment > 0) co_await engine::DelayFrame(alignment, engine::PlayerLoopTiming::FixedUpdate, token);
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeIn();
    PlayOneShotCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::StartArea);
    const MapManager::MapProgressInfo progress = maps->GetMapProgressInfo();
    map->Startup(progress.StartTimeStamp, progress.AdditionalSecond);
    if (map->GetMapId() == 1) {
        // Damage-ranking quests open with their own start panel instead.
        if (!(ingame && ingame->IsDamageRankingQuest()))
            co_await StartQuestCaptionsAsync(maps->GetQuestName(questId_), token);
    } else {
        // A later area: the whole party warps in and the area starts a second later.
        if (PlayerManager* players = PlayerManager::Instance())
            players->SetPlayerSate(false, Player::StateEventId::Appear);
        co_await engine::Delay(kLaterAreaAppearSeconds, false, engine::PlayerLoopTiming::FixedUpdate, token);
    }
    SetStateEvent(StateEventId::Gaming);
    // The times run from here: the quest's from its first area's opening, each area's from its own.
    if (ingame) {
        IAnalysisCollector& analysis = ingame->AnalysisCollector();
        if (startAreaId_ == currentAreaId_) analysis.RegisterQuestStartTime();
        analysis.RegisterAreaStartTime(map->GetMapId());
    }
    InitializeDogCostumes();
}

engine::Task<void> InGameQuestFlow::StartCharaDirectionAsync(engine::CancellationToken token) {
    auto* direction = CreateNoticePiece<InGameStartCharaDirection>(
        IngameManagerDefs::LoadedObjects::InGameStartCharaDirection);
    if (!direction) co_return;
    std::vector<const Player*> party;
    if (const PlayerManager* players = PlayerManager::Instance())
        for (const auto& [id, player] : players->Players())
            party.push_back(player.Get());
    const engine::ObjectRef<InGameStartCharaDirection> ref = direction;
    try {
        co_await direction->PlayAsync(std::move(party), token);
    } catch (const std::exception&) {
        // A cancellation, or a failure the presentation logged: the opening goes on unless cancelled.
    }
    token.ThrowIfCancellationRequested();
    if (InGameStartCharaDirection* live = ref.Get()) co_await live->CloseAsync();
}

engine::Task<void> InGameQuestFlow::StartQuestCaptionsAsync(std::string questName,
                                                            engine::CancellationToken token) {
    auto* captions =
        CreateNoticePiece<QuestStartCaptionsUI>(IngameManagerDefs::LoadedObjects::QuestStartCaptionsUI);
    if (!captions) co_return;
    const engine::ObjectRef<QuestStartCaptionsUI> ref = captions;
    try {
        co_await captions->PlayAsync(std::move(questName), token);
    } catch (const engine::OperationCanceledException&) {
        if (QuestStartCaptionsUI* live = ref.Get()) live->Dispose();
        throw;
    }
}

namespace {

// A spawner of the map's current wave brings a boss, whose entrance the players wait for.
bool HasBossToEnter(const MapObject& map) {
    const EnemyManager* enemies = EnemyManager::Instance();
    if (!enemies) return false;
    for (const auto& [id, spawner] : map.EnemySpawners()) {
        const EnemySpawner* live = spawner.Get();
        const KorvoMasterData::MasterEnemySpawner* row = live ? live->GetProcesser()->spawnerMaster : nullptr;
        if (!row || row->wave != map.GetCurrentWave()) continue;
        try {
            if (BossEnemyTable::IsBossRow(enemies->GetEnemyData(row->enemy_id))) return true;
        } catch (const std::exception&) {
            // A row the preload refused brings nothing.
        }
    }
    return false;
}

}  // namespace

engine::Task<void> InGameQuestFlow::WaveBattleAsync(engine::CancellationToken token) {
    while (true) {
        MapObject* map = CurrentMap();
        if (!map) co_return;
        if (isContinuePlay_) {
            // After a continue the interrupted wave goes on; nothing is restarted.
            ContinuePlayWaveBattle();
        } else {
            if (SkillManager* skills = SkillManager::Instance()) {
                skills->ResetSkillProcessers();
                skills->EnableStartUpSkillUp(true);
            }
            // A guest starts the wave only once the host has stamped its start.
            if (!IsStartedWaveBattleByHost(*map))
                co_await engine::WaitUntil([this, map] { return IsStartedWaveBattleByHost(*map); },
                                           engine::PlayerLoopTiming::FixedUpdate, token);
            PlayOneShotCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::WaveStart);
            map->StartWaveBattle();
            engine::Debug::Log(kInGameQuestFlowTag + std::string("Wave ") +
                               std::to_string(map->GetCurrentWave()) + " started");
            ShowWaveNotice(*map);
            // In a boss area the players take control once the boss's entrance is over (an area
            // whose wave brings no boss would wait for ever: it does not wait).
            const IngameManager* ingame = IngameManager::Instance();
            if (!(ingame && ingame->IsDamageRankingQuest()) && IsBossMap(*map) && HasBossToEnter(*map))
                co_await engine::WaitUntil([map] { return map->IsFinishedBossAppearing; },
                                           engine::PlayerLoopTiming::FixedUpdate, token);
        }
        PlayWaveStartVoice(*map);
        // Every player takes control (a damage-ranking quest's own rule comes with its battle).
        if (PlayerManager* players = PlayerManager::Instance())
            players->SetPlayerSate(false, Player::StateEventId::Control);
        co_await engine::WaitUntil([map] { return map->IsCompleteConditionCurrentWave(); },
                                   engine::PlayerLoopTiming::FixedUpdate, token);
        map->FinishToCurrentWave();
        if (map->IsLastWaveOfQuest()) {
            // Not over a game over taken in the same step.
            if (SetStateEvent(StateEventId::QuestClear))
                PlayInGameJingle(KorvoAudioDefinition::InGameJingle::Kind::BattleVictory);
            DisposeDogCostumes();
            co_return;
        }
        if (map->IsLastWave()) {
            // A roulette in progress ends before the level-ups stop for the area change.
            if (SkillManager* skills = SkillManager::Instance()) {
                skills->EnableStartUpSkillUp(false);
                co_await engine::WaitUntil([skills] { return !skills->NowSkillRouletteProcessing(); },
                                           engine::PlayerLoopTiming::FixedUpdate, token);
                skills->StopSkillProcessers();
            }
            // The experience stocked over the cap of pieces goes to the host's player; the pieces
            // still lying are pulled in by the won wave, and the area clear waits for them.
            CreditStockedExp();
            co_await engine::WaitUntil([map] { return map->ExpObjectCount < 1; },
                                       engine::PlayerLoopTiming::FixedUpdate, token);
            SetStateEvent(StateEventId::AreaClear);
            DisposeDogCostumes();
            co_return;
        }
        map->SetNextWave();
    }
}

void InGameQuestFlow::CreditStockedExp() {
    PlayerManager* players = PlayerManager::Instance();
    EnemyManager* enemies = EnemyManager::Instance();
    if (!players || !enemies || !players->IsHost()) return;
    Player* current = players->CurrentPlayer();
    if (!current) return;
    current->AddExp(enemies->StockExpPoint);
    // Credited once: the next area's first piece does not carry it again.
    enemies->StockExpPoint = 0;
}

void InGameQuestFlow::InitializeDogCostumes() {
    if (IngameManager* ingame = IngameManager::Instance()) ingame->GetEnemyDogifyVisualManager().Initialize();
}

void InGameQuestFlow::DisposeDogCostumes() {
    if (IngameManager* ingame = IngameManager::Instance()) ingame->GetEnemyDogifyVisualManager().Dispose();
}

void InGameQuestFlow::ShowWaveNotice(const MapObject& map) {
    const IngameManager* ingame = IngameManager::Instance();
    if (map.GetMaxWave() <= 1 || (ingame && ingame->IsDamageRankingQuest())) return;
    if (auto* notice = CreateNoticePiece<InGameWaveNoticeUI>(IngameManagerDefs::LoadedObjects::WaveNoticeUI))
        notice->currentWave = map.GetCurrentWave();
}

engine::Task<void> InGameQuestFlow::ObserveGameOverFlagAsync() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    while (!IsGameEndState()) {
        PlayerManager* players = PlayerManager::Instance();
        if (players) players->UpdateGameStatus();
        if (players && players->IsGameOver() && SetStateEvent(StateEventId::GameOver)) {
            gameOverStatus_ = static_cast<GameOverStatus>(players->GameOverStatus);
            co_return;
        }
        co_await engine::DelayFrame(1, engine::PlayerLoopTiming::FixedUpdate, token);
    }
}
