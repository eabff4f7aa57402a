/*
 * Builds the scene objects in one call and leaves the loading to a coroutine that the flow
 * component starts. The builder sets up canvases, input, audio and managers; the coroutine then
 * loads data, places the stick, starts the deck, adds the HUD and starts the wave. Meanwhile
 * LateUpdate compares the live stick, menu and header with the values it last logged and writes a
 * line when they differ. The object references start empty and fill as the coroutine advances, so
 * the per-frame code tests them before use.
 */
#include "devtools/BattleHud.h"

#include <cstdio>
#include <string>

#include <tuple>

#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/hud/menu/InGameSoundSettingPopup.h"
#include "ingame/hud/menu/InGameToggleMenuPopup.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kQuest = 10003;
constexpr int kMapId = 1;
constexpr int kEnemyPoolCapacity = 48;
constexpr const char* kBattleHudTag = "[BattleHud] ";
const Vector2 kHudReferenceResolution(1080.0f, 2160.0f);
const EnemyDefs::Kind kHudEnemyKinds[] = {EnemyDefs::Kind::FireSlime, EnemyDefs::Kind::WaterBird,
                                          EnemyDefs::Kind::WoodRabbit, EnemyDefs::Kind::WaterPoisonCobra};
using Loaded = IngameManagerDefs::LoadedObjects;

// RunAsync fetches this component from the flow's own object and dereferences it, so it must be on
// that object before the flow starts.
class BattleHudIngameManager final : public IngameManagerBase {};

class BattleHudFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void LateUpdate() override;

  private:
    Task<void> RunAsync();
    void LogStick();
    void LogMenu();

    ObjectRef<IngameUIObject> hud_;
    ObjectRef<VirtualStick> stick_;
    ObjectRef<MapObject> map_;
    bool headerLogged_ = false;
    // The last logged stick position in hundredths, so 70 stands for 0.70.
    int loggedH_ = 0;
    int loggedV_ = 0;
    bool menuShown_ = false;
    bool bgmMuted_ = false;
};

// Nobody awaits this task, so errors are reported here or nowhere. Each step needs the one before
// it: the pieces are loaded before the HUD is lent, and the HUD is in place before the wave
// starts.
Task<void> BattleHudFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<BattleHudIngameManager>();
        constexpr Loaded hudPieces[] = {Loaded::ImgameUI, Loaded::InGameToggleMenuPopup,
                                        Loaded::InGameRetireConfirmPopup, Loaded::InGameSoundSettingPopup,
                                        Loaded::BlackBackGround};
        co_await LoadEnemyFieldAsync(*catalogue, kHudEnemyKinds, kEnemyPoolCapacity, token, hudPieces);
        CanvasManager* canvases = CanvasManager::Instance();
        Transform* control = canvases->GetCanvas(CanvasManager::Kind::GameControll)->transform();
        // The stick first: the players find it when they are made.
        GameObject* stick =
            ObjectTemplate::Load("UI/VirtualStick").Instantiate(*Installed<const ComponentRegistry>::Get());
        stick->SetName("VirtualStick");
        stick->transform()->SetParent(control, false);
        stick_ = stick->GetComponent<VirtualStick>();
        const bool started = co_await StartSampleDeckOnMapAsync(1, token, kQuest, true);
        // Without a started deck there is no HUD and no wave; LateUpdate keeps running and finds
        // hud_ empty, so no header line comes.
        if (!started) co_return;
        GameObject* hud = catalogue->LendOrInstantiate(Loaded::ImgameUI, {}, Quaternion::identity, nullptr);
        hud->transform()->SetParent(control, false);
        hud_ = hud->GetComponent<IngameUIObject>();
        map_ = co_await StartFirstWaveAsync(kMapId, kPlayerAppearFrames, token);
    } catch (const OperationCanceledException&) {
        // Destroying the flow's object cancels the token; that ending is passed on instead of
        // being logged as an error.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kBattleHudTag) + error.what());
    }
}

// Comparing rounded hundredths keeps small jitter out of the log: 0.704 and 0.698 both round to 70
// and give one line. A release leaves the remembered pair alone, so pushing back to the same
// position adds no line.
void BattleHudFlow::LogStick() {
    const VirtualStick* stick = stick_.Get();
    if (!stick || !stick->IsPushed()) return;
    const Vector2 offset = stick->Offset();
    if (offset.magnitude() <= PlayerManager::VirtualStickSensitivity) return;
    const int h = static_cast<int>(std::lround(offset.x * 100.0f));
    const int v = static_cast<int>(std::lround(offset.y * 100.0f));
    if (h == loggedH_ && v == loggedV_) return;
    loggedH_ = h;
    loggedV_ = v;
    char line[64];
    std::snprintf(line, sizeof line, "Stick h %.2f v %.2f", offset.x, offset.y);
    Debug::Log(std::string(kBattleHudTag) + line);
}

