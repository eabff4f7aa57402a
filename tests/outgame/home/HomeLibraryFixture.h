#pragma once
// The home library on the out-game frame's fixture: its components, screens and popups
// registered, a room gateway in the scene and the critical errors of the hub recorded; taps on
// objects and the open popups.
#include <string>
#include <vector>

#include "OutGameFixture.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/ui/popups/PopupControllerBase.h"
#include "outgame/ui/popups/PopupManager.h"

namespace outgamecoretest {

class HomeLibraryTest : public OutGameTest {
  protected:
    using Hub = ExceptionHandler<KorvoCriticalException>;

    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterHomePopups(popups_);
        photon_ = engine::GameObject::Create("Room")->AddComponent<KorvoPhotonManager>();
        CriticalMessages().clear();
        Hub::RaiseEvent(Hub::HandleException(&RecordCritical));
    }
    void TearDown() override {
        Hub::RemoveEvent(Hub::HandleException(&RecordCritical));
        OutGameTest::TearDown();
    }
    static std::vector<std::string>& CriticalMessages() {
        static std::vector<std::string> messages;
        return messages;
    }

    // The front open popup of the category, or nullptr.
    static PopupControllerBase* Open(PopupDefinition::PopupCategory category) {
        PopupControllerBase* found = nullptr;
        for (const PopupManager::PopupInfo& info : PopupManager::Instance()->popups())
            if (info.Category == category && info.Controller.Get() && !info.Controller->IsClose())
                found = info.Controller.Get();
        return found;
    }
    template <class T>
    T* WaitOpen(PopupDefinition::PopupCategory category) {
        EXPECT_TRUE(FramesUntil([&] { return Open(category) && Open(category)->IsInAnimationEnd(); }));
        return dynamic_cast<T*>(Open(category));
    }
    // The object's rect in screen pixels (origin bottom left), through its canvas's camera.
    static engine::Rect ScreenRectOf(engine::GameObject* object) {
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
        const engine::Camera* camera = canvas ? canvas->rootCanvas()->drawingCamera() : nullptr;
        return engine::RectTransformUtility::ScreenRect(
            dynamic_cast<engine::RectTransform*>(object->transform()), camera);
    }
    // A tap on the object's centre past the shared tap interval.
    void TapObject(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        Frame(1.0);
        const engine::Rect area = ScreenRectOf(object);
        Tap(engine::Vector2(area.center().x, static_cast<float>(kHeight) - area.center().y));
    }

    KorvoPhotonManager* photon_ = nullptr;

  private:
    static void RecordCritical(const Hub::ExceptionPtr& ex) { CriticalMessages().push_back(ex->what()); }
};

}  // namespace outgamecoretest
