// korvo: the game client.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "DevAccountLogin.h"
#include "backend/core/ServerAccessManager.h"
#include "core/ApplicationConfig.h"
#include "core/ApplicationConfigManager.h"
#include "core/ConfigContextInitializer.h"
#include "core/LocalSaveManager.h"
#include "core/ProjectDefinition.h"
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/SdlInput.h"
#include "engine/ui/Text.h"
#include "outgame/ui/GameTextStringExtensions.h"
#include "outgame/ui/OutGameUiComponents.h"

namespace {

constexpr const char* kRootScene = "GameMain";
constexpr const char* kWelcomeTemplate = "DemoScreen";
constexpr const char* kWelcomeTextPath = "SafeArea/Panel/WelcomeText";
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

// The welcome screen shown until the title screen exists.
void BuildWelcome(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::black);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    RegisterOutGameUiComponents(registry);
    engine::GameObject* screen = engine::ObjectTemplate::Load(kWelcomeTemplate).Instantiate(registry);

    engine::Transform* welcome = screen->transform()->Find(kWelcomeTextPath);
    engine::Text* label = welcome ? welcome->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        engine::Debug::LogError(std::string("[App] The template \"") + kWelcomeTemplate +
                                "\" has no text at \"" + kWelcomeTextPath +
                                "\"; the welcome text is not shown.");
        return;
    }
    label->SetText(GameTextStringExtensions::GetOutGameLocalizedString("KEY_APP_WELCOME"));
}

// The back-end client and the developer login beside it, in the root scene.
DevAccountLogin* StartDevAccountLogin(const AppOptions& options) {
    engine::GameObject* backend = engine::GameObject::Create("Backend");
    ApplicationConfigManager* config = backend->AddComponent<ApplicationConfigManager>(KORVO_CONTENT_DIR);
    if (!options.backendUrl.empty()) config->ApplicationConfig()->SetBackendUrl(options.backendUrl);
    ConfigContextInitializer::Initialize();
    backend->AddComponent<LocalSaveManager>();
    backend->AddComponent<ServerAccessManager>();
    return backend->AddComponent<DevAccountLogin>();
}

// Scenes built into the application.
void RegisterScenes() {
    engine::SceneManager::RegisterSceneBuilder(kRootScene, BuildWelcome);
    engine::SceneManager::SetRootScene(kRootScene);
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

    InstallStopHandlers();
    RegisterScenes();
    engine::PlayerLoop::SetClock(std::make_unique<engine::RealClock>());
    engine::SceneManager::LoadScene(kRootScene);
    engine::Debug::Log(std::string("[App] Running in scene \"") + kRootScene + "\"" +
                       (options.headless ? " (headless)" : ""));
    DevAccountLogin* devLogin = nullptr;
    if (options.devAccountLogin) {
        try {
            ProjectDefinition::LoadProjectConfig();
        } catch (const ProjectConfigException& error) {
            std::fprintf(stderr, "korvo: %s\n", error.what());
            return 1;
        }
        devLogin = StartDevAccountLogin(options);
    }

    engine::FramePacer pacer;
    long long frame = 0;
    while (!stopRequested && (!options.frames || frame < *options.frames) &&
           !(devLogin && devLogin->Finished())) {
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
    engine::RenderServer::Uninstall();
    return exitCode;
}
