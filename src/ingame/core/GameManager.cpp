#include "ingame/core/GameManager.h"

#include "audio/ActionPauseSource.h"
#include "engine/loop/Time.h"
#include "ingame/core/ManagerHolder.h"

namespace {
constexpr float kSecondsPerFrameUnit = 0.016666668f;
}

void GameManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    KorvoAudioDefinition::ActionPauseSource::Register(this, [this] { return IsActionPause(); });
}

void GameManager::OnDestroy() {
    KorvoAudioDefinition::ActionPauseSource::Unregister(this);
    actionPauseStatus.Dispose();
}

void GameManager::SetActionPauseStateByFirstProcessManager(bool isPause) {
    if (actionPauseStatus.Value() != isPause) {
        actionPauseStatus = isPause;
    }
}

void GameManager::SetCalculatedDT() {
    const float d = engine::Time::deltaTime() / kSecondsPerFrameUnit;
    elapsedTime += d;
    calculatedDT = d;
    actionDT = IsActionPause() ? 0.0f : calculatedDT;
}

void GameManager::SetCalculatedFixedDT() {
    if (IsActionPause()) {
        actionFixedDT = 0.0f;
        return;
    }
    const float r = 1.0f / static_cast<float>(engine::Time::targetFrameRate());
    actionFixedDT = engine::Time::fixedDeltaTime() / r;
}
