#pragma once
// The tap items' field objects on the moves' fixture: player 1 with neutral deck buffs uses an item
// at its centre towards angle 0; the only active object of a type; steps until a condition.
#include <functional>
#include <optional>
#include <vector>

#include "MovesFixture.h"
#include "ingame/tap/framework/TapItemOwnerType.h"

namespace itemobjectstest {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;
using OwnerType = TapItemObjectDefs::OwnerType;

class ItemObjectsTest : public movestest::MovesTest {
  protected:
    void SetUp() override {
        MovesTest::SetUp();
        if (HasFatalFailure()) return;
        ReplaceBuffs(*PlayerOf(1));
        Step();
    }

    // The item used by player 1 at its centre towards angle 0.
    void Use(SkillKind kind, OwnerType owner = OwnerType::LocalCurrentPlayer, int startTimeStamp = 0,
             std::optional<int> optionId = std::nullopt) {
        Processer()->ActivateProcesserCore(kind, owner, startTimeStamp, Center(), 0.0f, optionId);
    }

    // The only active object of the type; null for none or several.
    template <class T>
    T* Only() {
        const std::vector<T*> found = Active<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Fixed steps until the condition holds (at most limit); the steps taken, or -1.
    int StepsUntil(const std::function<bool()>& condition, int limit) {
        for (int steps = 0; steps <= limit; ++steps) {
            if (condition()) return steps;
            Step();
        }
        return -1;
    }
};

}  // namespace itemobjectstest
