// korvo: the game client.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdlInput.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kRootScene = "GameMain";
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

engine::GameObject* CreateUiObject(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>();
    return object;
}

// A label stretched across its parent, its pivot `height` units tall at `y` from the centre.
void AddLabel(engine::Transform* parent, const char* name, const char* text, int fontSize, float y,
              engine::Color color) {
    engine::GameObject* object = CreateUiObject(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    rect->SetSizeDelta(engine::Vector2(-80.0f, fontSize * 1.6f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
}

// The welcome screen shown until the title screen exists.
void BuildWelcome(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::black);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    engine::GameObject* canvasObject = CreateUiObject("Canvas", nullptr);
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(engine::Vector2(1080.0f, 2200.0f));
    scaler->SetMatchWidthOrHeight(0.5f);

    engine::GameObject* background = CreateUiObject("Background", canvasObject->transform());
    auto* backgroundRect = static_cast<engine::RectTransform*>(background->transform());
    backgroundRect->SetAnchorMin(engine::Vector2::zero);
    backgroundRect->SetAnchorMax(engine::Vector2::one);
    backgroundRect->SetSizeDelta(engine::Vector2::zero);
    background->AddComponent<engine::Image>()->SetColor(engine::Color(0.11f, 0.16f, 0.29f, 1.0f));

    engine::GameObject* band = CreateUiObject("Band", canvasObject->transform());
    auto* bandRect = static_cast<engine::RectTransform*>(band->transform());
    bandRect->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    bandRect->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    bandRect->SetSizeDelta(engine::Vector2(0.0f, 360.0f));
    band->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.12f));

    AddLabel(canvasObject->transform(), "WelcomeText", "コルヴォへようこそ", 84, 60.0f, engine::Color::white);
    AddLabel(canvasObject->transform(), "WelcomeTextEnglish", "Welcome to <color=#FFC83D>Korvo</color>", 56,
             -80.0f, engine::Color(0.85f, 0.88f, 0.95f, 1.0f));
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
    engine::RenderServer::Uninstall();
    return exitCode;
}
