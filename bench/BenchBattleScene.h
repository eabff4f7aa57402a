#pragma once
// What the battle's benches stand on: an empty scene on the manual clock, the in-game scene's game
// manager with its first process, the sample master data, and a frame of 1/60 s.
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

// The game manager with its first process, and the master data manager with the sample database.
inline void CreateGameAndMasterData() {
    engine::GameObject* game = engine::GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
    engine::GameObject::Create("MasterDataManager")
        ->AddComponent<MasterDataManager>()
        ->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
}

}  // namespace benchbattle
