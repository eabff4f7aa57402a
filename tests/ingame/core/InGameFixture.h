#pragma once
// The loop fixture with an in-game scene controller and its frame clock on one object, and the
// sweep of a kind family on it.
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/KindSweep.h"

namespace ingametest {

// The in-game scene controller with its frame clock, on one object.
inline GameManager* CreateGameController() {
    engine::GameObject* controller = engine::GameObject::Create("GameManager");
    GameManager* game = controller->AddComponent<GameManager>();
    controller->AddComponent<FirstProcessManager>();
    return game;
}

class InGameTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        game_ = CreateGameController();
    }

    // One frame of exactly one fixed step.
    void Step() { Frame(engine::Time::fixedDeltaTime()); }

    // Sweeps every member of the table's enumeration but `withoutClass` (KindSweep.h), one fixed
    // step after each kind, so that what a kind destroyed is gone before the next one.
    template <class Table>
    KindSweepResult SweepKinds(const Table& table, std::initializer_list<typename Table::Kind> withoutClass,
                               const std::function<void(typename Table::Kind)>& sweepOne) {
        return ingametest::SweepKinds(table, withoutClass, sweepOne, [this] { Step(); });
    }

    GameManager* game_ = nullptr;
};

}  // namespace ingametest
