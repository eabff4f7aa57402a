/*
 * Instantiates the demo screen prefab and the "Managers" template, then checks that the objects,
 * components and references which other code looks up are in place. Each test fills its own
 * ComponentRegistry first, because Instantiate is handed that registry to build the components:
 * engine and out-game UI types for the screen, engine and core types for the managers. The screen
 * tests also fix the screen size beforehand. No test body runs a frame, so the values checked are
 * those that stand as soon as Instantiate returns.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/CoreComponents.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/device/TouchIntervalManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"
#include "outgame/ui/layout/SafeAreaAdjuster.h"
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"
#include "outgame/ui/loading/LoadingGauge.h"

using namespace engine;

namespace {

// UiTest resets the screen, layout and ScreenUtility state before and after each test, so the size
// one test sets does not reach the next.
class DemoScreenTemplateTest : public outgameuitest::UiTest {
  protected:
    // The path is joined by literal concatenation, so KORVO_SOURCE_DIR must be defined as a string
    // literal.
    static ObjectTemplate LoadDemoScreen() {
        return ObjectTemplate::LoadFile(KORVO_SOURCE_DIR
                                        "/content/assets/Assets/ProjectAssets/OutGame/UI/DemoScreen.prefab");
    }
};

TEST_F(DemoScreenTemplateTest, HoldsEveryWidgetItsControllerFindsByName) {
    // The safe area is measured from the bottom left, so a height of 2300 on a 2400-pixel screen
    // leaves 2400 - 2300 = 100 pixels outside it at the top and none at the bottom.
    SetScreen(1080, 2400, Rect(0, 0, 1080, 2300));
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterOutGameUiComponents(registry);
    GameObject* root = LoadDemoScreen().Instantiate(registry);
    Transform* screen = root->transform();

    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(root->GetComponent<KorvoCanvasScaler>(), nullptr);
    // At a width of 1080 one canvas unit is one screen pixel. No frame has run, so the factor must
    // already be set by the time Instantiate returns.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);

    // Paths start below the root, so the root's own name is not part of them. The ASSERT ends the
    // test before a missing object is dereferenced.
    Transform* safeArea = screen->Find("SafeArea");
    ASSERT_NE(safeArea, nullptr);
    auto* adjuster = safeArea->gameObject()->GetComponent<SafeAreaAdjuster>();
    ASSERT_NE(adjuster, nullptr);
    EXPECT_TRUE(adjuster->applyTop);
    EXPECT_FLOAT_EQ(adjuster->minPaddingY, 30);
    auto* fader = safeArea->gameObject()->GetComponent<CanvasGroupFader>();
    ASSERT_NE(fader, nullptr);
    // Compares pointers: the reference must lead to the group on this same instance, not to an
    // equal one elsewhere.
    EXPECT_EQ(fader->canvasGroup.Get(), safeArea->gameObject()->GetComponent<CanvasGroup>());

    Transform* emblem = screen->Find("SafeArea/Emblem");
    ASSERT_NE(emblem, nullptr);
    EXPECT_NE(emblem->gameObject()->GetComponent<Image>(), nullptr);
    // The path is added to each message, since the loop's assertions would otherwise read the same
    // for both labels.
    for (const char* path : {"SafeArea/Header/TitleText", "SafeArea/Panel/WelcomeText"}) {
        Transform* label = screen->Find(path);
        ASSERT_NE(label, nullptr) << path;
        EXPECT_NE(label->gameObject()->GetComponent<Text>(), nullptr) << path;
    }
    Transform* padding = screen->Find("BottomPadding");
    ASSERT_NE(padding, nullptr);
    EXPECT_NE(padding->gameObject()->GetComponent<SafeAreaPaddingAdjuster>(), nullptr);
    Transform* fade = screen->Find("FadePanel");
    ASSERT_NE(fade, nullptr);
    auto* panel = fade->gameObject()->GetComponent<FadePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->image.Get(), fade->gameObject()->GetComponent<Image>());
}

TEST_F(DemoScreenTemplateTest, HoldsTheKitDemoWidgetsWithTheirParts) {
    // Without a rect the safe area is the whole screen, so there are no insets here.
    SetScreen(1080, 2200);
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterOutGameUiComponents(registry);
    GameObject* root = LoadDemoScreen().Instantiate(registry);
    for (const char* path : {"SafeArea/KitDemo/TapButton", "SafeArea/KitDemo/HoldButton"}) {
        SCOPED_TRACE(path);
        Transform* object = root->transform()->Find(path);
        ASSERT_NE(object, nullptr);
        auto* button = object->gameObject()->GetComponent<KorvoButton>();
        ASSERT_NE(button, nullptr);
        // The size is asserted before indexing. The button tints the objects in this list, so both
        // its own image and its label must be there, in this order.
        ASSERT_EQ(button->partsList.size(), 2u);
        EXPECT_EQ(button->partsList[0].Get(), object->gameObject());
        EXPECT_EQ(button->partsList[1].Get(), object->Find("Label")->gameObject());
    }
    // Milliseconds between repeats while the button is held: at 100, a long press that fires at
    // 0.5 s repeats at about 0.5, 0.6 and 0.7 s, and at 0 it does not repeat. The loop above has
    // already asserted that this button exists.
    EXPECT_EQ(root->transform()
                  ->Find("SafeArea/KitDemo/HoldButton")
                  ->gameObject()
                  ->GetComponent<KorvoButton>()
                  ->longTapDelayMilliSecond,
              100);
    Transform* gaugeObject = root->transform()->Find("SafeArea/KitDemo/Gauge");
    ASSERT_NE(gaugeObject, nullptr);
    auto* gauge = gaugeObject->gameObject()->GetComponent<LoadingGauge>();
    ASSERT_NE(gauge, nullptr);
    // These paths are relative to the gauge object, not to the screen root.
    EXPECT_EQ(gauge->progressGauge.Get(),
              gaugeObject->Find("Track/Bar")->gameObject()->GetComponent<Image>());
    EXPECT_EQ(gauge->progressText.Get(),
              gaugeObject->Find("ProgressText")->gameObject()->GetComponent<Text>());
    EXPECT_EQ(gauge->initializePhaseText.Get(),
              gaugeObject->Find("PhaseText")->gameObject()->GetComponent<Text>());
    EXPECT_EQ(gauge->progressText->text(), "0.0%");  // set when it woke
}

TEST_F(DemoScreenTemplateTest, TheManagersComeWithTheTouchGuardLowered) {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    GameObject* root = ObjectTemplate::Load("Managers").Instantiate(registry);
    ASSERT_NE(root->GetComponent<TouchIntervalManager>(), nullptr);
    // In seconds: a guarded tap 0.5 s after an accepted one is refused, and one 1.1 s after it
    // goes through.
    EXPECT_FLOAT_EQ(root->GetComponent<TouchIntervalManager>()->onClickInterval, 1.0f);
    ASSERT_NE(root->GetComponent<AndroidBackKeyManager>(), nullptr);
    auto* guard = root->GetComponent<TouchGuardManager>();
    ASSERT_NE(guard, nullptr);
    auto* raycaster = root->transform()->Find("TouchGuard")->gameObject()->GetComponent<GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_EQ(guard->graphicRaycaster.Get(), raycaster);
    // The guard is raised and lowered through this raycaster's enabled flag, so it has to start
    // off or the guard would be up from the start.
    EXPECT_FALSE(raycaster->enabled());
    // Goes through the reference checked above and must take effect at once, with no frame in
    // between.
    guard->SetTouchGuardEnabled(true);
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_EQ(TouchGuardManager::Instance(), guard);
}

}  // namespace
