/*
 * Checks the components that fit the UI to the screen: canvas scale, safe-area insets and strips,
 * element scale, camera viewport and content scale. The table tests set a simulated screen, safe
 * area or rect size, build the object, let its component compute on activation or at a layout
 * pass, and compare the result with hand-worked numbers. Other tests overwrite a result by hand to
 * show when a component writes again and when it leaves the value alone. Screen settings are
 * shared by the whole process, so the order of setting the screen first and activating the
 * component second matters.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "outgame/ui/UiFixture.h"
#include "outgame/ui/layout/KorvoCanvasScaler.h"
#include "outgame/ui/layout/RectTransformScaler.h"
#include "outgame/ui/layout/SafeAreaAdjuster.h"
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"
#include "outgame/ui/layout/ScreenRatioAdjuster.h"
#include "outgame/ui/layout/ScreenRatioKeeper.h"

using namespace engine;

namespace {

class LayoutTest : public outgameuitest::UiTest {};

struct ScalerCase {
    int width, height;
    Rect safe;
    float expected;
};

TEST_F(LayoutTest, TheCanvasScalerKeepsTheReferenceLayoutInsideTheSafeArea) {
    // The expected factor is the smaller of width / (1080 + side bands) and height / (2200 + top
    // and bottom bands). In the first case the bands add up to 2400 - 2300 = 100, giving 2400 /
    // 2300 against 1080 / 1080, so the width decides. In the fourth they are 1080 - 1000 = 80 at
    // the sides, giving 1080 / 1160.
    const ScalerCase cases[] = {
        {1080, 2400, Rect(0, 50, 1080, 2300), 1.0f},        // min(1080/1080, 2400/2300)
        {1440, 3200, Rect(0, 0, 1440, 3200), 4.0f / 3.0f},  // min(1440/1080, 3200/2200)
        {540, 1100, Rect(0, 0, 540, 1100), 0.5f},
        {1080, 2200, Rect(40, 0, 1000, 2200), 1080.0f / 1160.0f},  // side bands narrow it
        {2160, 2200, Rect(0, 0, 2160, 2200), 1.0f},                // a wide screen: the height limits
    };
    for (const ScalerCase& c : cases) {
        SetScreen(c.width, c.height, c.safe);
        GameObject* root = UiObject("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<KorvoCanvasScaler>();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f);
        EXPECT_EQ(scaler->referenceResolution(), Vector2(1080, 2200));
        // The canvas is destroyed and a frame run before the next case, so that only one scaler
        // reacts to the next screen.
        Object::Destroy(root);
        Frame();
    }
}

TEST_F(LayoutTest, TheCanvasScalerWritesOnlyChangedValuesAndFollowsTheScreenEachDrawnFrame) {
    SetScreen(1440, 3200);
    GameObject* root = UiObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<KorvoCanvasScaler>();
    EXPECT_NEAR(canvas->scaleFactor(), 4.0f / 3.0f, 1e-5f);
    canvas->SetScaleFactor(5.0f);  // not the scaler's write: the same result is not written again
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 5.0f);
    // A new screen changes the computed factor from 4/3 to 0.5, so the scaler writes again and
    // replaces the 5 set by hand.
    SetScreen(540, 1100);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // Deactivating puts the canvas back to factor 1 and 100 pixels per unit, whatever was written
    // before.
    root->SetActive(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f);
}

TEST_F(LayoutTest, AWorldCanvasGetsFactorOneAndTheScalersPixelsPerUnit) {
    SetScreen(1440, 3200);
    GameObject* root = UiObject("World");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetScaleFactor(3.0f);
    // The object is inactive while the scaler is added and set up, so its first computation
    // already sees 50 pixels per unit.
    root->SetActive(false);
    auto* scaler = root->AddComponent<KorvoCanvasScaler>();
    scaler->SetReferencePixelsPerUnit(50.0f);
    root->SetActive(true);
    // 1 equals the last value written (the initial one), so the factor is not written again.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 50.0f);
    // A nested canvas is not a root canvas: its scaler leaves it alone.
    GameObject* child = UiObject("Nested", root);
    auto* nested = child->AddComponent<Canvas>();
    nested->SetScaleFactor(7.0f);
    child->AddComponent<KorvoCanvasScaler>()->SetReferencePixelsPerUnit(20.0f);
    Canvas::ForceUpdateCanvases();
    // The nested scaler asked for 20, and the canvas still has 100.
    EXPECT_FLOAT_EQ(nested->referencePixelsPerUnit(), 100.0f);
}

// One screen set-up with the offsets it must give. The offsets are in canvas units, so bands in
// pixels are divided by scaleFactor; offsetMax is negative where the panel is pulled in from the
// right or the top.
struct InsetCase {
    const char* what;
    Rect safe;  // on a 1080 x 2400 screen
    float scaleFactor;
    int topLeftRadius, bottomLeftRadius;
    bool applyTop, applyBottom;
    float minPaddingY;
    Vector2 offsetMin, offsetMax;
};

TEST_F(LayoutTest, TheSafeAreaInsetFollowsTheBandsCornersAndMinimum) {
    // Each end takes the largest of band / k, the corner's share and the minimum. A top band of
    // 2400 - 2300 = 100 px at k 2 gives 50, which beats 30 but loses to 80. An end that is not
    // applied stays at 0 and ignores the minimum too. The side bands have no switch: 20 px on each
    // side give 10 and -10. At k 2 a corner counts a quarter of its radius, so 200 gives 50 and
    // 120 gives 30.
    const InsetCase cases[] = {
        {"100-pixel top band, k 2, min 30",
         Rect(0, 0, 1080, 2300),
         2,
         0,
         0,
         true,
         false,
         30,
         {0, 0},
         {0, -50}},
        {"same with min 80", Rect(0, 0, 1080, 2300), 2, 0, 0, true, false, 80, {0, 0}, {0, -80}},
        {"top not applied", Rect(0, 0, 1080, 2300), 2, 0, 0, false, false, 80, {0, 0}, {0, 0}},
        {"bottom band and side bands", Rect(20, 60, 1040, 2340), 2, 0, 0, true, true, 0, {10, 30}, {-10, 0}},
        {"rounded corners win", Rect(0, 0, 1080, 2400), 2, 200, 120, true, true, 10, {0, 30}, {0, -50}},
        {"minimum at both ends", Rect(0, 0, 1080, 2400), 1, 0, 0, true, true, 24, {0, 24}, {0, -24}},
    };
    for (const InsetCase& c : cases) {
        // The reset comes before the case's screen and radii are set, so that nothing computed for
        // the previous case carries over.
        ScreenUtility::ResetForTests();
        SetScreen(1080, 2400, c.safe);
        Screen::SetRoundedCornerRadius(Screen::Corner::TopLeft, c.topLeftRadius);
        Screen::SetRoundedCornerRadius(Screen::Corner::BottomLeft, c.bottomLeftRadius);
        GameObject* root = UiObject("Canvas");
        root->AddComponent<Canvas>()->SetScaleFactor(c.scaleFactor);
        GameObject* panel = UiObject("Panel", root);
        // The panel stays inactive until its fields are set, because activation is what applies
        // the inset here: no other call follows before the checks.
        panel->SetActive(false);
        auto* adjuster = panel->AddComponent<SafeAreaAdjuster>();
        adjuster->applyTop = c.applyTop;
        adjuster->applyBottom = c.applyBottom;
        adjuster->minPaddingY = c.minPaddingY;
        panel->SetActive(true);
        RectTransform* rect = RectOf(panel);
        EXPECT_EQ(rect->anchorMin(), Vector2(0, 0)) << c.what;
        EXPECT_EQ(rect->anchorMax(), Vector2(1, 1)) << c.what;
        EXPECT_NEAR(rect->offsetMin().x, c.offsetMin.x, 1e-4f) << c.what;
        EXPECT_NEAR(rect->offsetMin().y, c.offsetMin.y, 1e-4f) << c.what;
        EXPECT_NEAR(rect->offsetMax().x, c.offsetMax.x, 1e-4f) << c.what;
        EXPECT_NEAR(rect->offsetMax().y, c.offsetMax.y, 1e-4f) << c.what;
        Object::Destroy(root);
        Frame();
    }
}

TEST_F(LayoutTest, TheSafeAreaInsetFollowsAScreenChangeAtTheNextLayoutPassOrResize) {
    SetScreen(1080, 2400);
    GameObject* root = UiObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* panel = UiObject("Panel", root);
    auto* adjuster = panel->AddComponent<SafeAreaAdjuster>();
    adjuster->applyTop = true;
    // The adjuster was added to an active panel, before applyTop was set, so the inset is asked
    // for again here.
    adjuster->Resize();
    EXPECT_FLOAT_EQ(RectOf(panel)->offsetMax().y, 0);
    SetScreen(1080, 2400, Rect(0, 0, 1080, 2280));
    // The new safe area leaves a band of 2400 - 2280 = 120 px, which at factor 1 is 120 units.
    adjuster->SetLayoutVertical();
    EXPECT_FLOAT_EQ(RectOf(panel)->offsetMax().y, -120);
    // Without a canvas above it nothing happens.
    GameObject* loose = UiObject("Loose");
    loose->AddComponent<SafeAreaAdjuster>()->applyTop = true;
    // The anchors are still at the centre; an adjuster that had run would have stretched them from
    // 0 to 1.
    EXPECT_EQ(RectOf(loose)->anchorMin(), Vector2(0.5f, 0.5f));
}

// One strip set-up with the height it must get, in canvas units.
struct StripCase {
    const char* what;
    SafeAreaPaddingAdjuster::AnchorType anchor;
    Rect safe;  // on a 1080 x 2400 screen, k = 2
    int topLeftRadius, bottomLeftRadius;
    float minHeight;
    float height;
};

TEST_F(LayoutTest, ThePaddingStripIsAsTallAsTheBandTheCornerOrTheMinimum) {
    using AT = SafeAreaPaddingAdjuster::AnchorType;
    // The height is the largest of band / 2, a quarter of the corner radius and minHeight. In the
    // last case the band gives 100 / 2 = 50 and the corner 320 / 4 = 80, so the corner wins. Only
    // the strip's own end counts.
    const StripCase cases[] = {
        {"bottom without inset or corners", AT::Bottom, Rect(0, 0, 1080, 2400), 0, 0, 40, 40},
        {"bottom band", AT::Bottom, Rect(0, 100, 1080, 2300), 0, 0, 40, 50},
        {"bottom corner", AT::Bottom, Rect(0, 0, 1080, 2400), 0, 400, 40, 100},
        {"top band", AT::Top, Rect(0, 0, 1080, 2200), 0, 0, 10, 100},
        {"top corner", AT::Top, Rect(0, 0, 1080, 2300), 320, 0, 0, 80},
    };
    for (const StripCase& c : cases) {
        ScreenUtility::ResetForTests();
        SetScreen(1080, 2400, c.safe);
        Screen::SetRoundedCornerRadius(Screen::Corner::TopLeft, c.topLeftRadius);
        Screen::SetRoundedCornerRadius(Screen::Corner::BottomLeft, c.bottomLeftRadius);
        GameObject* root = UiObject("Canvas");
        root->AddComponent<Canvas>()->SetScaleFactor(2);
        GameObject* strip = UiObject("Strip", root);
        strip->SetActive(false);
        auto* adjuster = strip->AddComponent<SafeAreaPaddingAdjuster>();
        adjuster->anchorType = c.anchor;
        adjuster->minHeight = c.minHeight;
        strip->SetActive(true);
        RectTransform* rect = RectOf(strip);
        // Anchors and pivot share the strip's edge, so its height grows inwards from that edge. A
        // sizeDelta.x of 0 between anchors 0 and 1 means the full width of the parent.
        const bool top = c.anchor == AT::Top;
        EXPECT_EQ(rect->anchorMin(), Vector2(0, top ? 1.0f : 0.0f)) << c.what;
        EXPECT_EQ(rect->anchorMax(), Vector2(1, top ? 1.0f : 0.0f)) << c.what;
        EXPECT_EQ(rect->pivot(), Vector2(0.5f, top ? 1.0f : 0.0f)) << c.what;
        EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0)) << c.what;
        EXPECT_NEAR(rect->sizeDelta().y, c.height, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, 0) << c.what;
        Object::Destroy(root);
        Frame();
    }
}

TEST_F(LayoutTest, TheElementScalerFitsTheReferenceIntoItsRect) {
    struct Case {
        Vector2 size, reference;
        float scale;
    };
    // The scale is the smaller of the two ratios, so the reference fits both ways: 50 / 100 = 0.5
    // against 400 / 200 = 2 gives 0.5. It goes to x and y, while z stays 1.
    const Case cases[] = {
        {{200, 100}, {100, 100}, 1}, {{300, 600}, {100, 100}, 3}, {{50, 400}, {100, 200}, 0.5f}};
    for (const Case& c : cases) {
        GameObject* object = UiObject("Scaled");
        RectOf(object)->SetSizeDelta(c.size);
        object->SetActive(false);
        auto* scaler = object->AddComponent<RectTransformScaler>();
        scaler->referenceWidth = c.reference.x;
        scaler->referenceHeight = c.reference.y;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(object->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(object->transform()->localScale().y, c.scale);
        EXPECT_FLOAT_EQ(object->transform()->localScale().z, 1);
    }
    // A rect size change is followed at the next layout pass.
    GameObject* object = UiObject("Resized");
    auto* scaler = object->AddComponent<RectTransformScaler>();
    scaler->referenceWidth = 100;
    scaler->referenceHeight = 100;
    RectOf(object)->SetSizeDelta(Vector2(400, 400));
    LayoutRebuilder::Flush();
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 4);
    // No rect transform, or a zero reference: the scale stays.
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<RectTransformScaler>();
    EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 1);
}

TEST_F(LayoutTest, TheAspectKeeperLetterboxesTheCamera) {
    struct Case {
        float target, screen;
        Rect viewport;
    };
    // When the screen is narrower than the target, the height is screen / target = 0.4615 / 0.5625
    // = 0.8205 and the rest is halved into two bars of 0.0897. When it is wider, the same is done
    // to the width with target / screen.
    const Case cases[] = {
        {9.0f / 16.0f, 9.0f / 19.5f, Rect(0, 0.0897436f, 1, 0.820513f)},  // bars above and below
        {9.0f / 16.0f, 16.0f / 9.0f, Rect(0.341797f, 0, 0.316406f, 1)},   // bars left and right
        {9.0f / 16.0f, 9.0f / 16.0f, Rect(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        Rect v = AspectKeeper::ViewportFor(c.target, c.screen);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(v.width, c.viewport.width, 1e-5f);
        EXPECT_NEAR(v.height, c.viewport.height, 1e-5f);
    }
    // 900 / 1950 is the same ratio as 9 / 19.5, so the component must give the first case's
    // viewport.
    SetScreen(900, 1950);
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* keeper = cameraObject->AddComponent<AspectKeeper>();
    keeper->targetCamera = camera;
    keeper->aspectVec = Vector2(9, 16);
    Frame();
    EXPECT_NEAR(camera->rect().y, 0.0897436f, 1e-5f);
    EXPECT_NEAR(camera->rect().height, 0.820513f, 1e-5f);
}

TEST_F(LayoutTest, TheAspectAdjusterScalesToTheSafeAreaAndRecomputesOnlyOnAChange) {
    SetScreen(2160, 4800);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>();
    GameObject* root = UiObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    GameObject* content = UiObject("Content", root);
    auto* adjuster = content->AddComponent<AspectAdjuster>();
    adjuster->canvas = canvas;
    Frame();
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, 2.0f);  // width matched: 2160 / 1080
    // The size is the screen divided by the scale, 2160 / 2 by 4800 / 2, so the scaled content
    // covers the whole screen.
    EXPECT_EQ(RectOf(content)->sizeDelta(), Vector2(1080, 2400));
    // A scale that the adjuster would not compute serves as a marker: it survives as long as
    // nothing is recomputed.
    RectOf(content)->SetLocalScale(Vector3(7, 7, 7));
    Frame();  // same inputs: nothing recomputed
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, 7.0f);
    // Matching the height gives 1, while the width would still give 2160 / 1080 = 2, so the result
    // shows which side was used.
    adjuster->matchWidthOrHeight = 1;
    SetScreen(2160, 2400);
    Frame();
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, 1.0f);  // height matched: 2400 / 2400
}

}  // namespace
