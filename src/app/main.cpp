// korvo: the game client.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppOptions.h"
#include "StartupServices.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "audio/BuildInAudioManager.h"
#include "audio/UiSoundPlayer.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/CoreComponents.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManager.h"
#include "devtools/BattleHud.h"
#include "devtools/BossArena.h"
#include "devtools/BuffFloors.h"
#include "devtools/CatalogueSweep.h"
#include "devtools/DevAccountLogin.h"
#include "devtools/DevBattleStart.h"
#include "devtools/DevBulkDownload.h"
#include "devtools/DevDeviceEvents.h"
#include "devtools/DevDeviceId.h"
#include "devtools/DevPopupOpener.h"
#include "devtools/DevQuestStart.h"
#include "devtools/DevThrowAtFrame.h"
#include "devtools/EnemyGallery.h"
#include "devtools/EnemyGalleryQuest.h"
#include "devtools/EnemyHits.h"
#include "devtools/EnemyReactions.h"
#include "devtools/FieldObjects.h"
#include "devtools/KitDemo.h"
#include "devtools/MapViewer.h"
#include "devtools/NetworkManagerUI.h"
#include "devtools/PhysicsSandbox.h"
#include "devtools/PlayerDamage.h"
#include "devtools/PlayerWalk.h"
#include "devtools/QuestEndPanels.h"
#include "devtools/QuestMaps.h"
#include "devtools/QuestPreload.h"
#include "devtools/ResultPanelScene.h"
#include "devtools/RewardWidgets.h"
#include "devtools/SkillArena.h"
#include "devtools/SoundBankDemo.h"
#include "devtools/SpawnerField.h"
#include "devtools/SupportObjects.h"
#include "devtools/TapItems.h"
#include "devtools/TapSkillArena.h"
#include "devtools/WelcomeScreen.h"
#include "devtools/soundtest/SoundTestScene.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/jobs/ThreadPool.h"
#include "engine/log/Debug.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/net/WebSocketClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/IdleWait.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/SdlInput.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/quest/IngameSceneComponents.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characterscreens/CharacterFooterBadgeRules.h"
#include "outgame/characterscreens/CharacterScreens.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/multi/MultiComponents.h"
#include "outgame/party/PartyScreens.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "startup/flow/ApplicationInitializer.h"
#include "startup/flow/BackendRequestIndicator.h"
#include "startup/flow/LocalScenes.h"
#include "startup/flow/MaintenanceTimer.h"
#include "startup/flow/RootScene.h"
#include "startup/flow/SceneLoader.h"
#include "startup/popups/StartupPopupComponents.h"
#include "startup/title/StartupComponents.h"

