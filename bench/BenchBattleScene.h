#pragma once
// What the battle's benches stand on: an empty scene on the manual clock, the in-game scene's game
// manager with its first process, the sample master data (benches that name the database), managers
// made stable, and a frame of 1/60 s.
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "masterdata/MasterDataManager.h"

namespace benchbattle {

// Resets the player loop and loads an empty scene; returns the loop's manual clock. The bench
// resets the loop again at its end.
inline engine::ManualClock* StartEmptyScene() {
    engine::ManualClock* clock = &engine::PlayerLoop::ResetForTests();
    engine::SceneManager::RegisterSceneBuilder("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench");
    return clock;
}

inline void RunFrame(engine::ManualClock* clock) {
    clock->Advance(1.0 / 60);
    engine::PlayerLoop::RunFrame();
}

// The in-game scene's game manager with its first process.
inline void CreateGameManager() {
    engine::GameObject* game = engine::GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
}

// A manager on its own object, after the frames (at most 3) it takes to become stable.
template <class Manager>
Manager* CreateStableManager(const char* name, engine::ManualClock* clock) {
    auto* manager = engine::GameObject::Create(name)->AddComponent<Manager>();
    for (int i = 0; i < 3 && !manager->IsStable(); ++i)
        RunFrame(clock);
    return manager;
}

#ifdef KORVO_MASTERDATA_DATABASE
// The game manager with its first process, and the master data manager with the sample database.
inline void CreateGameAndMasterData() {
    CreateGameManager();
    engine::GameObject::Create("MasterDataManager")
        ->AddComponent<MasterDataManager>()
        ->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
}
#endif

}  // namespace benchbattle
