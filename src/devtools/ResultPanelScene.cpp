/*
 * Plays a scripted battle without enemies and shows the result panel for it. Build sets up the
 * map, the notice canvas and one object that holds both the piece catalogue and ResultPanelFlow.
 * After Start the flow loads the data and pieces, starts the deck, feeds kills and experience to
 * the player, lets a quest flow turn them into a record and hands that to the panel. Win and lose
 * share this path and differ by the cleared flag alone.
 */
#include "devtools/ResultPanelScene.h"

#include <optional>
#include <string>

#include "backend/records/QuestResultRequestParameter.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "ingame/quest/InGameQuestFlow.h"

using namespace engine;

namespace {

constexpr int kQuest = 10003;
constexpr int kTeamExperience = 152;
constexpr const char* kResultPanelSceneTag = "[ResultPanel] ";
const Vector2 kResultPanelReferenceResolution(1080.0f, 2160.0f);
using Loaded = IngameManagerDefs::LoadedObjects;

// The scene's own catalogue type, by which RunAsync finds the component on its object.
class ResultPanelIngameManager final : public IngameManagerBase {};

// An enemy of a kind as the kill counters see it.
class ScriptedKill final : public IInGameBuffEnemy {
  public:
    explicit ScriptedKill(EnemyDefs::Kind kind) : kind_(kind) {}
    EnemyDefs::Category GetEnemyCategory() const override { return EnemyDefs::Category::Common; }
    EnemyDefs::Kind GetEnemyKind() const override { return kind_; }
    int GetGaugeColorIndex() const override { return 0; }

  private:
    EnemyDefs::Kind kind_;
};

// Runs the scene once from Start. Build sets cleared right after adding the component, because
// RunAsync reads it at its beginning to choose the panel.
class ResultPanelFlow final : public Behaviour {
  public:
    bool cleared = true;

  protected:
    void Start() override { RunAsync().Forget(); }

  private:
    Task<void> RunAsync();

    // A member and not a local of RunAsync, so it lives on while the panel's animation, which is
    // not awaited, is still running.
    std::optional<GameResultPanelParam> record_;
};

// Each step needs the one before it, so they are awaited in turn. An ordinary exception ends the
// run with a logged error.
Task<void> ResultPanelFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<ResultPanelIngameManager>();
        const Loaded panelKind = cleared ? Loaded::GameResultPanelWin : Loaded::GameResultPanelLose;
        // Of the two panels just the one for this outcome is loaded; CreateOnCanvas asks for the
        // same kind further down.
        const Loaded pieces[] = {Loaded::EffectPoisonFog, Loaded::CharacterShadow, Loaded::WeaponHandFollower,
                                 Loaded::EffecPlayerWarp, panelKind};
        co_await LoadPlayerPiecesAsync(*catalogue, pieces);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token, kQuest, false);
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        Player* player = players ? players->CurrentPlayer() : nullptr;
        if (!player) throw std::runtime_error("the sample deck made no player");
        const ScriptedKill slime(EnemyDefs::Kind::FireSlime);
        const ScriptedKill bird(EnemyDefs::Kind::WaterBird);
        // The counts come from one KilledEnemy call per kill, 20 + 11 = 31, so the record is built
        // from the player's own counters and not from numbers written into it.
        for (int i = 0; i < 20; ++i)
            player->KilledEnemy(slime);
        for (int i = 0; i < 11; ++i)
            player->KilledEnemy(bird);
        player->AddExp(kTeamExperience);

        // The flow of a developer start builds and logs the record; it is never started here.
        GameObject* flowObject = GameObject::Create("InGameQuestFlow");
        // Switched off before the component is added, so the flow is used through the direct calls
        // below alone.
        flowObject->SetActive(false);
        InGameQuestFlow* flow = flowObject->AddComponent<InGameQuestFlow>();
        flow->Setup(kQuest, 1, 1, 0.0f, {}, KorvoAudioDefinition::InGameBGM::Kind::None);
        // The defeat has to be set before the result is built from the flow.
        if (!cleared) flow->SetGameOverStatus(InGameQuestFlow::GameOverStatus::PlayerDead);
        // Read once, so that the logged line and the panel's record use the same counts.
        const InGameQuestFlow::EnemyDestructionCountInfo counts = flow->GetEnemyDestructionCountInfo();
        Debug::Log(flow->ResultLine(flow->BuildQuestResult(cleared, counts), false));
        record_ = flow->BuildLocalResultPanelParam(counts.EnemyDestroyCount, cleared);

        // Taken before the panel is made, so the logged number covers its creation and
        // initialisation: made in frame 100 and ready in 103 logs 3.
        const long created = Time::frameCount();
        GameObject* made = HudPieces::CreateOnCanvas(panelKind, CanvasManagerDefs::Kind::GameNotice);
        GameResultPanel* panel = made ? made->GetComponent<GameResultPanel>() : nullptr;
        if (!panel) throw std::runtime_error("no result panel was made");
        co_await panel->InitializeAsync(*record_, token);
        Debug::Log(std::string(kResultPanelSceneTag) + "Ready after " +
                   std::to_string(Time::frameCount() - created) + " frames");
        panel->InAnimation(token).Forget();
    } catch (const OperationCanceledException&) {
        // The scene going away is no failure, so a cancellation passes on without an error line.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kResultPanelSceneTag) + error.what());
    }
}

void Build(bool cleared) {
    GameObject* noStick = nullptr;
    GameObject* flow = BuildPlayerMapScene(noStick, false);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* notice = GameObject::Create("GameNotice");
    notice->AddComponent<RectTransform>();
    Canvas* canvas = notice->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(10);
    notice->AddComponent<CanvasScaler>();
    notice->AddComponent<GraphicRaycaster>();
    CanvasManager* canvases = CanvasManager::Instance();
    // Registered under the kind that RunAsync gives to CreateOnCanvas; the panel finds its canvas
    // by it.
    canvases->RegisterCanvas(CanvasManager::Kind::GameNotice, canvas);
    canvases->SetAllCanvasScaler(kResultPanelReferenceResolution.x, kResultPanelReferenceResolution.y);
    flow->AddComponent<ResultPanelIngameManager>();
    flow->AddComponent<ResultPanelFlow>()->cleared = cleared;
}

}  // namespace

void BuildResultPanel(Scene&) {
    Build(true);
}

void BuildResultPanelLose(Scene&) {
    Build(false);
}
