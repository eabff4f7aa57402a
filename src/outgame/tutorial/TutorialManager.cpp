/*
 * Keeps the current tutorial phase and a flag for the spot-light, and can hold back touches for a
 * set time. OpenUnmaskLayer and CloseUnmaskLayer share unmaskOpen_, so no more than one spot-light
 * counts as open.
 */
#include "outgame/tutorial/TutorialManager.h"

#include "core/device/TouchGuardManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"

void TutorialManager::CheckTutorialStatus() {
    phase_ = TutorialPhase::None;
}

engine::Task<void> TutorialManager::BlockInputAsync(int milliseconds) {
    if (TouchGuardManager* guard = TouchGuardManager::Instance()) guard->SetTouchGuardEnabled(true);
    // The cast to float keeps the fraction: 1500 becomes 1.5 seconds, where integer division would
    // give 1.
    co_await engine::Delay(static_cast<float>(milliseconds) / 1000.0f);
    // The guard is looked up again because it may have gone during the wait.
    if (TouchGuardManager* guard = TouchGuardManager::Instance()) guard->SetTouchGuardEnabled(false);
}

engine::Task<void> TutorialManager::OpenCharacterBalloonAsync(std::string key) {
    engine::Debug::Log("[TutorialManager] Balloon " + key);
    co_return;
}

void TutorialManager::OpenUnmaskLayer(engine::Transform* target, bool isShowArrow, bool isDownArrow) {
    // Closing first gives every opening in the log its own closing line.
    if (unmaskOpen_) CloseUnmaskLayer();
    unmaskOpen_ = true;
    // isDownArrow counts only when isShowArrow is set.
    engine::Debug::Log("[TutorialManager] Spot-light on " +
                       (target ? target->gameObject()->name() : std::string("nothing")) +
                       (isShowArrow ? (isDownArrow ? ", arrow down" : ", arrow up") : ""));
}

void TutorialManager::CloseUnmaskLayer() {
    if (!unmaskOpen_) return;
    unmaskOpen_ = false;
    engine::Debug::Log("[TutorialManager] Spot-light closed");
}
