#pragma once
// The loop fixture with an in-game scene controller and its frame clock on one object.
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"

namespace ingametest {

class InGameTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        engine::GameObject* controller = engine::GameObject::Create("GameManager");
        game_ = controller->AddComponent<GameManager>();
        controller->AddComponent<FirstProcessManager>();
    }

    // One frame of exactly one fixed step.
    void Step() { Frame(engine::Time::fixedDeltaTime()); }

    GameManager* game_ = nullptr;
};

}  // namespace ingametest
