#pragma once
// The HUD's pieces on the real engine: the in-game clock (GameManager with FirstProcessManager),
// the canvas manager with the notice, control and backdrop canvases, and a catalogue holding the
// content templates of the kinds a test names, built through the HUD's component registration.
#include <initializer_list>
#include <memory>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/anim/AnimComponents.h"
#include "engine/object/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameFixture.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/hud/HudPieces.h"

namespace noticetest {

using Loaded = IngameManagerDefs::LoadedObjects;
using CanvasKind = CanvasManagerDefs::Kind;

class HudCatalogue : public IngameManagerBase {};

// The content template file of a kind.
inline std::string ContentTemplatePath(Loaded kind) {
    return std::string(KORVO_SOURCE_DIR) + "/content/assets/" + std::string(kIngameAssetRoot) + "/" +
           std::string(IngameManagerBase::IngameCommonResources()[kind].address);
}

class NoticeTest : public ingametest::InGameTest {
  protected:
    void SetUp() override {
        InGameTest::SetUp();
        engine::RenderServer::Install(std::make_unique<engine::NullRenderDevice>());
        engine::RegisterEngineComponents(registry_);
        engine::RegisterAnimComponents(registry_);
        engine::RegisterTimelineComponents(registry_);
        RegisterHudComponents(registry_);
        engine::Installed<const engine::ComponentRegistry>::Set(registry_);
        canvases_ = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        for (auto [kind, name] : {std::pair{CanvasKind::GameNotice, "GameNotice"},
                                  std::pair{CanvasKind::GameControll, "GameControll"},
                                  std::pair{CanvasKind::BlackBackGround, "BlackBackGround"}}) {
            engine::GameObject* object = engine::GameObject::Create(name, canvases_->transform());
            object->AddComponent<engine::RectTransform>();
            canvases_->RegisterCanvas(kind, object->AddComponent<engine::Canvas>());
        }
        catalogue_ = engine::GameObject::Create("IngameManager")->AddComponent<HudCatalogue>();
    }
    void TearDown() override {
        engine::Installed<const engine::ComponentRegistry>::Remove(&registry_);
        InGameTest::TearDown();
        engine::RenderServer::Uninstall();
    }

    // The content templates of the kinds, filed into the catalogue.
    void Register(std::initializer_list<Loaded> kinds) {
        for (Loaded kind : kinds)
            catalogue_->RegisterActualLoadedObject(std::make_shared<engine::ObjectTemplate>(
                engine::ObjectTemplate::LoadFile(ContentTemplatePath(kind))));
    }
    // A template given as text, filed as the kind's (its root named after the kind's asset).
    void RegisterText(Loaded kind, const std::string& json) {
        catalogue_->RegisterActualLoadedObject(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
                std::string(IngameManagerBase::IngameCommonResources()[kind].AssetName()), json)));
    }

    // The kind made on the canvas, as its creator makes it.
    engine::GameObject* Create(Loaded kind, CanvasKind canvas = CanvasKind::GameNotice) {
        engine::GameObject* made = HudPieces::CreateOnCanvas(kind, canvas);
        EXPECT_NE(made, nullptr) << NameOf(kind);
        return made;
    }
    template <class C>
    C* CreatePiece(Loaded kind, CanvasKind canvas = CanvasKind::GameNotice) {
        engine::GameObject* made = Create(kind, canvas);
        return made ? made->GetComponent<C>() : nullptr;
    }

    // The action pause requested or released; it takes effect at the next fixed step.
    void Pause(bool paused) { game_->requestActionPause = paused; }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }
    engine::Canvas* Canvas(CanvasKind kind) const { return canvases_->GetCanvas(kind); }

    engine::ComponentRegistry registry_;
    CanvasManager* canvases_ = nullptr;
    HudCatalogue* catalogue_ = nullptr;
};

}  // namespace noticetest
