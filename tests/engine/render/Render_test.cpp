/*
 * Checks the way from scene objects to pixels: draw order, camera mapping, sprite renderers, text
 * and frame capture. With the null device a test sets up a camera and renderers, runs Frame and
 * compares the commands or triangles recorded for that frame, whose positions follow from 80
 * pixels per unit around (200, 400). Tests that need real pixels first swap in the offscreen
 * device and read the presented frame back, directly or through a PNG file. Sorting and the
 * camera's arithmetic are also checked without the loop. World and screen y run up while device y
 * runs down, so expected heights change sign between the two kinds of test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "LogCapture.h"
#include "RenderFixture.h"
#include "TempDirectory.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteDrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

// Layer 0 comes first with its orders -2 (items 2 and 6) and 5 (items 1 and 4), each pair in the
// order submitted. Then layer 1 gives 3 before 0, and item 5 is last in spite of its order of
// -100, because the layer outweighs the order.
TEST(SpriteDrawListTest, SortsByLayerThenOrderThenSubmission) {
    struct Item {
        int layer, order;
    };
    const std::vector<Item> submitted = {{1, 0}, {0, 5}, {0, -2}, {1, -9}, {0, 5}, {2, -100}, {0, -2}};
    // Expected draw order as submission indices.
    const std::vector<int> expected = {2, 6, 1, 4, 3, 0, 5};
    SpriteDrawList list;
    for (const Item& item : submitted) {
        SpriteDrawItem drawItem;
        drawItem.sortingLayerValue = item.layer;
        drawItem.sortingOrder = item.order;
        drawItem.position.x = static_cast<float>(list.size());  // tags the submission index
        list.Add(drawItem);
    }
    std::vector<int> order;
    for (const SpriteDrawItem* item : list.Sorted())
        order.push_back(static_cast<int>(item->position.x));
    EXPECT_EQ(order, expected);
}

// The scale is the viewport's height in pixels over twice the size: size 10 gives 800 / 20 = 40
// pixels per unit, so 10 units above the camera is 400 + 400 = 800. The last case has its viewport
// in the upper right quarter, whose centre is (300, 600). A point outside the output, such as x =
// 600, is not clamped.
TEST(CameraViewTest, WorldAndScreenPointsRoundTripForViewportsAndSizes) {
    struct Case {
        Vector3 cameraAt;
        float size;
        Rect viewport;
        Vector3 world;
        Vector3 screen;
    };
    // Output 400 x 800.
    const std::vector<Case> cases = {
        {{0, 0, -10}, 5.0f, {0, 0, 1, 1}, {0, 0, 0}, {200, 400, 10}},
        {{0, 0, -10}, 5.0f, {0, 0, 1, 1}, {5, -5, 0}, {600, 0, 10}},  // 80 px per unit
        {{3, 1, 0}, 10.0f, {0, 0, 1, 1}, {3, 11, 0}, {200, 800, 0}},
        {{0, 0, 0}, 5.0f, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0}, {300, 600, 0}},
    };
    for (const Case& c : cases) {
        CameraView view;
        view.position = c.cameraAt;
        view.orthographicSize = c.size;
        view.viewport = c.viewport;
        view.output = Vector2Int(400, 800);
        const Vector3 screen = view.WorldToScreenPoint(c.world);
        EXPECT_EQ(screen, c.screen);
        // The depth is replaced by 0 on the way back, so x and y are compared and z is not.
        const Vector3 back = view.ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
        EXPECT_FLOAT_EQ(back.x, c.world.x);
        EXPECT_FLOAT_EQ(back.y, c.world.y);
    }
}

TEST_F(RenderTest, MainCameraIsTheTaggedOneAndFollowsItsTransform) {
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Camera>();
    // With no tagged camera an untagged one serves as the main camera; it is also what main
    // returns to once the tagged object is inactive.
    EXPECT_EQ(Camera::main(), plain->GetComponent<Camera>());
    GameObject* tagged = GameObject::Create("Tagged");
    tagged->SetTag(Camera::kMainCameraTag);
    Camera* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    tagged->transform()->SetPosition(Vector3(2, 0, 0));
    // The camera has moved to the point it looks up, which therefore lands in the middle of the
    // output. Both have z = 0, so the depth is 0.
    EXPECT_EQ(main->WorldToScreenPoint(Vector3(2, 0, 0)), Vector3(200, 400, 0));
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), plain->GetComponent<Camera>());
}

TEST_F(RenderTest, SpriteRenderersDrawSortedThroughTheMainCameraWithTintAndFlip) {
    GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::green);
    // The layer is registered before a renderer names it, and it is added above the default layer,
    // so it draws later.
    SortingLayer::Add("Front");
    PixelBuffer pixels(40, 20);
    // The sprite covers 160 x 80 pixels on the output: 40 / 20 = 2 units and 20 / 20 = 1 unit at
    // 80 pixels each.
    auto sprite = Sprite::Create(null_->CreateTexture(pixels), 20.0f);  // 2 x 1 units
    struct Placement {
        const char* layer;
        int order;
        float x;
    };
    // Made in the reverse of the expected draw order, so that neither creation order nor sorting
    // order alone could pass: the front sprite has order 0, below the 3 of a default one. Each x
    // tells in the recorded frame which sprite a command belongs to.
    const std::vector<Placement> placements = {
        {"Front", 0, 1.0f}, {"Default", 3, 2.0f}, {"Default", -1, 3.0f}};
    for (const Placement& placed : placements) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition(Vector3(placed.x, 0, 0));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerName(placed.layer);
        renderer->SetSortingOrder(placed.order);
        renderer->SetColor(Color::red);
        // One sprite of the three is flipped, the one at x = 2, which is drawn second and so has
        // index 1 below.
        renderer->SetFlipX(placed.x == 2.0f);
    }
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 3u);
    EXPECT_EQ(null_->lastClearColor(), Color::green);
    // 80 px per unit, centre (200, 400): x = 3 -> left edge at 200 + (3 - 1) * 80.
    const std::vector<float> lefts = {360.0f, 280.0f, 200.0f};
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const DrawCommand& command = null_->lastFrame()[i];
        EXPECT_FLOAT_EQ(command.destination.x, lefts[i]);
        EXPECT_FLOAT_EQ(command.destination.y, 360.0f);  // top edge: y = 0.5 units up, device y down
        EXPECT_FLOAT_EQ(command.destination.width, 160.0f);
        EXPECT_EQ(command.color, Color::red);
        EXPECT_EQ(command.flipX, i == 1);
    }
}

// A turned sprite draws as two textured triangles, its corners turned about its pivot: a 2 x 1
// sprite at (1, 0) turned 90 degrees stands from (0.5, -1) to (1.5, 1).
TEST_F(RenderTest, ATurnedSpriteRendererDrawsItsCornersTurnedAboutThePivot) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    PixelBuffer pixels(40, 20);
    auto sprite = Sprite::Create(null_->CreateTexture(pixels), 20.0f);
    GameObject* object = GameObject::Create("Sprite");
    object->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    // A quarter turn takes (x, y) to (-y, x). The lower left corner (-1, -0.5) becomes (0.5, -1),
    // then (1.5, -1) at the object's position, and lands at 200 + 120 = 320 across and 400 + 80 =
    // 480 down.
    object->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(Color::red);
    Frame();
    // A turned sprite leaves no rectangle command behind, so it is not drawn twice.
    EXPECT_TRUE(null_->lastFrame().empty());
    const std::vector<GeometryVertex>& corners = null_->lastFrameTriangles();
    ASSERT_EQ(corners.size(), 6u);
    // One texture is recorded per triangle, so the six corners go with two entries, both the
    // sprite's own texture.
    EXPECT_EQ(null_->lastFrameTriangleTextures(),
              (std::vector<const Texture*>{sprite->texture.get(), sprite->texture.get()}));
    // 80 px per unit, centre (200, 400), device y down.
    struct Corner {
        Vector2 position;
        Vector2 texCoord;
    };
    // The corners run lower left, lower right, upper right, then lower left, upper right, upper
    // left, as they were before the turn. Texture coordinates count down from the top edge, so a
    // lower corner has 1 as its second value.
    const Corner expected[6] = {{{320.0f, 480.0f}, {0.0f, 1.0f}}, {{320.0f, 320.0f}, {1.0f, 1.0f}},
                                {{240.0f, 320.0f}, {1.0f, 0.0f}}, {{320.0f, 480.0f}, {0.0f, 1.0f}},
                                {{240.0f, 320.0f}, {1.0f, 0.0f}}, {{240.0f, 480.0f}, {0.0f, 0.0f}}};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].position.x, expected[i].position.x, 1e-3f);
        EXPECT_NEAR(corners[i].position.y, expected[i].position.y, 1e-3f);
        EXPECT_EQ(corners[i].texCoord, expected[i].texCoord);
        EXPECT_EQ(corners[i].color, Color::red);
    }
}

// A background layer added below "Default" draws under it whatever the orders, and the values
// stay counted from "Default".
TEST_F(RenderTest, ALayerAddedBelowDefaultDrawsUnderIt) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_EQ(SortingLayer::Add("Front"), 1);
    EXPECT_EQ(SortingLayer::AddBelow("Back", SortingLayer::kDefault), -1);
    // The second call names another neighbour, but the layer already exists, so its present value
    // comes back and nothing moves.
    EXPECT_EQ(SortingLayer::AddBelow("Back", "Front"), -1) << "an existing name keeps its place";
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName(SortingLayer::kDefault), 0);
    // An unknown neighbour throws, and the new name must not be left registered by the failed
    // call.
    EXPECT_THROW(SortingLayer::AddBelow("Under", "Nowhere"), std::invalid_argument);
    EXPECT_FALSE(SortingLayer::Exists("Under"));
    auto sprite = Sprite::Create(null_->CreateTexture(PixelBuffer(10, 10)), 10.0f);
    // The orders work against the layers: the back layer has the highest order and the front layer
    // the lowest, so sorting by order first would put the background last.
    const std::vector<std::pair<const char*, int>> placements = {
        {"Front", -5}, {"Back", 100}, {"Default", 0}};
    for (const auto& [layer, order] : placements) {
        auto* renderer = GameObject::Create(layer)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        // The names are plain character pointers, and the string view makes the comparison go by
        // their text and not by their addresses. The one blue sprite marks the background.
        renderer->SetColor(std::string_view(layer) == "Back" ? Color::blue : Color::red);
    }
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 3u);
    EXPECT_EQ(null_->lastFrame()[0].color, Color::blue) << "the background first";
}

// Equal layer and order draw in the order the renderers were enabled: one switched off and on
// again (or whose object was) comes last, the others keep their order across many toggles.
TEST_F(RenderTest, TiedSpriteRenderersDrawInTheOrderTheyWereEnabledAcrossToggles) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto sprite = Sprite::Create(null_->CreateTexture(PixelBuffer(10, 10)), 10.0f);
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < 40; ++i) {
        GameObject* object = GameObject::Create("Sprite");
        // A step of 0.01 units is 0.8 pixels, so the left edge of a recorded command tells which
        // renderer it came from.
        object->transform()->SetPosition(Vector3(static_cast<float>(i) * 0.01f, 0, 0));
        renderers.push_back(object->AddComponent<SpriteRenderer>());
        renderers.back()->SetSprite(sprite);
    }
    // All but every fourth are switched off (enough holes to be closed on the way), then 8 and 2
    // come back, 8 through its object.
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) {
        if (i % 4 == 1)
            expected.push_back(i);
        else
            renderers[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    // Renderer 8 is already switched off. Enabling it while its object is inactive does not make
    // it draw yet; it joins the order when the object comes back, still ahead of renderer 2, which
    // is enabled afterwards.
    renderers[8]->gameObject()->SetActive(false);
    renderers[8]->SetEnabled(true);
    renderers[8]->gameObject()->SetActive(true);
    renderers[2]->SetEnabled(true);
    expected.push_back(8);
    expected.push_back(2);
    Frame();
    // Ten renderers stayed on (1, 5 and so on up to 37) and two came back, which makes 12 draws.
    ASSERT_EQ(null_->lastFrame().size(), expected.size());
    const float left = null_->lastFrame()[0].destination.x;  // renderer 1, drawn first
    // Offsets are measured from renderer 1, so the sprite's own size does not matter: renderer 8
    // belongs 7 * 0.8 = 5.6 pixels to the right. The tolerance is far below the 0.8 between
    // neighbours.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(null_->lastFrame()[i].destination.x - left, static_cast<float>(expected[i] - 1) * 0.8f,
                    0.01f)
            << "draw " << i;
}

TEST_F(RenderTest, JapaneseTextRasterisesToVisiblePixelsInItsRunColours) {
    // The two runs hold four and five characters and are set side by side on one line, each in its
    // own colour.
    const std::vector<TextRun> runs = {{"コルヴォ", Color32(255, 0, 0, 255)},
                                       {"へようこそ", Color32(0, 0, 255, 255)}};
    TextRasterParams params;
    params.pixelSize = 40;
    const auto pixels = TextRasterizer::Rasterize(runs, params);
    ASSERT_TRUE(pixels.has_value());
    ASSERT_FALSE(pixels->empty());
    // At a size of 40 a full-width glyph takes about 40 pixels, and the limit of 30 each leaves
    // room for differences between fonts. Missing glyphs drawn narrow or left out would fall below
    // it.
    EXPECT_GT(pixels->width, 9 * 30);  // nine full-width glyphs
    int red = 0, blue = 0;
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x) {
            const std::uint8_t* p = pixels->pixel(x, y);
            // Requires strong alpha and a nearly pure colour, so the soft edges of the glyphs are
            // not counted for either run.
            if (p[3] > 128 && p[0] > 200 && p[2] < 50) ++red;
            if (p[3] > 128 && p[2] > 200 && p[0] < 50) ++blue;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    // The empty text gives no pixels; two lines are two line heights tall.
    EXPECT_TRUE(TextRasterizer::Rasterize({}, params)->empty());
    EXPECT_EQ(TextRasterizer::Rasterize({{"a\nb", Color32(255, 255, 255, 255)}}, params)->height,
              2 * TextRasterizer::LineHeight(params));
}

TEST_F(RenderTest, WrappedTextBreaksAfterSpacesAndBetweenJapaneseCharactersWithinItsWidth) {
    TextRasterParams params;
    params.pixelSize = 20;
    // Measures a text unwrapped, with the same font settings as the wrapped cases, so the test
    // carries no pixel widths of its own and holds for whichever font is used.
    const auto widthOf = [&](const std::string& text) {
        return TextRasterizer::Layout({{text, Color32(255, 255, 255, 255)}}, params)->width;
    };
    struct Case {
        const char* text;
        const char* wrapAt;  // the wrap width is this text's width
        std::vector<std::string> lines;
    };
    // In the fourth case four characters fit, but the full stop may not start a line, so the
    // character before it moves down too. In the fifth the opening bracket would fit at the end of
    // the first line and still goes to the next. A word wider than the line is cut where the width
    // runs out.
    const Case cases[] = {
        {"alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}},
        {"alpha beta  gamma delta", "gamma delta", {"alpha beta", "gamma delta"}},  // the spaces go
        {"あいうえおかきくけこ", "あいうえお", {"あいうえお", "かきくけこ"}},
        {"ああああ。", "ああああ", {"あああ", "あ。"}},                // no line starts with 。
        {"ああ「い", "ああ「", {"ああ", "「い"}},                      // no line ends with 「
        {"abcdefghijklmnop", "abcdef", {"abcdef", "ghijkl", "mnop"}},  // a word wider than the line
        {"one\n\ntwo", "one", {"one", "", "two"}},  // explicit breaks and an empty line stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy is changed, since widthOf reads the unwrapped settings by reference and must go
        // on measuring without a wrap width.
        TextRasterParams wrapped = params;
        wrapped.wrapWidth = widthOf(c.wrapAt);
        const auto layout = TextRasterizer::Layout({{c.text, Color32(255, 255, 255, 255)}}, wrapped);
        ASSERT_TRUE(layout.has_value());
        // An empty line counts in full, so the last case is three line heights tall.
        EXPECT_EQ(layout->height, static_cast<int>(c.lines.size()) * TextRasterizer::LineHeight(params));
        // The layout is as wide as its widest line measured alone, so spaces dropped at a break
        // must not add to it. An empty line counts as 0 without being measured.
        int widest = 0;
        for (const std::string& line : c.lines)
            widest = std::max(widest, line.empty() ? 0 : widthOf(line));
        EXPECT_EQ(layout->width, widest);
        // Layout and Rasterize must break the lines alike, or a box sized from the one would not
        // fit the pixels of the other.
        EXPECT_EQ(TextRasterizer::Rasterize({{c.text, Color32(255, 255, 255, 255)}}, wrapped)->height,
                  layout->height);
    }
    // Unwrapped, a text is one line.
    EXPECT_EQ(TextRasterizer::Layout({{"alpha beta gamma", Color32(255, 255, 255, 255)}}, params)->height,
              TextRasterizer::LineHeight(params));
}

TEST_F(RenderTest, TextTexturesAreCachedByFontSizeAndText) {
    TextRasterParams params;
    params.pixelSize = 20;
    auto first = TextRasterizer::GetTexture(*null_, {{"abc", Color32(255, 255, 255, 255)}}, params);
    auto again = TextRasterizer::GetTexture(*null_, {{"abc", Color32(255, 255, 255, 255)}}, params);
    // The text and colour stay the same and just the size changes, which has to be enough for an
    // entry of its own.
    params.pixelSize = 30;
    auto bigger = TextRasterizer::GetTexture(*null_, {{"abc", Color32(255, 255, 255, 255)}}, params);
    // Compares the pointers: the second request must return the very texture of the first, not an
    // equal one made anew.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, bigger);
    EXPECT_GT(bigger->height(), first->height());
    // Three requests leave two entries. The count is exact, so it also needs the cache to hold
    // nothing when the test starts.
    EXPECT_EQ(TextRasterizer::cacheSize(), 2);
}

TEST_F(RenderTest, CaptureWritesTheOffscreenFrameAsAReadablePngWithTheTextPixels) {
    ASSERT_NO_FATAL_FAILURE(UseOffscreen(320, 200));
    testsupport::TempDirectory folder;
    {
        // The failed capture logs a message, which is announced here as expected. The inner block
        // ends the log capture before the rest of the test runs.
        testsupport::LogCapture capture({"No frame to capture"});
        EXPECT_FALSE(RenderServer::CaptureFramePng(folder / "none.png"));  // nothing presented yet
    }
    GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black);
    // The overlay pass runs inside Frame and draws in output pixels, with no camera mapping: the
    // text keeps its own size with its upper left corner at (10, 10).
    RenderServer::AddOverlayPass([](RenderDevice& device) {
        TextRasterParams params;
        params.pixelSize = 48;
        auto texture =
            TextRasterizer::GetTexture(device, {{"ようこそ", Color32(255, 255, 255, 255)}}, params);
        // A fatal assertion in the callback leaves just the callback. The test would go on with an
        // empty frame and fail again at the count of lit pixels.
        ASSERT_TRUE(texture);
        DrawCommand command;
        command.texture = texture.get();
        command.destination =
            Rect(10, 10, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        device.Draw(command);
    });
    Frame();
    const std::string path = folder / "frame.png";
    ASSERT_TRUE(RenderServer::CaptureFramePng(path));
    // Reading the file back checks the written PNG itself, both its size and its pixels, and not
    // just the result of the capture call.
    const auto image = PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 200);
    // White text on black makes the red channel enough to tell text from background; 200 bright
    // pixels are far more than stray ones would give.
    int lit = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            if (image->pixel(x, y)[0] > 128) ++lit;
    EXPECT_GT(lit, 200);
    EXPECT_EQ(image->pixel(300, 190)[0], 0);  // outside the text: background
}

TEST_F(RenderTest, FramesNotDrawnRunThePreRenderHooksAndLeaveTheLastPresentedFrame) {
    ASSERT_NO_FATAL_FAILURE(UseOffscreen(64, 48));
    GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black);
    int preRenders = 0;
    int overlays = 0;
    // The overlay pass captures this by reference, so changing it between frames changes what the
    // next drawn frame shows.
    Color fill = Color::red;
    RenderServer::AddPreRender([&] { ++preRenders; });
    RenderServer::AddOverlayPass([&](RenderDevice& device) {
        ++overlays;
        DrawCommand command;
        command.destination = Rect(0, 0, 64, 48);
        command.color = fill;
        device.Draw(command);
    });
    Frame();
    ASSERT_EQ(overlays, 1);
    EXPECT_EQ(RenderServer::device()->ReadFrame().pixel(10, 10)[0], 255);

    // The overlay would now paint blue, so a pixel that is still red shows that the two following
    // frames neither drew nor presented anything.
    RenderServer::SetFramesDrawn(false);
    fill = Color::blue;
    Frame();
    Frame();
    // One drawn frame and two undrawn ones: the hooks run in all three, while the overlay count
    // stays at 1.
    EXPECT_EQ(preRenders, 3) << "views and layout still settle each frame";
    EXPECT_EQ(overlays, 1) << "nothing drawn";
    EXPECT_EQ(RenderServer::device()->ReadFrame().pixel(10, 10)[0], 255) << "the last presented frame";

    RenderServer::SetFramesDrawn(true);
    Frame();
    EXPECT_EQ(overlays, 2);
    // The pointer from pixel reads the buffer's own memory, so the frame is kept in a variable for
    // the two checks.
    const PixelBuffer blue = RenderServer::device()->ReadFrame();
    EXPECT_EQ(blue.pixel(10, 10)[0], 0);
    EXPECT_EQ(blue.pixel(10, 10)[2], 255);
}

}  // namespace

// Each renderer's own property block tints only it: "_Color" times the renderer's colour; a
// block read back and written again keeps what it held.
TEST_F(RenderTest, ASpriteRenderersPropertyBlockTintsOnlyThatRenderer) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto sprite = Sprite::Create(null_->CreateTexture(PixelBuffer(20, 20)), 20.0f);
    std::vector<SpriteRenderer*> renderers;
    for (float x : {-1.0f, 1.0f}) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition(Vector3(x, 0, 0));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        // Green is halved here and the block changes the other channels, so the product (0.5, 0.5,
        // 0, 0.5) differs from both factors and neither can stand in for it.
        renderer->SetColor(Color(1.0f, 0.5f, 1.0f, 1.0f));
        renderers.push_back(renderer);
    }
    MaterialPropertyBlock block;
    // The block is filled from the renderer before one value is changed, because SetPropertyBlock
    // hands over the block as a whole.
    renderers[1]->GetPropertyBlock(block);
    block.SetColor("_Color", Color(0.5f, 1.0f, 0.0f, 0.5f));
    renderers[1]->SetPropertyBlock(block);
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 2u);
    // Both renderers share layer and order, so they draw in the order they were enabled and index
    // 1 is the one with the block.
    EXPECT_EQ(null_->lastFrame()[0].color, Color(1.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(null_->lastFrame()[1].color, Color(0.5f, 0.5f, 0.0f, 0.5f));
    MaterialPropertyBlock readBack;
    renderers[1]->GetPropertyBlock(readBack);
    // The block returns the tint as it was set, not multiplied by the renderer's colour.
    EXPECT_EQ(readBack.GetColor("_Color"), Color(0.5f, 1.0f, 0.0f, 0.5f));
}

// The view box: centred on the camera, twice the orthographic size high, the aspect wide.
TEST_F(RenderTest, TheCamerasViewBoundsFollowItsSizeAspectAndPosition) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(3.0f);
    camera->transform()->SetPosition(Vector3(4, -2, -10));
    const Bounds view = camera->ViewBounds();
    // The centre takes x and y from the camera but z = 0, though the camera stands at -10, so
    // points on the sprites' plane can be tested against the box.
    EXPECT_EQ(view.center, Vector3(4, -2, 0));
    EXPECT_FLOAT_EQ(view.extents.y, 3.0f);
    EXPECT_FLOAT_EQ(view.extents.x, 3.0f * camera->aspect());
    EXPECT_GT(camera->aspect(), 0.0f);
    // The box spans -2 - 3 = -5 to -2 + 3 = 1 in height, so 0.9 is inside and 1.1 outside. Across,
    // 2.9 times the aspect stays just within the half width of 3 times the aspect.
    EXPECT_TRUE(view.Contains(Vector3(4 + 2.9f * camera->aspect(), 0.9f, 0)));
    EXPECT_FALSE(view.Contains(Vector3(4, 1.1f, 0)));
}
