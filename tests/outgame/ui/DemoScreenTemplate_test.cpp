#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"
#include "outgame/ui/layout/SafeAreaAdjuster.h"
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"

using namespace engine;

namespace {

class DemoScreenTemplateTest : public outgameuitest::UiTest {};

TEST_F(DemoScreenTemplateTest, HoldsEveryWidgetItsControllerFindsByName) {
    SetScreen(1080, 2400, Rect(0, 0, 1080, 2300));
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterOutGameUiComponents(registry);
    GameObject* root =
        ObjectTemplate::LoadFile(KORVO_SOURCE_DIR
                                 "/content/assets/Assets/ProjectAssets/OutGame/UI/DemoScreen.prefab")
            .Instantiate(registry);
    Transform* screen = root->transform();

    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(root->GetComponent<KorvoCanvasScaler>(), nullptr);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);

    Transform* safeArea = screen->Find("SafeArea");
    ASSERT_NE(safeArea, nullptr);
    auto* adjuster = safeArea->gameObject()->GetComponent<SafeAreaAdjuster>();
    ASSERT_NE(adjuster, nullptr);
    EXPECT_TRUE(adjuster->applyTop);
    EXPECT_FLOAT_EQ(adjuster->minPaddingY, 30);
    auto* fader = safeArea->gameObject()->GetComponent<CanvasGroupFader>();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->canvasGroup.Get(), safeArea->gameObject()->GetComponent<CanvasGroup>());

    Transform* emblem = screen->Find("SafeArea/Emblem");
    ASSERT_NE(emblem, nullptr);
    EXPECT_NE(emblem->gameObject()->GetComponent<Image>(), nullptr);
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

}  // namespace
