/*
 * Puts the engine's global state into a known condition around a HUD test and offers a way to load
 * templates into it. SetUp builds on the loop fixture: input, screen and preferences come first,
 * then the filled registry is installed, then the objects are created that the HUD pieces look
 * for. A test instantiates a template under the canvas, steps frames and reads the pieces' fields.
 * TearDown undoes the global parts, because they would otherwise carry over into the next test of
 * the same process.
 */
#pragma once
// The HUD's pieces on a clean engine: the component registry of the engine, the out-game kit and
// the HUD (installed), an overlay game-control canvas with its raycaster registered with a canvas
// manager, an event system, fresh input, a 1280 x 720 null screen and a preference store in a temp
// folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HudTemplatePaths.h"
#include "LoopFixture.h"
#include "TempDirectory.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/tap/TapComponents.h"
#include "outgame/ui/OutGameUiComponents.h"

namespace hudtest {

class HudTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        engine::Input::ResetForTests();
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(1280, 720)));
        // The path is set before the preferences are reset, so the store that starts afresh
        // belongs to this test's temp folder.
        engine::Application::SetPersistentDataPath(prefsFolder.Path());
        engine::PlayerPrefs::ResetForTests();
        engine::RegisterEngineComponents(registry);
        RegisterOutGameUiComponents(registry);
        RegisterHudComponents(registry);
        RegisterTapComponents(registry);
        // Installed once the four registrations are done, so code that asks for the current
        // registry finds it complete.
        registryInstall.emplace(registry);
        save = engine::GameObject::Create("LocalSaveManager")->AddComponent<LocalSaveManager>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* control = engine::GameObject::Create("GameControll");
        control->AddComponent<engine::RectTransform>();
        canvas = control->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        control->AddComponent<engine::GraphicRaycaster>();
        canvases = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);
    }
    void TearDown() override {
        // The installation ends before the base tears down, while the render server stays until
        // after it and is still there for what the base destroys.
        registryInstall.reset();
        LoopTest::TearDown();
        engine::RenderServer::Uninstall();
        engine::Input::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }

    // The template file instantiated under the game-control canvas.
    engine::GameObject* Instantiate(const std::string& path) {
        // The object is built first and moved under the canvas afterwards, so its components are
        // created while it has no canvas above it.
        engine::GameObject* object = engine::ObjectTemplate::LoadFile(path).Instantiate(registry);
        object->transform()->SetParent(canvas->transform(), false);
        return object;
    }

    testsupport::TempDirectory prefsFolder;
    // Declared before registryInstall, so it is destroyed after it: the installed scope must not
    // outlive the registry it refers to.
    engine::ComponentRegistry registry;
    std::optional<engine::Installed<const engine::ComponentRegistry>::Scope> registryInstall;
    LocalSaveManager* save = nullptr;
    engine::Canvas* canvas = nullptr;
    CanvasManager* canvases = nullptr;
};

}  // namespace hudtest
