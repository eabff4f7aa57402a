/*
 * Hooks two static steps into the engine loop while enabled; each step looks its managers up
 * afresh and skips one that is absent.
 */
#include "ingame/core/FirstProcessManager.h"

#include "engine/loop/PlayerLoop.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IInGamePlayerRegistry.h"

#include <utility>

void FirstProcessManager::OnEnable() {
    // A second copy goes at the end of the frame and never steps the clock.
    if (Instance() != this) return;
    // Tells OnDisable that this copy added hooks; one that returned above has none to remove.
    hooked_ = true;
    frameHook_ = engine::PlayerLoop::AddBeforeWaits(engine::PlayerLoopTiming::Update, &FrameStep);
    fixedHook_ = engine::PlayerLoop::AddBeforeWaits(engine::PlayerLoopTiming::FixedUpdate, &FixedStep);
}

void FirstProcessManager::OnDisable() {
    if (!std::exchange(hooked_, false)) return;
    engine::PlayerLoop::RemoveBeforeWaits(engine::PlayerLoopTiming::Update, frameHook_);
    engine::PlayerLoop::RemoveBeforeWaits(engine::PlayerLoopTiming::FixedUpdate, fixedHook_);
}

void FirstProcessManager::FrameStep() {
    if (GameManager* game = GameManager::Instance()) {
        game->SetCalculatedDT();
    }
    if (auto* players = ManagerHolder().GetAs<IInGamePlayerRegistry>(ManagerId::PlayerManager))
        players->CachePlayerList();
}

void FirstProcessManager::FixedStep() {
    if (GameManager* game = GameManager::Instance()) {
        // The flag must be taken over before the clock step that reads it: a pause requested since
        // the last fixed step makes this one 0.
        game->SetActionPauseStateByFirstProcessManager(game->GetActionPauseRequestForFirstProcessManager());
        game->SetCalculatedFixedDT();
    }
}
