// The application's root scene (BuildRootScene) under the scene flow's fixture: its one fade panel
// stays through scene changes and the loading overlay, drawn over the scenes and the overlay; a
// critical error shown while it is black stays readable and takes its taps above it.
#include "startup/flow/RootScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "LogCapture.h"
#include "SceneFlowFixture.h"
#include "audio/AudioComponents.h"
#include "engine/log/Debug.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ingame/hud/QuestEndPanelComponents.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/loading/LoadingGauge.h"

using SceneName = SceneLoader::SceneName;

namespace {

class RootSceneTest : public startuptest::SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        // The types of the built-in sounds' and the rank-up panel's templates.
        RegisterAudioComponents(registry_);
        RegisterQuestEndPanelComponents(registry_);
        // With the local preferences, which the application's start-up services add to it.
        engine::SceneManager::RegisterSceneBuilder("GameMain", [this](engine::Scene&) {
            BuildRootScene(registry_);
            engine::GameObject::Create("LocalSave")->AddComponent<LocalSaveManager>();
        });
    }
    // Loads the root scene; its scene loader goes to the (fixture's) title.
    void LoadRootToTitle() {
        ASSERT_NO_FATAL_FAILURE(LoadRoot());
        loader_ = SceneLoader::Instance();
        ASSERT_NE(loader_, nullptr);
        ASSERT_TRUE(
            FramesUntil([this] { return SceneLoader::HasScene(SceneName::Title) && !loader_->isLoaded; }));
        fade_ = FadePanel::Instance();
        ASSERT_NE(fade_, nullptr);
        fadeCanvas_ = fade_->GetComponentInParent<engine::Canvas>();
        ASSERT_NE(fadeCanvas_, nullptr);
    }
    void ExpectOneFadePanel() const {
        const std::vector<FadePanel*> panels = engine::FindObjectsByType<FadePanel>();
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels.front(), fade_);
        EXPECT_EQ(FadePanel::Instance(), fade_);
        EXPECT_EQ(fade_->gameObject()->scene()->name(), "GameMain");
    }
    // Position of the canvas in the draw order (later: drawn over).
    static int DrawIndex(const engine::Canvas* canvas) {
        const std::vector<engine::Canvas*> order = engine::Canvas::RootCanvasesInDrawOrder();
        const auto at = std::find(order.begin(), order.end(), canvas);
        return at == order.end() ? -1 : static_cast<int>(at - order.begin());
    }
    bool Black() const { return fade_->IsStable() && fade_->alpha == 1.0f; }
    bool Clear() const { return fade_->IsStable() && fade_->alpha == 0.0f; }
    static engine::Vector2 CentreOf(engine::Transform* transform) {
        return engine::RectTransformUtility::ScreenRect(dynamic_cast<engine::RectTransform*>(transform),
                                                        nullptr)
            .center();
    }

    FadePanel* fade_ = nullptr;
    engine::Canvas* fadeCanvas_ = nullptr;
};

TEST_F(RootSceneTest, TheRootScenesOneFadePanelStaysThroughSceneChangesAndCoversTheOverlay) {
    ASSERT_NO_FATAL_FAILURE(LoadRootToTitle());
    ASSERT_NO_FATAL_FAILURE(ExpectOneFadePanel());
    // Black from its template until a scene clears it, catching taps.
    EXPECT_TRUE(Black());
    EXPECT_EQ(fade_->image->color().a, 1.0f);
    EXPECT_TRUE(fade_->image->raycastTarget());

    LoadingSceneManager* overlay = LoadingSceneManager::Instance();
    ASSERT_NE(overlay, nullptr);
    engine::Task<void> open = overlay->Open();
    ASSERT_TRUE(FramesUntil([&open] { return open.IsCompleted(); }));
    open.GetResult();
    ASSERT_NE(overlay->loadingGauge.Get(), nullptr);
    const engine::Canvas* overlayCanvas = overlay->loadingGauge->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(overlayCanvas, nullptr);
    EXPECT_GT(DrawIndex(fadeCanvas_), DrawIndex(overlayCanvas)) << "the overlay fades under the panel";
    EXPECT_EQ(fade_->mode, FadePanel::FadeMode::FadeIn) << "the open overlay fades in";
    ASSERT_NO_FATAL_FAILURE(ExpectOneFadePanel());

    // The out-game's stand-in closes the overlay with a fade-in.
    engine::Task<void> change = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    ASSERT_TRUE(FramesUntil([&change] { return change.IsCompleted(); }));
    change.GetResult();
    ASSERT_TRUE(FramesUntil([this, overlay] { return !overlay->opened && Clear(); }));
    EXPECT_FALSE(fade_->image->raycastTarget()) << "clear, the panel lets taps through";
    ASSERT_NO_FATAL_FAILURE(ExpectOneFadePanel());

    engine::Task<void> back = loader_->ChangeSceneAsync(SceneName::Title, false);
    ASSERT_TRUE(FramesUntil([&back] { return back.IsCompleted(); }));
    back.GetResult();
    ASSERT_NO_FATAL_FAILURE(ExpectOneFadePanel());
}

TEST_F(RootSceneTest, ACriticalErrorShownOverTheBlackPanelIsDrawnAboveItAndTakesTheTap) {
    ASSERT_NO_FATAL_FAILURE(LoadRootToTitle());
    ASSERT_TRUE(Black());
    const engine::Vector2 centre = CentreOf(fade_->transform());
    EXPECT_EQ(engine::EventSystem::RaycastTopmost(centre), fade_->gameObject())
        << "the black panel holds taps";
    // The ordinary popups' canvases are under it.
    EXPECT_GT(DrawIndex(fadeCanvas_), DrawIndex(popups_->popupCanvas.Get()));
    EXPECT_GT(DrawIndex(fadeCanvas_), DrawIndex(popups_->focusedPopupCanvas.Get()));
    {
        testsupport::LogCapture log({"the title failed"});
        engine::Debug::LogException(std::runtime_error("the title failed"));
        ASSERT_TRUE(FramesUntil([this] { return popups_->GetFrontPopup() != nullptr; }));
    }
    auto* popup = dynamic_cast<CriticalErrorPopup*>(popups_->GetFrontPopup()->Controller.Get());
    ASSERT_NE(popup, nullptr);
    Frames(30);  // the popup's entry
    const engine::Canvas* popupCanvas = popup->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(popupCanvas, nullptr);
    EXPECT_GT(DrawIndex(popupCanvas), DrawIndex(fadeCanvas_));
    engine::Transform* button = popup->decideButton->transform();
    const engine::GameObject* hit = engine::EventSystem::RaycastTopmost(CentreOf(button));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->IsChildOf(popup->transform())) << hit->name();
}

}  // namespace
