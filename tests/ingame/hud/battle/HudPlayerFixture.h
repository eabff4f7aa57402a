#pragma once
// The HUD with the real player: the template's root and stick on an overlay game-control canvas
// beside a solo party in Control (the player fixture's maps) on a 1280 x 720 null screen, fed by
// an input script; with a skill manager over the loaded master data when the skills are needed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../HudTemplatePaths.h"
#include "PlayerFixture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/player/PlayerRechargeableButton.h"
#include "ingame/player/PlayerRechargeableSwitchButton.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/tap/TapComponents.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace hudplayertest {

using hudtest::kHudTemplatePath;
using hudtest::kStickTemplatePath;

class HudPlayerTest : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Input::ResetForTests();
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(1280, 720)));
        RegisterOutGameUiComponents(registry_);
        RegisterHudComponents(registry_);
        RegisterTapComponents(registry_);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* control = engine::GameObject::Create("GameControll");
        control->AddComponent<engine::RectTransform>();
        canvas = control->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        control->AddComponent<engine::GraphicRaycaster>();
        auto* canvases = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
        stick = Make(kStickTemplatePath)->GetComponent<VirtualStick>();
        player->SetVirtualStick(stick);
        hud = Make(kHudTemplatePath)->GetComponent<IngameUIObject>();
        Step();
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        PlayerTest::TearDown();
        engine::RenderServer::Uninstall();
    }
    virtual Player* MakePlayer() { return SoloInControl(); }
    engine::GameObject* Make(const std::string& path) {
        engine::GameObject* object = engine::ObjectTemplate::LoadFile(path).Instantiate(registry_);
        object->transform()->SetParent(canvas->transform(), false);
        return object;
    }
    // Runs the script's frames (top-left points of a 720-pixel-high screen; the stick's area is its
    // lower half, clear of the HUD's buttons at 700 px) and `extra` more.
    void Play(const std::string& text, int extra) {
        engine::InputScript::Parsed parsed = engine::InputScript::Parse(text);
        ASSERT_TRUE(parsed.script) << parsed.error;
        engine::InputScriptPlayer script(*parsed.script);
        const long last = parsed.script->lastFrame() + extra;
        for (long frame = engine::Time::frameCount() + 1; frame <= last; ++frame) {
            script.FeedUpTo(frame);
            Step();
        }
    }

    engine::Canvas* canvas = nullptr;
    Player* player = nullptr;
    VirtualStick* stick = nullptr;
    IngameUIObject* hud = nullptr;
};

// The battle's common resources as loaded, so that the skill manager takes the master data.
struct LoadedResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// The solo party with a skill manager over the loaded master data, made before the players (their
// skill records reach the manager that exists when they are made).
class HudPlayerSkillsTest : public HudPlayerTest {
  protected:
    LoadedResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};

    // SQL run after the sample rows.
    virtual std::string Patch() const { return ""; }

    Player* MakePlayer() override {
        LoadMaster(Patch());
        if (HasFatalFailure()) return nullptr;
        engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Manager();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = {playertest::Slot(1, 1, 10000)};
        Instance(decks);
        if (HasFatalFailure()) return nullptr;
        Player* made = players->GetPlayerById(1);
        if (!made) return nullptr;
        made->SetVirtualStick(PlayerTest::stick);
        made->StartupAtNewMap(1);
        made->SetStateEvent(Player::StateEventId::Control);
        Step();
        return made;
    }
};

}  // namespace hudplayertest
