// korvo: the game client.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "MapViewer.h"
#include "PhysicsSandbox.h"
#include "WelcomeScreen.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioComponents.h"
#include "audio/BuildInAudioManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/log/Debug.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/TilemapComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SdlInput.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

constexpr const char* kRootScene = "GameMain";
constexpr const char* kBuildInAudioTemplate = "BuildInAudioManager";
// The welcome screen plays the title music at this volume rate.
constexpr float kTitleMusicVolumeRate = 0.3f;
// A portrait phone window at half the reference size.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1100;

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Component types of templates, registered once for the run.
engine::ComponentRegistry& Registry() {
    static engine::ComponentRegistry registry;
    return registry;
}

// The root scene: camera, event system, the asset facade and the welcome screen.
void BuildRoot(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::black);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    engine::GameObject::Create("WelcomeScreen")->AddComponent<WelcomeScreen>(Registry());
    engine::ObjectTemplate::Load(kBuildInAudioTemplate).Instantiate(Registry());
    BuildInAudioManager::Play(BuildInAudioManager::BGM::TITLE, kTitleMusicVolumeRate);
}

struct DevScene {
    const char* name;
    void (*build)(engine::Scene&);
};

// Developer scenes: --dev-scene NAME runs one as the root scene instead of the application's.
constexpr DevScene kDevScenes[] = {
    {"PhysicsSandbox", BuildPhysicsSandbox},
    {"MapViewer", [](engine::Scene& scene) { BuildMapViewer(scene, Registry()); }},
};

const DevScene* FindDevScene(const std::string& name) {
    for (const DevScene& scene : kDevScenes)
        if (name == scene.name) return &scene;
    return nullptr;
}

// Scenes built into the application; returns the root scene's name.
std::string RegisterScenes(const DevScene* devScene) {
    const std::string root = devScene ? devScene->name : kRootScene;
    engine::SceneManager::RegisterSceneBuilder(root, devScene ? devScene->build : BuildRoot);
    engine::SceneManager::SetRootScene(root);
    return root;
}

// The sound card, or silence when none opens. Headless runs take SDL's dummy driver unless
// SDL_AUDIODRIVER names another (e.g. "disk").
void InstallAudio(bool headless) {
    engine::SdlMixerAudioDeviceParams params;
    if (headless) params.fallbackDriver = "dummy";
    std::string error;
    std::unique_ptr<engine::SdlMixerAudioDevice> device = engine::SdlMixerAudioDevice::Create(params, &error);
    if (!device) {
        engine::Debug::LogWarning("[App] " + error + "; the game runs without sound.");
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        return;
    }
    engine::Debug::Log("[App] Sound through the \"" + device->driverName() + "\" audio driver");
    engine::AudioServer::Install(std::move(device));
}

}  // namespace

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
    if (!options.devScene.empty() && !(devScene = FindDevScene(options.devScene))) {
        std::string known;
        for (const DevScene& scene : kDevScenes)
            known += std::string(known.empty() ? "" : ", ") + scene.name;
        std::fprintf(stderr, "korvo: unknown developer scene '%s' (known: %s)\n", options.devScene.c_str(),
                     known.c_str());
        return 2;
    }
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);

    if (!options.font.empty()) engine::TextRasterizer::SetDefaultFontPath(options.font);

    engine::SdlRenderDeviceParams deviceParams;
    deviceParams.width = kWindowWidth;
    deviceParams.height = kWindowHeight;
    deviceParams.headless = options.headless;
    deviceParams.retainFrames = !options.screenshot.empty();
    std::unique_ptr<engine::SdlRenderDevice> device = engine::SdlRenderDevice::Create(deviceParams);
    if (!device) return 1;
    engine::Screen::SetResolution(kWindowWidth, kWindowHeight, engine::FullScreenMode::Windowed, 60, 1);
    engine::RenderServer::Install(std::move(device));
    InstallAudio(options.headless);

    try {
        engine::AssetSystem::AddBuiltInCatalogue();
    } catch (const engine::AssetCatalogueError& error) {
        std::fprintf(stderr, "korvo: %s\n", error.what());
        return 1;
    }
    engine::RegisterEngineComponents(Registry());
    engine::RegisterTilemapComponents(Registry());
    RegisterOutGameUiComponents(Registry());
    RegisterAudioComponents(Registry());
    engine::AssetSystem::SetComponentRegistry(&Registry());

    InstallStopHandlers();
    const std::string rootScene = RegisterScenes(devScene);
    engine::PlayerLoop::SetClock(std::make_unique<engine::RealClock>());
    engine::SceneManager::LoadScene(rootScene);
    engine::Debug::Log("[App] Running in scene \"" + rootScene + "\"" +
                       (options.headless ? " (headless)" : ""));

    engine::FramePacer pacer;
    long long frame = 0;
    while (!stopRequested && (!options.frames || frame < *options.frames)) {
        if (!engine::SdlInput::Pump()) break;
        engine::PlayerLoop::RunFrame();
        ++frame;
        pacer.Wait();
    }

    int exitCode = 0;
    if (!options.screenshot.empty()) {
        if (engine::RenderServer::CaptureFramePng(options.screenshot)) {
            engine::Debug::Log("[App] Wrote the frame to \"" + options.screenshot + "\"");
        } else {
            exitCode = 1;
        }
    }
    engine::PlayerLoop::Shutdown();
    engine::AudioServer::Uninstall();
    engine::RenderServer::Uninstall();
    return exitCode;
}