// The menu as the notice canvas shows it: its opening with the action's state, the BGM channel's
// mute in its sound settings, its closing.
void BattleHudFlow::LogMenu() {
    // The popup is looked up anew each frame because it comes and goes. One that is waiting for
    // its destruction already counts as closed.
    const auto* menu = FindFirstObjectByType<InGameToggleMenuPopup>();
    const bool shown = menu && !menu->gameObject()->IsDestroyPending();
    if (shown != menuShown_) {
        const GameManager* game = GameManager::Instance();
        // The pause flag is read in the frame the opening is noticed; a pause requested later does
        // not change the line.
        const bool paused = game && game->requestActionPause;
        Debug::Log(std::string(kBattleHudTag) +
                   (shown ? (paused ? "Menu opened (action paused)" : "Menu opened") : "Menu closed"));
        menuShown_ = shown;
    }
    const auto* sound = FindFirstObjectByType<InGameSoundSettingPopup>();
    // With no popup or no controller the channel counts as not muted. Closing the sound settings
    // therefore resets the memory, and reopening them while the channel is still muted logs the
    // mute again.
    const InGameSoundSettingController* bgm = sound ? sound->bgmSoundSettingController.Get() : nullptr;
    const bool muted = bgm && bgm->GetMuteState();
    if (muted && !bgmMuted_) Debug::Log(std::string(kBattleHudTag) + "BGM muted");
    bgmMuted_ = muted;
}

void BattleHudFlow::LateUpdate() {
    DrawPlayerStandIns();
    LogStick();
    LogMenu();
    const IngameUIObject* hud = hud_.Get();
    const InGameHeaderController* controller = hud ? hud->GetHeaderController() : nullptr;
    const InGameHeaderUI* header = controller ? controller->Header() : nullptr;
    // The time text stays empty until the time limit shows, so waiting for it keeps a half-filled
    // header out of the single line.
    if (headerLogged_ || !header || !header->waveTimeLimitText || header->waveTimeLimitText->text().empty())
        return;
    Debug::Log(std::string(kBattleHudTag) + "Header " + header->levelText->text() + " " +
               header->waveCountText->text() + " " + header->waveTimeLimitText->text());
    headerLogged_ = true;
}

}  // namespace

void BuildBattleHud(Scene&) {
    // The map scene's builder takes a stick pointer, but this scene makes its own stick from the
    // template in RunAsync and leaves the pointer unused.
    GameObject* noStick = nullptr;
    GameObject* flow = BuildPlayerMapScene(noStick, false);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    CanvasManager* canvases = CanvasManager::Instance();
    Canvas* control = canvases->GetCanvas(CanvasManager::Kind::GameControll);
    control->gameObject()->AddComponent<CanvasScaler>();
    control->gameObject()->AddComponent<GraphicRaycaster>();
    // The menu's dimming under its popups, both over the controls.
    for (const auto& [kind, name, order] :
         {std::tuple{CanvasManager::Kind::BlackBackGround, "BlackBackGround", 10},
          std::tuple{CanvasManager::Kind::GameNotice, "GameNotice", 11}}) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
        // The higher order draws on top, so the notice canvas at 11 covers the backdrop at 10.
        canvas->SetSortingOrder(order);
        object->AddComponent<CanvasScaler>();
        // A raycaster is what lets a canvas receive pointer input; the popups need one, the
        // backdrop is left without.
        if (kind == CanvasManager::Kind::GameNotice) object->AddComponent<GraphicRaycaster>();
        canvases->RegisterCanvas(kind, canvas);
    }
    // The sound settings' live volumes, on the game's mixer.
    GameObject::Create("Audio")->AddComponent<KorvoAudioDefinition::AudioManager>()->SetMainAudioMixer(
        KorvoAudioDefinition::MainAudioMixer::Create());
    // This comes after the new canvases are registered and have their scalers, so that the manager
    // can reach them too.
    canvases->SetAllCanvasScaler(kHudReferenceResolution.x, kHudReferenceResolution.y);
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    // The catalogue manager goes on first because the flow's coroutine looks it up on the same
    // object.
    flow->AddComponent<BattleHudIngameManager>();
    flow->AddComponent<BattleHudFlow>();
}