namespace {

// The scene name BuildRoot is registered under when no developer scene takes the root's place.
constexpr const char* kRootScene = "GameMain";
constexpr const char* kBuildInAudioTemplate = "BuildInAudioManager";
// The welcome scene plays the title music at this volume rate.
constexpr float kTitleMusicVolumeRate = 0.3f;
constexpr const char* kManagersTemplate = "Managers";
constexpr const char* kPopupManagerTemplate = "PopupManager";
// A portrait phone window at half the reference size.
// The input script's marks of a developer battle: every player has entered the battle; another
// device has joined this device's room.
constexpr const char* kBattleMark = "battle";
constexpr const char* kJoinedMark = "joined";
// The render device and engine::Screen are both given this size, so a change here reaches both.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1100;

// Written by the signal handler and polled by the main loop before each frame; volatile
// sig_atomic_t is the type the language lets a handler write.
volatile std::sig_atomic_t stopRequested = 0;

// Does nothing but set the flag, because logging, allocating or shutting down is not allowed
// inside a signal handler. The orderly shutdown happens in main once the loop has seen the flag.
extern "C" void RequestStop(int) {
    stopRequested = 1;
}

// Makes SIGINT and SIGTERM end the run through the main loop, so that pending pictures are still
// written and the devices are uninstalled. The handler stays in place after the first signal.
void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Every component type templates and clones may name, and the popup and screen tables composed of
// every library's popups and screens, built once.
struct Components {
    // Declared first because members are built in declaration order and both tables are
    // constructed with this registry.
    engine::ComponentRegistry registry;
    PopupTable popups{registry};
    OutGameScreenTable screens{registry};
};

// Returns the one filled set. The first call does all the registering; later calls return the same
// object, so references to its registry and tables stay good until the process exits.
const Components& AllComponents() {
    // Filled in place: the welcome screen's entry keeps a reference to the registry.
    static Components components;
    // The initialiser of a static runs once, even with several threads calling, so no type, popup
    // or screen is registered a second time.
    static const bool filled = [] {
        engine::ComponentRegistry& registry = components.registry;
        // The engine's (with the timeline), the out-game UI's and the audio types come with the
        // in-game scene's.
        RegisterAllIngameSceneComponents(registry);
        RegisterCoreComponents(registry);
        RegisterOutGameUiPopups(components.popups);
        RegisterOutGameCommonComponents(registry);
        RegisterOutGameCommonPopups(components.popups);
        RegisterStartupComponents(registry);
        RegisterStartupPopups(components.popups);
        RegisterOutGameCoreComponents(registry);
        RegisterHomeComponents(registry);
        RegisterHomeScreens(components.screens);
        RegisterHomePopups(components.popups);
        RegisterMultiComponents(registry);
        RegisterCharacterPopups(components.popups);
        RegisterCharacterScreenComponents(registry);
        RegisterCharacterScreens(components.screens);
        RegisterPartyComponents(registry);
        RegisterPartyScreens(components.screens);
        RegisterPartyPopups(components.popups);
        WelcomeScreen::Register(registry);
        NetworkManagerUI::Register(registry);
        RegisterRewardWidgets(registry);
        KorvoAudioDefinition::SoundTest::RegisterSoundTestComponents(registry);
        return true;
    }();
    (void)filled;
    // Handed out as const: whatever a template, popup or screen may name has to be registered in
    // the block above.
    return components;
}

const engine::ComponentRegistry& Registry() {
    return AllComponents().registry;
}

// The root scene (BuildRootScene); main adds the start-up services. Its scene loader goes to the
// title.
void BuildRoot(engine::Scene&) {
    BuildRootScene(Registry());
}

// The welcome screen of the UI kit with the title music, without the scene flow.
void BuildWelcome(engine::Scene&) {
    // The objects are created in the order they are needed: the audio manager's template is
    // instantiated before the static Play call that uses it, and the welcome screen comes last,
    // when camera, event system and managers exist.
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::ObjectTemplate::Load(kManagersTemplate).Instantiate(Registry());
    engine::ObjectTemplate::Load(kPopupManagerTemplate).Instantiate(Registry());
    engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    engine::ObjectTemplate::Load(kBuildInAudioTemplate).Instantiate(Registry());
    BuildInAudioManager::Play(BuildInAudioManager::BGM::TITLE, kTitleMusicVolumeRate);
    engine::GameObject::Create("TitleScreen")->AddComponent<WelcomeScreen>(Registry());
}

// The quest of the developer scenes QuestPreload, QuestMaps and BossArena (--dev-quest); none:
// each scene's own default.
std::optional<int>& DevQuest() {
    // The scene builders are plain function pointers and cannot capture the command line, so main
    // stores the quest here before it loads the root scene.
    static std::optional<int> quest;
    return quest;
}

// One row of the table below. The builder is a plain function pointer, so a lambda in the table
// must not capture anything; options reach the builders through DevQuest() or setters that main
// calls beforehand.
struct DevScene {
    const char* name;
    void (*build)(engine::Scene&);
    // The scene talks to the back end: the start-up services are installed beside it.
    bool startupServices = false;
};

// Developer scenes: --dev-scene NAME runs one as the root scene instead of the application's.
constexpr DevScene kDevScenes[] = {
    {"PhysicsSandbox", BuildPhysicsSandbox},
    {"Welcome", BuildWelcome},
    {"MapViewer", [](engine::Scene& scene) { BuildMapViewer(scene, Registry()); }},
    {"SoundBanks", [](engine::Scene& scene) { BuildSoundBankDemo(scene, Registry()); }},
    {"CatalogueSweep", BuildCatalogueSweep},
    {"SupportObjects", BuildSupportObjects},
    {"QuestPreload",
     [](engine::Scene& scene) {
         BuildQuestPreload(scene, Registry(), DevQuest().value_or(kQuestPreloadDefaultQuest));
     }},
    {"QuestMaps",
     [](engine::Scene& scene) {
         BuildQuestMaps(scene, Registry(), DevQuest().value_or(kQuestPreloadDefaultQuest));
     }},
    {"PlayerWalk", BuildPlayerWalk},
    {"EnemyGallery",
     [](engine::Scene& scene) {
         // A quest on the command line selects another builder here, where the other quest scenes
         // fall back to a default quest number.
         if (DevQuest())
             BuildEnemyGalleryQuest(scene, *DevQuest());
         else
             BuildEnemyGallery(scene);
     }},
    {"EnemyHits", BuildEnemyHits},
    {"EnemyReactions", BuildEnemyReactions},
    {"PlayerDamage", BuildPlayerDamage},
    {"SpawnerField", BuildSpawnerField},
    {"SkillArena", BuildSkillArena},
    {"SpearArena", BuildSpearArena},
    {"LevelUpArena", BuildLevelUpArena},
    {"TapItems", BuildTapItems},
    {"TapSkillArena", BuildTapSkillArena},
    {"BattleHud", BuildBattleHud},
    {"QuestEndPanels", BuildQuestEndPanels},
    {"ResultPanel", BuildResultPanel},
    {"ResultPanelLose", BuildResultPanelLose},
    {"BossArena",
     [](engine::Scene& scene) { BuildBossArena(scene, DevQuest().value_or(kBossArenaDefaultQuest)); }},
    {"BuffFloors", BuildBuffFloors},
    {"FieldObjects",
     [](engine::Scene& scene) { BuildFieldObjects(scene, DevQuest().value_or(kFieldObjectsDefaultQuest)); }},
    {"RewardWidgets", BuildRewardWidgets, true},
    {"SoundTest",
     [](engine::Scene& scene) {
         KorvoAudioDefinition::SoundTest::BuildSoundTestDevScene(scene, Registry());
     }},
};

// Matches the whole name, case included, so "welcome" does not find "Welcome". The result points
// into the constant table and needs no release; null means that there is no such scene.
const DevScene* FindDevScene(const std::string& name) {
    for (const DevScene& scene : kDevScenes)
        if (name == scene.name) return &scene;
    return nullptr;
}

// Scenes built into the application; returns the root scene's name.
std::string RegisterScenes(const DevScene* devScene) {
    // A developer scene becomes the root under its own name: with "Welcome" the root is "Welcome"
    // and the application's scenes are not registered at all. Without one the root is "GameMain",
    // beside the local scenes and the sound test.
    const std::string root = devScene ? devScene->name : kRootScene;
    if (!devScene) {
        RegisterLocalScenes(Registry());
        engine::SceneManager::RegisterSceneBuilder(SceneNameOf(SceneLoader::SceneName::SoundTest),
                                                   KorvoAudioDefinition::SoundTest::BuildSoundTestScene);
    }
    engine::SceneManager::RegisterSceneBuilder(root, devScene ? devScene->build : BuildRoot);
    // The builder is registered under this name just before; main then loads the scene by the
    // returned name.
    engine::SceneManager::SetRootScene(root);
    return root;
}

// The sound card, or silence when none opens. Headless runs take SDL's dummy driver unless
// SDL_AUDIODRIVER names another (e.g. "disk"). Returns whether the sound goes anywhere (a card or
// a file): such a device plays on the wall clock.
bool InstallAudio(bool headless) {
    engine::SdlMixerAudioDeviceParams params;
    if (headless) params.fallbackDriver = "dummy";
    std::string error;
    std::unique_ptr<engine::SdlMixerAudioDevice> device = engine::SdlMixerAudioDevice::Create(params, &error);
    // A missing sound card does not end the run: the null device takes its place, and false tells
    // main that no wall clock is needed for the sound.
    if (!device) {
        engine::Debug::LogWarning("[App] " + error + "; the game runs without sound.");
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        return false;
    }
    engine::Debug::Log("[App] Sound through the \"" + device->driverName() + "\" audio driver");
    // Read before the device is moved into the audio server, since the pointer is null afterwards.
    // "disk" counts as heard because the file is written in real time; "dummy" does not.
    const bool heard = device->driverName() != "dummy";
    engine::AudioServer::Install(std::move(device));
    return heard;
}

// The device the command line chose, of the window's size; null when SDL cannot draw.
std::unique_ptr<engine::RenderDevice> CreateRenderDevice(const AppOptions& options) {
    // This branch does not touch SDL and always yields a device, so the null result that main
    // checks for can come only from SDL.
    if (options.renderDevice == AppOptions::RenderDevice::Null)
        return std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(kWindowWidth, kWindowHeight));
    engine::SdlRenderDeviceParams params;
    params.width = kWindowWidth;
    params.height = kWindowHeight;
    params.headless = options.headless;
    // Frames are retained only when the command line asks for a picture, at the end or after a
    // given frame, since a capture reads a frame that has already been drawn.
    params.retainFrames = !options.screenshot.empty() || !options.screenshotsAt.empty();
    return engine::SdlRenderDevice::Create(params);
}

