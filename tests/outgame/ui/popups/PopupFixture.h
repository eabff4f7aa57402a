#pragma once
// Popups as the application shows them: the UI kit on the real event system, the root scene's
// managers and popup canvases from their templates, the asset facade over the built-in
// catalogue (the popup templates of content/), a main camera, the local preferences in a
// temporary folder, and the back key routed to the front popup.
#include <memory>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "assets/AssetCrateManager.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/save/LocalSaveManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

namespace popuptest {

using Category = PopupDefinition::PopupCategory;

// The back key's targets while a scene shows popups: only the front popup is offered the key.
class PopupBackKeyTargets final : public IBackKeyTargets {
  public:
    SceneKind CurrentScene() const override { return SceneKind::Ingame; }
    IBackKeyPopup* FrontPopup() override {
        PopupManager* manager = PopupManager::Instance();
        const PopupManager::PopupInfo* front = manager ? manager->GetFrontPopup() : nullptr;
        return front ? front->Controller.Get() : nullptr;
    }
    bool IsGuidedTutorialStepRunning() const override { return false; }
    bool IsFirstQuestTutorialRunning() const override { return false; }
    ScreenKind CurrentScreen() const override { return ScreenKind::Other; }
    void ReturnToHome() override {}
    void OpenConfirmation(const std::string&, const std::string&, std::function<void()>) override {}
    void GoToTitle() override {}
};

class PopupTest : public outgameuitest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Application::SetPersistentDataPath(data_.Path());
        // The preference store of the test's own data folder, not the previous test's values.
        engine::PlayerPrefs::ResetForTests();
        engine::AssetSystem::ResetForTests();
        engine::AssetSystem::AddBuiltInCatalogue();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        engine::ObjectTemplate::Load("Managers").Instantiate(registry_);
        managers_ = engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->AddComponent<AssetCrateManager>();
        services->AddComponent<LocalSaveManager>();
        manager_ = PopupManager::Instance();
        ASSERT_NE(manager_, nullptr);
        AndroidBackKeyManager::Instance()->SetTargets(&targets_);
        manager_->OnPopupCountChanged.Add([this](int count) { counts_.push_back(count); });
        Frame();
    }
    void TearDown() override {
        if (AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance()) backKey->SetTargets(nullptr);
        KitTest::TearDown();
        engine::AssetSystem::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
    }

    // Opens and runs frames until the open answered; the answer (nullptr: not shown).
    template <class T = PopupControllerBase>
    T* Open(Category category, std::shared_ptr<OutGamePopupParamBase> param) {
        engine::Task<PopupControllerBase*> open = manager_->OpenPopupAsync(category, std::move(param));
        for (int i = 0; i < 10 && !open.IsCompleted(); ++i)
            Frame();
        EXPECT_TRUE(open.IsCompleted());
        PopupControllerBase* popup = open.IsCompleted() ? open.GetResult() : nullptr;
        return dynamic_cast<T*>(popup);
    }
    // Runs until the in-animation is over.
    void Settle(int frames = 30) { Run(frames); }

    static engine::GameObject* Child(PopupControllerBase* popup, const char* path) {
        engine::Transform* found = popup->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    static std::string TextAt(PopupControllerBase* popup, const char* path) {
        engine::GameObject* object = Child(popup, path);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + std::string(path) + ">";
    }
    // Taps the centre of the object's rectangle (screen pixels, top-left origin).
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect area = ScreenRect(object);
        ASSERT_NO_FATAL_FAILURE(TapAt(static_cast<int>(area.x + area.width / 2),
                                      static_cast<int>(kHeight - (area.y + area.height / 2))));
    }
    void TapAt(int x, int y) {
        const std::string point = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
        ASSERT_NO_FATAL_FAILURE(Play("1 down 0" + point + "2 up 0" + point, 4));
    }
    // Beside every frame: the focused popup's background area.
    void TapBeside() { TapAt(30, 30); }
    void TapButton(PopupControllerBase* popup, const char* path) { Tap(Child(popup, path)); }
    void PressBackKey() { Play("1 key Escape\n", 3); }

    // Screen pixels, bottom-left origin, through the camera of the object's canvas.
    static engine::Rect ScreenRect(engine::GameObject* object) {
        auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
        engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
        return engine::RectTransformUtility::ScreenRect(rect, canvas ? canvas->drawingCamera() : nullptr);
    }
    engine::Transform* PopupParent() const { return manager_->popupCanvas->transform(); }
    engine::Transform* FocusedParent() const { return manager_->focusedPopupCanvas->transform(); }
    engine::Transform* FrontParent() const { return manager_->frontPopupParent.Get(); }
    static bool BackgroundActive(PopupControllerBase* popup) {
        return popup->backGroudTouchEventTrigger->gameObject()->activeSelf();
    }

    testsupport::TempDirectory data_;
    PopupBackKeyTargets targets_;
    PopupManager* manager_ = nullptr;
    engine::GameObject* managers_ = nullptr;
    std::vector<int> counts_;
};

}  // namespace popuptest
