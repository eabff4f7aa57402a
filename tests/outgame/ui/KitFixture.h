#pragma once
// The UI kit on the real event system: a 1080 x 2200 screen on the null device, one overlay
// canvas in screen pixels, the event system, the shared tap interval, every component type
// registered (and installed for clones), a recording sound player, and touches fed from input
// scripts (points with the origin at the top left, as in a screenshot).
#include <optional>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/device/TouchIntervalManager.h"
#include "core/sound/RecordingSoundPlayer.h"
#include "engine/loop/Time.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/Text.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/UiFixture.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"

namespace outgameuitest {

class KitTest : public UiTest {
  protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 2200;

    void SetUp() override {
        UiTest::SetUp();
        engine::Input::ResetForTests();
        SetScreen(kWidth, kHeight);
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(kWidth, kHeight)));
        engine::RegisterEngineComponents(registry_);
        RegisterCoreComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterOutGameUiPopups(popupTable_);
        registryInstall_.emplace(registry_);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        interval_ = engine::GameObject::Create("Managers")->AddComponent<TouchIntervalManager>();
        canvas_ = UiObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        // The tap interval counts from start-up: begin past it.
        Frame(1.0);
    }
    void TearDown() override {
        UiTest::TearDown();
        registryInstall_.reset();
        engine::Input::ResetForTests();
    }

    // A UI object with an image over `area` (top-left origin, pixels; the parent must cover the
    // screen), or stretched over its parent when `area` is empty; under `parent` (the canvas).
    engine::GameObject* Panel(const char* name, engine::Rect area, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = UiObject(name, parent ? parent : canvas_);
        engine::RectTransform* rect = RectOf(object);
        if (area.width <= 0) {
            rect->SetAnchorMin(engine::Vector2::zero);
            rect->SetAnchorMax(engine::Vector2::one);
            rect->SetSizeDelta(engine::Vector2::zero);
        } else {
            rect->SetAnchorMin(engine::Vector2::zero);
            rect->SetAnchorMax(engine::Vector2::zero);
            rect->SetPivot(engine::Vector2(0.5f, 0.5f));
            rect->SetSizeDelta(area.size());
            rect->SetAnchoredPosition(engine::Vector2(
                area.x + area.width / 2.0f, static_cast<float>(kHeight) - area.y - area.height / 2.0f));
        }
        object->AddComponent<engine::Image>();
        return object;
    }

    // The script whose events the next frames feed (its frame 1 is the next frame).
    void Script(const std::string& script) {
        auto parsed = engine::InputScript::Parse(script);
        ASSERT_TRUE(parsed.script) << parsed.error;
        player_.emplace(std::move(*parsed.script));
        scriptStart_ = engine::Time::frameCount();
    }
    void Run(int frames, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            if (player_) player_->FeedUpTo(engine::Time::frameCount() + 1 - scriptStart_);
            Frame(seconds);
        }
    }
    void Play(const std::string& script, int frames, double seconds = 1.0 / 60) {
        ASSERT_NO_FATAL_FAILURE(Script(script));
        Run(frames, seconds);
    }

    // Appends "what" to the journal when called.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { journal_.push_back(what); };
    }

    engine::ComponentRegistry registry_;
    PopupTable popupTable_{registry_};
    std::optional<engine::Installed<const engine::ComponentRegistry>::Scope> registryInstall_;
    testsupport::RecordingSoundPlayer sounds_;
    TouchIntervalManager* interval_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    std::vector<std::string> journal_;
    std::optional<engine::InputScriptPlayer> player_;
    long scriptStart_ = 0;
};

}  // namespace outgameuitest