// The developer login beside the root scene's back-end client (the account only, for a developer
// battle's room service).
DevAccountLogin* StartDevAccountLogin(bool accountOnly) {
    // The object is created in the current scene, so the root scene must be loaded first. The
    // returned pointer is not owned; main polls its Finished().
    return engine::GameObject::Create("DevAccountLogin")->AddComponent<DevAccountLogin>(accountOnly);
}

// The frame drawn last, as PNG; false (logged by the capture) when it cannot be written.
// Whether a --screenshot-at picture is taken of the frame.
bool PicturedFrame(const AppOptions& options, long long frame) {
    // Frames count from 1, so a caller asking about the frame it is about to run passes its
    // completed count plus one.
    return std::any_of(options.screenshotsAt.begin(), options.screenshotsAt.end(),
                       [frame](const AppOptions::FrameScreenshot& shot) { return shot.frame == frame; });
}

bool WriteScreenshot(const std::string& file) {
    // Captures what was drawn last, so the frame must really have been drawn; in a headless run
    // SetFramesDrawn decides that beforehand.
    if (!engine::RenderServer::CaptureFramePng(file)) return false;
    engine::Debug::Log("[App] Wrote the frame to \"" + file + "\"");
    return true;
}

// The first frame in which `reached` holds reaches the mark, with a line in the log.
void ReachMarkOnce(engine::InputScriptPlayer& script, bool& marked, const char* mark, bool reached,
                   long frame) {
    // The caller keeps the flag for each mark, so a condition that later turns false again neither
    // takes the mark back nor reports it twice.
    if (marked || !reached) return;
    marked = true;
    script.ReachMark(mark, frame);
    engine::Debug::Log(std::string("[InputScript] Mark '") + mark + "' reached at frame " +
                       std::to_string(frame));
}

