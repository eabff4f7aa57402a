/*
 * Base fixture that builds the engine state a debug screen needs and takes it down again. SetUp
 * first replaces the process-wide parts (input, renderer, screen, data path, preferences), then
 * fills the component registry, loads the master data and creates the scene objects, ending with
 * gameUi, under which OpenScreen places the screen. Tests then act through TapAt and let frames
 * pass. A derived fixture can override Patch to add rows of its own, which SetUp reads while it
 * loads the master data.
 */
#pragma once
// The debug start screen from its template on a 540 x 1100 canvas, with the sample master
// database, the room gateway (outside any room), the map manager and a preference store in a
// temporary folder.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "LoopFixture.h"
#include "MasterDatabaseBuilder.h"
#include "TempDirectory.h"
#include "devtools/NetworkManagerUI.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/field/MapManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"

namespace debugmenutest {

class DebugMenuTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is tested here
        // before anything is built on it.
        if (HasFatalFailure()) return;
        engine::Input::ResetForTests();
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(540, 1100)));
        engine::Screen::SetResolution(540, 1100, engine::FullScreenMode::Windowed, 60, 1);
        // The path is set before the preferences are reset, so a store opened from here on meets
        // the temporary folder.
        engine::Application::SetPersistentDataPath(prefsFolder.Path());
        engine::PlayerPrefs::ResetForTests();
        engine::RegisterEngineComponents(registry);
        RegisterOutGameUiComponents(registry);
        NetworkManagerUI::Register(registry);
        // The installed scope refers to the member registry, so the registry has to stay alive
        // until TearDown ends the scope.
        registryInstall.emplace(registry);
        master = engine::GameObject::Create("Master")->AddComponent<MasterDataManager>();
        // Patch is virtual and called from SetUp, not from a constructor, so the override of a
        // derived fixture is reached.
        if (const std::string patch = Patch(); patch.empty()) {
            master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        } else {
            // The sample rows and the fixture's own, built into a database of the test's.
            const std::string patchFile = prefsFolder.Path() + "/patch.sql";
            // The stream is a temporary that closes at the end of the statement, so the whole text
            // is on disk before the builder reads it.
            std::ofstream(patchFile) << patch;
            masterdata_build::BuildOptions options;
            options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
            options.rowFiles =
                masterdata_build::RowFilesIn(std::string(KORVO_SOURCE_DIR) + "/content/masterdata/rows");
            // Added last, so these statements find the sample rows already present and can change
            // them.
            options.rowFiles.push_back(patchFile);
            options.outputPath = prefsFolder.Path() + "/patched.db";
            options.password = KORVO_MASTERDATA_PASSWORD;
            std::string error;
            // On failure this returns from SetUp at once and the pointers set further down stay
            // null. GoogleTest then skips the test body but still calls TearDown.
            ASSERT_TRUE(masterdata_build::BuildMasterDatabase(options, &error)) << error;
            master->LoadDatabaseFile(options.outputPath, KORVO_MASTERDATA_PASSWORD);
        }
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        maps = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* debug = engine::GameObject::Create("BottomForDebug");
        debug->AddComponent<engine::RectTransform>();
        auto* debugCanvas = debug->AddComponent<engine::Canvas>();
        // As in the in-game scene: a 1080 x 2160 layout, drawn at half size in the window.
        debug->AddComponent<KorvoCanvasScaler>()->SetReferenceResolution(engine::Vector2(1080, 2160));
        debug->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("CanvasManager")
            ->AddComponent<CanvasManager>()
            ->RegisterCanvas(CanvasManager::Kind::BottomForDebug, debugCanvas);
        gameUi = engine::GameObject::Create("GameUI", debug->transform());
        auto* rect = gameUi->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the object over its whole
        // parent.
        rect->SetAnchorMin(engine::Vector2::zero);
        rect->SetAnchorMax(engine::Vector2::one);
        rect->SetSizeDelta(engine::Vector2::zero);
        Frames(2);
    }
    // SQL run after the sample rows; empty: the sample database itself.
    virtual std::string Patch() const { return {}; }

    void TearDown() override {
        // Ends the registry scope first; the engine-wide parts follow only after the base
        // TearDown, so the renderer is still installed while the loop shuts down.
        registryInstall.reset();
        LoopTest::TearDown();
        engine::RenderServer::Uninstall();
        engine::Screen::ResetForTests();
        engine::Input::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        // The temporary folder goes away with the fixture, so the path must not keep pointing at
        // it.
        engine::Application::SetPersistentDataPath("");
    }

    // The screen under "GameUI", started, its rows stable, the quests of the map manager given.
    NetworkManagerUI* OpenScreen() {
        engine::GameObject* object =
            engine::ObjectTemplate::Load("UI/NetworkManagerUI").Instantiate(registry, gameUi->transform());
        NetworkManagerUI* screen = object->GetComponent<NetworkManagerUI>();
        Frames(3);
        std::vector<std::string> names;
        std::vector<int> ids;
        maps->QuestNameListForDebugSelector(names, ids);
        // The quests are handed over after the frames above, when the screen has already started.
        screen->SetDorpDownParams(names, ids);
        return screen;
    }
    // A touch down and up at a screenshot point (top-left origin).
    void TapAt(float x, float y) {
        // Screenshot points count y from the top and engine input counts it from the bottom: y 100
        // becomes 1000. The 1100 has to match the height given to the screen in SetUp.
        const engine::Vector2 at(x, 1100.0f - y);
        engine::Input::BeginTouch(1, at);
        // A frame runs between down and up, so the press and the release are handled in separate
        // frames.
        Frame();
        engine::Input::EndTouch(1, at);
        Frame();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the registry
    // and its scope.
    testsupport::TempDirectory prefsFolder;
    engine::ComponentRegistry registry;
    std::optional<engine::Installed<const engine::ComponentRegistry>::Scope> registryInstall;
    // These pointers refer to parts of scene objects made in SetUp and are not deleted by the
    // fixture.
    MasterDataManager* master = nullptr;
    KorvoPhotonManager* photon = nullptr;
    MapManager* maps = nullptr;
    engine::GameObject* gameUi = nullptr;
};

}  // namespace debugmenutest
