#pragma once
// A clean engine for each test: a manual clock, a loaded scene "Test" (active), and frames
// stepped by hand. Everything is torn down after the test.
#include <gtest/gtest.h>

#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace looptest {

class LoopTest : public testing::Test {
  protected:
    void SetUp() override {
        clock_ = &engine::PlayerLoop::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        scene_ = engine::SceneManager::LoadScene("Test");
    }
    void TearDown() override { engine::PlayerLoop::ResetForTests(); }

    // Advances the clock by `seconds`, then runs one frame.
    void Frame(double seconds = 1.0 / 60) {
        clock_->Advance(seconds);
        engine::PlayerLoop::RunFrame();
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    engine::ManualClock* clock_ = nullptr;
    engine::Scene* scene_ = nullptr;
};

}  // namespace looptest