// Work outside the loop that can finish between frames: HTTP transfers, a socket, jobs on the pool.
bool OutsideWorkInFlight() {
    // One kind of work is enough. Such work goes on in wall time, so a headless loop running at
    // full speed could use up all its frames before an answer arrives.
    return engine::IdleWait::HasWaiters() || engine::WebSocketClient::OpenCount() > 0 ||
           engine::ThreadPool::Shared().Unfinished() > 0;
}

}  // namespace

// Checks the command line before opening any device, then installs devices and tables, loads the
// root scene, runs frames until an end condition holds and shuts down. Exit codes: 0 for a normal
// end, 1 when a device, a catalogue, the project configuration or a picture fails, 2 for bad
// options or a bad input script, 3 when a developer quest or battle did not finish.
int main(int argc, char** argv) {
    const AppOptionsParse parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    const DevScene* devScene = nullptr;
    // The assignment inside the condition is meant: devScene stays null without the option and
    // otherwise takes the table row, and an unknown name ends the run with the list of known ones.
    if (!options.devScene.empty() && !(devScene = FindDevScene(options.devScene))) {
        std::string known;
        for (const DevScene& scene : kDevScenes)
            known += std::string(known.empty() ? "" : ", ") + scene.name;
        std::fprintf(stderr, "korvo: unknown developer scene '%s' (known: %s)\n", options.devScene.c_str(),
                     known.c_str());
        return 2;
    }
    // Checked here so that a mistyped category fails at once with exit code 2 and not after the
    // scene has loaded. This is also the first call that fills the component tables.
    if (const std::string bad = DevPopupOpener::CheckNames(AllComponents().popups, options.devOpenPopups);
        !bad.empty()) {
        std::fprintf(stderr, "%s\n", bad.c_str());
        return 2;
    }
    // The arena's builder receives nothing but the scene, so its skills, weapon and buffs are
    // handed over through setters, which have to run before the root scene is loaded.
    if (!options.devArenaSkills.empty()) {
        std::vector<ArenaSkill> skills;
        if (const std::string fault = ParseArenaSkills(options.devArenaSkills, skills); !fault.empty()) {
            std::fprintf(stderr, "korvo: option '--dev-arena-skills': %s\n", fault.c_str());
            return 2;
        }
        // Reached only when the whole list was parsed without a fault, so a partly read list is
        // not passed on.
        SetSkillArenaSkills(std::move(skills));
    }
    if (options.devArenaWeapon) SetSkillArenaWeapon(*options.devArenaWeapon);
    if (!options.devArenaBuffs.empty()) {
        std::vector<int> buffs;
        if (const std::string fault = ParseArenaBuffs(options.devArenaBuffs, buffs); !fault.empty()) {
            std::fprintf(stderr, "korvo: option '--dev-arena-buffs': %s\n", fault.c_str());
            return 2;
        }
        SetSkillArenaBuffs(std::move(buffs));
    }
    // Here the setter does the checking itself and returns the fault; an empty text means that the
    // item was accepted. The tap skill below works the same way.
    if (options.devTapItem)
        if (const std::string fault = SetTapItemsItem(*options.devTapItem); !fault.empty()) {
            std::fprintf(stderr, "korvo: option '--dev-tap-item': %s\n", fault.c_str());
            return 2;
        }
    if (!options.devTapSkill.empty())
        if (const std::string fault = SetTapSkillArenaSkill(options.devTapSkill); !fault.empty()) {
            std::fprintf(stderr, "korvo: option '--dev-tap-skill': %s\n", fault.c_str());
            return 2;
        }
    if (options.devQuest) DevQuest() = *options.devQuest;
    SetBossArenaAllAttacks(options.devBossAttacksAll);
    // Must precede the device id commands, because the id is stored in and read from this folder.
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    // These commands end the process before a window, sound or scene exists. For printing, the id
    // passed on is empty unless --dev-device-id was given too.
    if (options.devPrintDeviceId || !options.devDeviceId.empty()) return RunDevDeviceId(options.devDeviceId);

    if (!options.font.empty()) engine::TextRasterizer::SetDefaultFontPath(options.font);

    // Stays empty without --input, and the loop tests it before each use.
    std::optional<engine::InputScriptPlayer> inputScript;
    if (!options.input.empty()) {
        // This name hides the outer parse result inside the block; options still refers to the
        // command line.
        engine::InputScript::Parsed parsed = engine::InputScript::Load(options.input);
        if (!parsed.script) {
            std::fprintf(stderr, "korvo: bad input script: %s\n", parsed.error.c_str());
            return 2;
        }
        // Marks are reported only in a developer battle, and only these two. An event tied to
        // another mark would wait forever, so it is refused here: "battle" passes with
        // --dev-battle and fails without it, while a mark such as "lobby" fails in both cases.
        for (const engine::InputScriptEvent& event : parsed.script->markedEvents())
            if (options.devBattle.empty() || (event.mark != kBattleMark && event.mark != kJoinedMark)) {
                std::fprintf(stderr,
                             "korvo: bad input script: \"%s\", line %d: the mark '%s' is not one this run "
                             "reports (battle and joined, in a developer battle)\n",
                             options.input.c_str(), event.line, event.mark.c_str());
                return 2;
            }
        inputScript.emplace(std::move(*parsed.script));
    }
    // The slots are filled before the root scene is loaded, because objects may look these tables
    // up as they wake. The registry and tables live in AllComponents(), and the two objects below
    // are static, so they outlast the scenes.
    engine::Installed<const engine::ComponentRegistry>::Set(Registry());
    Installed<const PopupTable>::Set(AllComponents().popups);
    Installed<const OutGameScreenTable>::Set(AllComponents().screens);
    static UiSoundPlayer uiSound;
    Installed<UiSound::IPlayer>::Set(uiSound);
    static CharacterFooterBadgeRules characterBadges;
    Installed<IFooterBadgeRules>::Set(characterBadges);

    std::unique_ptr<engine::RenderDevice> device = CreateRenderDevice(options);
    // Nothing has been installed yet, so there is nothing to undo.
    if (!device) return 1;
    engine::Screen::SetResolution(kWindowWidth, kWindowHeight, engine::FullScreenMode::Windowed, 60, 1);
    engine::RenderServer::Install(std::move(device));
    // Kept for the pacing decision before the loop: sound that goes somewhere plays on the wall
    // clock, and the frames have to keep step with it.
    const bool soundHeard = InstallAudio(options.headless);

    try {
        engine::AssetSystem::AddBuiltInCatalogue();
    } catch (const engine::AssetCatalogueError& error) {
        std::fprintf(stderr, "korvo: %s\n", error.what());
        return 1;
    }
    KorvoAudioDefinition::InstallAudioClipLoader();
    RegisterInGameDataAssets();

    // Installed before the scene is loaded: a signal during loading is remembered, and the loop
    // then ends before its first frame.
    InstallStopHandlers();
    ApplicationInitializer::Initialize();
    const std::string rootScene = RegisterScenes(devScene);
    // A headless run moves its time by one frame period a frame, whatever the machine's load, and
    // draws the engine's random numbers from the seed: the same frames give the same run.
    engine::ManualClock* frameClock = nullptr;
    if (options.headless) {
        // Seeded before the root scene is built, so that random numbers drawn during the build
        // repeat as well. Without --seed the seed is 0.
        engine::Random::InitState(options.seed.value_or(0));
        auto clock = std::make_unique<engine::ManualClock>();
        // The player loop takes ownership of the clock, and this plain pointer remains so that the
        // main loop can advance it. It stays null in a windowed run, where real time moves the
        // clock.
        frameClock = clock.get();
        engine::PlayerLoop::SetClock(std::move(clock));
    } else {
        engine::PlayerLoop::SetClock(std::make_unique<engine::RealClock>());
    }
    engine::SceneManager::LoadScene(rootScene);
    // After the root scene's build, so that each service wakes as it is added (the configuration
    // loads before the command line's back-end address replaces its own).
    bool devQuest = false;
    // A developer scene takes precedence: with both --dev-scene and --dev-battle given, no battle
    // is started.
    const bool devBattle = !devScene && !options.devBattle.empty();
    if (!devScene || devScene->startupServices) {
        try {
            InstallStartupServices(Registry(), options.backendUrl, options.contentUrl,
                                   options.roomServiceUrl);
        } catch (const ProjectConfigException& error) {
            // Not fatal here: the fault goes to the log and the run continues with the root scene
            // already loaded.
            engine::Debug::LogException(error);
        }
        // A battle in turn takes precedence over a quest. With --dev-battle and --dev-quest 12
        // only the battle starts; with a developer scene the 12 is merely what DevQuest() returns
        // to its builder.
        devQuest = !devScene && options.devQuest.has_value() && !devBattle;
        if (devQuest) StartDevQuest({*options.devQuest, options.seed.value_or(0), options.devEnemies});
    }
    if (devBattle) {
        // The third value is true when no input script drives the run.
        const std::string fault = StartDevBattle(
            {options.devBattle, options.seed.value_or(0), options.input.empty(), options.stateHash});
        if (!fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            // The same order as at the normal end: the player loop goes first, while the audio and
            // render devices its objects may still use are installed.
            engine::PlayerLoop::Shutdown();
            engine::AudioServer::Uninstall();
            engine::RenderServer::Uninstall();
            return 2;
        }
    }
    engine::Debug::Log("[App] Running in scene \"" + rootScene + "\"" +
                       (options.headless ? " (headless)" : ""));
    if (options.devThrowAtFrame) DevThrowAtFrame::Start(*options.devThrowAtFrame);
    // Both events go through one call, and either may be absent. The clock is passed along for a
    // headless run; in a windowed run it is null.
    if (options.devBackgroundFrame || options.devVanishAt)
        DevDeviceEvents::Start(options.devBackgroundFrame
                                   ? std::optional(DevDeviceEvents::Background{*options.devBackgroundFrame,
                                                                               options.devBackgroundSeconds})
                                   : std::nullopt,
                               options.devVanishAt, frameClock);
    if (!options.devOpenPopups.empty())
        engine::GameObject::Create("DevPopupOpener")
            ->AddComponent<DevPopupOpener>(AllComponents().popups, options.devOpenPopups);
    if (options.devBulkDownload)
        engine::GameObject::Create("DevBulkDownload")->AddComponent<DevBulkDownload>(options.contentUrl);
    DevAccountLogin* devLogin = nullptr;
    if (options.devAccountLogin) {
        try {
            // A developer scene without start-up services has not loaded the configuration the
            // login needs. Unlike above, a failure here ends the run with exit code 1, because the
            // login could not be attempted.
            ProjectDefinition::LoadProjectConfig();
        } catch (const ProjectConfigException& error) {
            std::fprintf(stderr, "korvo: %s\n", error.what());
            return 1;
        }
        // In a battle the login covers the account alone, and its end does not stop the loop;
        // otherwise the loop stops as soon as it has finished.
        devLogin = StartDevAccountLogin(devBattle);
    }

    // A headless run's clock moves one frame period a frame. A developer scene without the back end
    // and with its sound going nowhere needs the wall clock only while outside work is in flight.
    const bool pacedAlways = !options.headless || !devScene || devScene->startupServices || soundHeard;
    engine::FramePacer pacer;
    // Counts completed frames, so the frame about to run is frame + 1 throughout the loop.
    long long frame = 0;
    bool screenshotFailed = false;
    bool battleMarked = false;
    bool joinedMarked = false;
    // Everything is tested before a frame starts. With --frames 3 the counts 0, 1 and 2 each run a
    // frame and 3 stops the loop; --frames 0 runs none.
    while (!stopRequested && !engine::Application::isQuitRequested() &&
           (!options.frames || frame < *options.frames) &&
           !(devLogin && devLogin->Finished() && !devBattle) && !(devQuest && DevQuestFinished()) &&
           !(devBattle && DevBattleFinished())) {
        if (!engine::SdlInput::Pump()) break;
        // Marks are reported before the script is fed, so events that wait for a mark can already
        // play in the frame in which it is reached.
        if (inputScript && devBattle) {
            ReachMarkOnce(*inputScript, joinedMarked, kJoinedMark,
                          DevBattleRoomJoined(options.devRoomMembers), frame + 1);
            ReachMarkOnce(*inputScript, battleMarked, kBattleMark, DevBattleEveryPlayerIn(), frame + 1);
        }
        // Fed before the frame runs, so that the frame sees its own input. A quit takes effect
        // before the frame: one at frame 10 leaves 9 completed frames.
        if (inputScript) inputScript->FeedUpTo(frame + 1);
        if (inputScript && inputScript->quitRequested()) break;
        // The guard keeps the divisor at 1 or more, since a target rate may be zero or negative
        // when no limit is set. At 60 the clock moves about 0.0167 seconds a frame; at -1 it moves
        // a whole second.
        if (frameClock) frameClock->Advance(1.0 / std::max(engine::Time::targetFrameRate(), 1));
        // Nobody sees a headless frame: it is drawn only when a picture is taken of it.
        if (options.headless) engine::RenderServer::SetFramesDrawn(PicturedFrame(options, frame + 1));
        engine::PlayerLoop::RunFrame();
        // Raised before the pictures are compared: after the first RunFrame the count is 1, which
        // matches a picture asked for frame 1.
        ++frame;
        // The list is walked to its end, so several files may name the same frame. A failed write
        // is remembered for the exit code and does not stop the run.
        for (const AppOptions::FrameScreenshot& shot : options.screenshotsAt)
            if (shot.frame == frame && !WriteScreenshot(shot.file)) screenshotFailed = true;
        // Waiting holds the loop to wall time. A frame that does not wait restarts the pacer, so
        // that a later wait is not measured from a frame long past.
        if (pacedAlways || OutsideWorkInFlight())
            pacer.Wait();
        else
            pacer.Restart();
    }

    // A developer quest whose frames ran out before its flow ended.
    const bool framesRanOut = options.frames && frame >= *options.frames;
    // Only running out of frames counts as a failure here. A quest stopped by a signal or a closed
    // window still gives 0, and so does one that finished in its very last frame.
    int exitCode = devQuest && framesRanOut && !DevQuestFinished() ? 3 : 0;
    // The script's quit is the end the run was meant to have.
    const bool scriptQuit = inputScript && inputScript->quitRequested();
    if (scriptQuit)
        engine::Debug::Log("[InputScript] The script quits before frame " +
                           std::to_string(inputScript->quitFrame()));
    // Stricter than for a quest: whatever ends the loop before the battle has finished gives 3, a
    // signal or --frames alike, except a quit written in the script.
    if (devBattle && !DevBattleFinished() && !scriptQuit) {
        engine::Debug::Log("[DevBattle] The quest has not finished within " + std::to_string(frame) +
                           " frames; last quest-flow state " + DevBattleOutcome() + "; exit 3");
        exitCode = 3;
    }
    if (!options.screenshot.empty()) {
        // The last headless frame was not drawn unless a numbered picture was due for it. Drawing
        // is then switched on and the present state rendered once, without running another frame,
        // so game time and the frame count stay as they are.
        if (options.headless && !PicturedFrame(options, frame)) {
            engine::RenderServer::SetFramesDrawn(true);
            engine::RenderServer::RenderFrame();
        }
        if (!WriteScreenshot(options.screenshot)) screenshotFailed = true;
    }
    // Comes after the checks above, so a picture that could not be written turns even a 3 into a
    // 1.
    if (screenshotFailed) exitCode = 1;
    // Logged only when nothing failed, which includes a battle ended early by its script.
    if (devBattle && exitCode == 0)
        engine::Debug::Log("[DevBattle] Result picture " +
                           (options.screenshot.empty() ? std::string("(none)") : options.screenshot) +
                           "; exit 0");
    // The scene's objects are shut down while their audio and render devices still exist; the
    // devices follow.
    engine::PlayerLoop::Shutdown();
    engine::AudioServer::Uninstall();
    engine::RenderServer::Uninstall();
    return exitCode;
}
