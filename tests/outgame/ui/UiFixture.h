#pragma once
// A clean engine with a screen of a chosen size and safe area, and helpers to build UI objects.
#include "core/extensions/ScreenUtility.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace outgameuitest {

class UiTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        engine::Screen::ResetForTests();
        engine::LayoutRebuilder::ResetForTests();
        ScreenUtility::ResetForTests();
    }
    void TearDown() override {
        looptest::LoopTest::TearDown();
        engine::RenderServer::Uninstall();
        engine::Screen::ResetForTests();
        engine::LayoutRebuilder::ResetForTests();
        ScreenUtility::ResetForTests();
    }

    // Screen of width x height pixels whose safe area is `safe` (pixels, origin bottom left).
    static void SetScreen(int width, int height, engine::Rect safe) {
        engine::Screen::SetResolution(width, height, engine::FullScreenMode::FullScreenWindow, 60, 1);
        engine::Screen::SetSafeArea(safe);
    }
    static void SetScreen(int width, int height) {
        SetScreen(width, height, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    }

    // An object with a rect transform, under `parent` (nullptr: the scene root).
    static engine::GameObject* UiObject(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    static engine::RectTransform* RectOf(engine::GameObject* object) {
        return dynamic_cast<engine::RectTransform*>(object->transform());
    }
};

}  // namespace outgameuitest
