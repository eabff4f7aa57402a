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
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr const char* kRootScene = "GameMain";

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

// Scenes built into the application.
void RegisterScenes() {
    engine::SceneManager::RegisterSceneBuilder(kRootScene, [](engine::Scene&) {});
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

    InstallStopHandlers();
    RegisterScenes();
    engine::PlayerLoop::SetClock(std::make_unique<engine::RealClock>());
    engine::SceneManager::LoadScene(kRootScene);
    engine::Debug::Log(std::string("[App] Running in scene \"") + kRootScene + "\"" +
                       (options.headless ? " (headless)" : ""));

    engine::FramePacer pacer;
    long long frame = 0;
    while (!stopRequested && (!options.frames || frame < *options.frames)) {
        engine::PlayerLoop::RunFrame();
        ++frame;
        pacer.Wait();
    }

    engine::PlayerLoop::Shutdown();
    return 0;
}
