// The small shared widgets: the element icon, the character icon's tint and faces, the gauge, the
// sub-window manager, the render-texture figure's controller, and the equipment icons of a slot
// (an owned piece with its actions, the empty slot's picture by type and class).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LogCapture.h"
#include "assets/AssetCrateManager.h"
#include "backend/records/CharacterRecords.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicRenderTexture.h"
#include "engine/assets/AssetSystem.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AnimationGauge.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/CharacterIcon.h"
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/SkeletonGraphicRenderTextureController.h"
#include "outgame/ui/widgets/SubWindowManager.h"

namespace {

using namespace outgameuitest;

class SmallWidgetsTest : public KitTest {};

TEST_F(SmallWidgetsTest, TheElementIconShowsOnlyItsElementAndNoneForNoneOrAll) {
    auto* icon = UiObject("Element", canvas_)->AddComponent<AttributeIcon>();
    icon->attributeIconFire = UiObject("Fire", icon->gameObject());
    icon->attributeIconWater = UiObject("Water", icon->gameObject());
    icon->attributeIconTree = UiObject("Tree", icon->gameObject());
    struct Case {
        int type;
        bool fire, water, tree;
    };
    // All cases run on one icon, so each must also switch off the element shown before. The two
    // without an element come after Tree was on: 0 has to hide it, and 99 must not bring any back.
    for (const Case c :
         {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, false, true},
          Case{0, false, false, false}, Case{99, false, false, false}}) {
        icon->SetType(c.type);
        EXPECT_EQ(icon->attributeIconFire->activeSelf(), c.fire) << c.type;
        EXPECT_EQ(icon->attributeIconWater->activeSelf(), c.water) << c.type;
        EXPECT_EQ(icon->attributeIconTree->activeSelf(), c.tree) << c.type;
    }
}

// An owned piece shows its id, its level (none for a synthesis material), its lock and selection;
// its tap and long tap hand back the piece and its row.
TEST_F(SmallWidgetsTest, AnOwnedPieceIconShowsThePieceAndHandsItToItsActions) {
    auto* icon = UiObject("Icon", canvas_)->AddComponent<EquipmentIcon>();
    icon->idText = UiObject("Id", icon->gameObject())->AddComponent<engine::Text>();
    icon->levelText = UiObject("Level", icon->gameObject())->AddComponent<engine::Text>();
    icon->lockMark = UiObject("Lock", icon->gameObject());
    icon->selectedCheckMark = UiObject("Check", icon->gameObject());
    icon->iconButton = icon->gameObject()->AddComponent<KorvoButton>();
    KorvoMasterData::MasterEquipment row;
    row.id = 10000;
    KorvoFunctionApp::EquipmentData piece;
    piece.itemInstanceId = "7";
    piece.equipmentId = 10000;
    // The status is held by a shared pointer; the change of isLocked further down is made on this
    // same object, before the icon is set up again.
    piece.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    piece.status->level = 12;
    piece.status->isLocked = true;
    std::string tapped, held;
    // The first flag is the selection: true shows the check mark here, and false hides it in the
    // second set-up.
    icon->Setup(
        piece, row, true, false,
        [&](const KorvoFunctionApp::EquipmentData& p, const KorvoMasterData::MasterEquipment& r) {
            tapped = *p.itemInstanceId + "/" + std::to_string(r.id);
        },
        nullptr);
    EXPECT_EQ(icon->idText->text(), "10000");
    EXPECT_EQ(icon->levelText->text(), "LV.12");
    EXPECT_TRUE(icon->lockMark->activeSelf());
    EXPECT_TRUE(icon->selectedCheckMark->activeSelf());
    // The icon may hold no piece, so this is checked before the piece is read.
    ASSERT_TRUE(icon->EquipmentData());
    EXPECT_EQ(icon->EquipmentData()->itemInstanceId, "7");
    icon->iconButton->CustomOnClickCallBack();
    EXPECT_EQ(tapped, "7/10000");
    // A null long-tap action leaves the button's callback empty. SetLongTapAction fills it
    // afterwards, without another set-up.
    EXPECT_FALSE(icon->iconButton->CustomOnLongTapCallBack);
    icon->SetLongTapAction([&](const KorvoFunctionApp::EquipmentData& p,
                               const KorvoMasterData::MasterEquipment&) { held = *p.itemInstanceId; });
    icon->iconButton->CustomOnLongTapCallBack();
    EXPECT_EQ(held, "7");

    // The same icon is used again, so whatever the first set-up switched on has to be switched
    // off. The level is still 12; it is hidden because the row is now a synthesis material.
    row.is_synthetic_material = 1;
    piece.status->isLocked = false;
    // Emptied so that an action left over from the first set-up would show by writing here.
    tapped.clear();
    icon->Setup(piece, row, false, false, nullptr, nullptr);
    EXPECT_FALSE(icon->levelText->gameObject()->activeSelf());
    EXPECT_FALSE(icon->lockMark->activeSelf());
    EXPECT_FALSE(icon->selectedCheckMark->activeSelf());
    // Calling an empty std::function throws, so a set-up with no tap action still has to leave
    // something callable on the button.
    icon->iconButton->CustomOnClickCallBack();
    EXPECT_TRUE(tapped.empty()) << "no tap action given";
}

// Every set-up names the picture "Equipment_L_" and the master id, in the large equipment atlas,
// which loads without error (the placeholder atlas has no such picture: the face stays).
TEST_F(SmallWidgetsTest, EachEquipmentSetupNamesThePictureOfTheMasterId) {
    // The catalogue and the manager have to exist before the first set-up, which already asks for
    // a picture of the atlas.
    engine::AssetSystem::AddBuiltInCatalogue();
    engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    testsupport::LogCapture log;
    auto* icon = UiObject("Icon", canvas_)->AddComponent<EquipmentIcon>();
    icon->countText = UiObject("Count", icon->gameObject())->AddComponent<engine::Text>();
    icon->iconImage = icon->gameObject()->AddComponent<engine::Image>();
    EXPECT_EQ(icon->EquipmentIconAtlasType(), FetchablesKeys::AtlasType::OutGameEquipmentIconsL);
    // One row serves all four set-ups and gets a new id before each, so a set-up that did not
    // renew the name would still show the previous id.
    KorvoMasterData::MasterEquipment row;
    row.id = 10003;
    icon->SetupOnlyElementAndEquipmentType(row, 2, 1);
    EXPECT_EQ(icon->PictureName(), "Equipment_L_10003");
    row.id = 10004;
    icon->Setup(row, 3, 0, 1, 1, nullptr, nullptr, AssetCrateReleaseLabel::Outgame, false);
    EXPECT_EQ(icon->PictureName(), "Equipment_L_10004");
    row.id = 10005;
    icon->SetUpWithCount(row, 2, 3, false, 0, 1, false, nullptr, nullptr, AssetCrateReleaseLabel::Outgame);
    EXPECT_EQ(icon->PictureName(), "Equipment_L_10005");
    row.id = 10006;
    // The piece is empty, with neither an id nor a status, so the picture's name can come from the
    // row alone.
    icon->Setup(KorvoFunctionApp::EquipmentData{}, row, false, false, nullptr, nullptr);
    EXPECT_EQ(icon->PictureName(), "Equipment_L_10006");
    // Gives the atlas some frames to load before the image is looked at.
    Run(5);
    EXPECT_EQ(icon->iconImage->sprite(), nullptr);
}

// A piece known by its master row takes touches while it has a tap or a long-tap action; a tap
// reaches the tap action, given alone, with an empty piece and the row; the row's level and count.
TEST_F(SmallWidgetsTest, AMasterRowIconWithATapActionTakesTheTap) {
    // The panel reaches from 100 to 300 on both axes, so the tap at (200, 200) below hits its
    // centre.
    engine::GameObject* object = Panel("Icon", engine::Rect(100, 100, 200, 200));
    auto* icon = object->AddComponent<EquipmentIcon>();
    icon->levelText = UiObject("Level", object)->AddComponent<engine::Text>();
    icon->countText = UiObject("Count", object)->AddComponent<engine::Text>();
    icon->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    icon->iconButton = object->AddComponent<KorvoButton>();
    KorvoMasterData::MasterEquipment row;
    row.id = 10002;
    std::string tapped;
    // Declared with the action's type and not as a bare lambda, since the conditional expression
    // below needs a common type for it and nullptr. An empty piece has no instance id and is
    // written as "none".
    const EquipmentIconBase::EquipmentAction onTap = [&](const KorvoFunctionApp::EquipmentData& piece,
                                                         const KorvoMasterData::MasterEquipment& master) {
        tapped = piece.itemInstanceId.value_or("none") + "/" + std::to_string(master.id);
    };
    struct Case {
        bool tap, longTap, takesTouches;
    };
    // The order matters: the third case turns touches off, and the fourth shows that a later
    // set-up turns them on again.
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "tap " << c.tap << " long tap " << c.longTap);
        // The count 3 and the level 7 come back as "x3" and "LV.7" after the loop.
        icon->SetUpWithCount(row, 3, 2, false, 0, 7, false, c.tap ? onTap : nullptr,
                             c.longTap ? Note("held") : nullptr, AssetCrateReleaseLabel::Outgame);
        EXPECT_EQ(icon->canvasGroup->blocksRaycasts(), c.takesTouches);
        // The long-tap callback has to be emptied again by a set-up without one, as in the third
        // case, which follows a case that set it.
        EXPECT_EQ(static_cast<bool>(icon->iconButton->CustomOnLongTapCallBack), c.longTap);
    }
    EXPECT_EQ(icon->levelText->text(), "LV.7");
    EXPECT_EQ(icon->countText->text(), "x3");

    icon->Setup(row, 2, 0, 0, 1, onTap, nullptr, AssetCrateReleaseLabel::Outgame, true);
    EXPECT_FALSE(icon->levelText->gameObject()->activeSelf()) << "level 0";
    // Goes through the simulated input and not straight to the callback, so the tap arrives only
    // if the canvas group lets touches in.
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 200 200\n2 up 0 200 200\n", 4));
    EXPECT_EQ(tapped, "none/10002");
}

// The first picture of the type whose class fits (99 fits all); without one the picture stays.
TEST_F(SmallWidgetsTest, TheEmptySlotIconPicksThePictureOfItsTypeAndClass) {
    auto* icon = UiObject("Empty", canvas_)->AddComponent<EmptyEquipmentIcon>();
    icon->image = icon->gameObject()->AddComponent<engine::Image>();
    icon->button = icon->gameObject()->AddComponent<KorvoButton>();
    const auto sprite = [] { return std::make_shared<engine::Sprite>(); };
    // Four separate sprites, compared by pointer, so that the test can tell which entry was
    // picked.
    const auto tankWeapon = sprite(), anyWeapon = sprite(), attackerWeapon = sprite(), armour = sprite();
    // The order of the entries decides. For type 1 and class 3 the entry with 99 stands before the
    // exact one, so anyWeapon is picked and attackerWeapon is not reached.
    icon->spriteInfos = {{1, 1, tankWeapon}, {1, 99, anyWeapon}, {1, 3, attackerWeapon}, {2, 99, armour}};
    // The cases build on each other: type 6 has no entry, so it keeps the armour of the case
    // before it, and the last case then changes the picture again.
    const struct {
        int type, classType;
        std::shared_ptr<const engine::Sprite> shown;
    } cases[] = {{1, 1, tankWeapon}, {1, 3, anyWeapon}, {2, 1, armour}, {6, 1, armour}, {1, 2, anyWeapon}};
    int taps = 0;
    for (const auto& c : cases) {
        icon->Setup(c.type, c.classType, [&] { ++taps; });
        EXPECT_EQ(icon->image->sprite(), c.shown) << c.type << "/" << c.classType;
    }
    icon->button->CustomOnClickCallBack();
    // Five set-ups and one tap give a count of 1, so each set-up replaces the earlier action
    // instead of adding to it.
    EXPECT_EQ(taps, 1);
}

// The faces come from the large-icon atlas by "character_icon_L_" and the record's character when
// a record is given; greyed out the frame, background and face take half grey.
TEST_F(SmallWidgetsTest, TheCharacterIconLoadsTheRecordsFaceAndGreysOut) {
    engine::AssetSystem::AddBuiltInCatalogue();
    engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    auto* icon = UiObject("Icon", canvas_)->AddComponent<CharacterIcon>();
    icon->characterIcon = Panel("Face", {}, icon->gameObject())->GetComponent<engine::Image>();
    icon->flame = Panel("Frame", {}, icon->gameObject())->GetComponent<engine::Image>();
    icon->backGround = Panel("Back", {}, icon->gameObject())->GetComponent<engine::Image>();
    icon->friendIconImage = Panel("Friend", {}, icon->gameObject())->GetComponent<engine::Image>();
    KorvoMasterData::MasterCharacter master;
    // The ids differ on purpose: the master row has 101001 and the record has character 1, and the
    // face is looked up by the record's.
    master.id = 101001;
    KorvoFunctionApp::CharacterData record;
    record.characterId = 1;
    testsupport::LogCapture log;
    // The last argument asks for the greyed-out look, which the loop below checks on the three
    // parts that take it.
    icon->Setup(master, &record, true);
    EXPECT_FALSE(icon->friendIconImage->gameObject()->activeSelf());
    for (engine::Image* part : {icon->characterIcon.Get(), icon->flame.Get(), icon->backGround.Get()})
        EXPECT_EQ(part->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The face is loaded over the following frames, so the sprite is looked at after a few of
    // them.
    Run(5);
    EXPECT_EQ(icon->characterIcon->sprite(), nullptr)
        << "the sample atlas has no face of character 1: unchanged";
    // Turning the grey off puts the parts back to white without another set-up.
    icon->SetColor(false);
    EXPECT_EQ(icon->flame->color(), engine::Color::white);
    // The parameter's flag is what shows the friend mark, which the set-up from a record had
    // hidden.
    icon->SetUp(CharacterIconParam(1, true), AssetCrateReleaseLabel::Outgame);
    EXPECT_TRUE(icon->friendIconImage->gameObject()->activeSelf());
    // Greys the face by hand so that ResetIcon has a colour to put back to white.
    icon->characterIcon->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    icon->ResetIcon();
    EXPECT_EQ(icon->characterIcon->sprite(), nullptr);
    EXPECT_EQ(icon->characterIcon->color(), engine::Color::white);
}

// The gauge's image's horizontal scale shows the ratio: at once, or growing to the target over two
// seconds; a cancelled or skipped growth ends without an error.
TEST_F(SmallWidgetsTest, TheGaugeGrowsItsScaleToTheTargetAndEndsQuietlyWhenCancelledOrSkipped) {
    auto* gauge = UiObject("Gauge", canvas_)->AddComponent<AnimationGauge>();
    gauge->gaugeImage = Panel("Fill", {}, gauge->gameObject())->GetComponent<engine::Image>();
    // A height scale of 2, different from the other axes, would give away a gauge that set all
    // axes to the ratio.
    gauge->gaugeImage->transform()->SetLocalScale(engine::Vector3(1, 2, 1));
    // The first value is where the growth starts and the second is its target; the set-up shows
    // the start at once.
    gauge->SetUp(AnimationGaugeParam(0.25, 0.75));
    EXPECT_FLOAT_EQ(gauge->ShownRatio(), 0.25f);
    EXPECT_EQ(gauge->gaugeImage->transform()->localScale().y, 2.0f) << "the other axes keep their scale";
    engine::Task<void> grow = gauge->ProgressAnimation({});
    Run(60);
    // Half the time of the tweens' default ease (out-quad) is three quarters of the way.
    EXPECT_NEAR(gauge->ShownRatio(), 0.625f, 0.02f) << "after one of the two seconds";
    // Together with the first 60 this makes 122 frames, two more than the two seconds need at 60
    // frames a second.
    Run(62);
    EXPECT_TRUE(grow.IsCompleted());
    EXPECT_FLOAT_EQ(gauge->ShownRatio(), 0.75f);

    gauge->SetUp(AnimationGaugeParam(0.0, 1.0));
    engine::CancellationTokenSource stop;
    engine::Task<void> cancelled = gauge->ProgressAnimation(stop.Token());
    // Half a second in, the gauge is on its way and has not reached the target when the token is
    // cancelled.
    Run(30);
    stop.Cancel();
    Run(1);
    ASSERT_TRUE(cancelled.IsCompleted());
    // Asks for the result so that an error kept by the task would come out here; a cancelled
    // growth counts as a normal end.
    cancelled.GetResult();
    // A cancelled growth stays at the ratio it had reached: it neither jumps to the target nor
    // goes on during the next 30 frames.
    const float stopped = gauge->ShownRatio();
    Run(30);
    EXPECT_EQ(gauge->ShownRatio(), stopped);
    gauge->SetUp(AnimationGaugeParam(0.0, 1.0));
    engine::Task<void> skipped = gauge->ProgressAnimation({});
    Run(10);
    // Skipping after 10 of about 120 frames also completes the task that is waiting for the
    // growth, within the next frame.
    gauge->AnimationSkip();
    Run(1);
    ASSERT_TRUE(skipped.IsCompleted());
    skipped.GetResult();
    EXPECT_FLOAT_EQ(gauge->ShownRatio(), 1.0f) << "a skip shows the target";
    // Without an animation the target, 0.3, is shown at once and the start value is passed over.
    gauge->ImmediateReflection(AnimationGaugeParam(0.1, 0.3));
    EXPECT_FLOAT_EQ(gauge->ShownRatio(), 0.3f);
}

// A window that does nothing but remember the position it was set up with. It is a component, so a
// template can contain it, and an ISubWindow, so the manager can set it up.
class PlacedWindow final : public engine::Behaviour, public ISubWindow {
  public:
    void WindowSetup(const ISubWindowParam&, engine::Vector2 at) override { position = at; }
    engine::Vector2 position;
};

TEST_F(SmallWidgetsTest, EachSubWindowIsANewCopySetUpAtItsPosition) {
    // The template names its component by this string, so the type has to be registered before a
    // copy is made.
    registry_.Register<PlacedWindow>("PlacedWindow");
    auto* manager = UiObject("SubWindows", canvas_)->AddComponent<SubWindowManager>();
    manager->subWindowParent = UiObject("Parent", canvas_)->transform();
    const engine::ObjectTemplate window = engine::ObjectTemplate::Parse(
        "Window", R"({"root": {"name": "Window", "components": [{"type": "PlacedWindow"}]}})");
    const ISubWindowParam param;
    // The manager returns the window by its interface; the cast leads back to the component, and a
    // null from it is caught by the assertion below.
    auto* first = dynamic_cast<PlacedWindow*>(manager->OpenSubWindow(window, param, engine::Vector2(10, 20)));
    auto* second =
        dynamic_cast<PlacedWindow*>(manager->OpenSubWindow(window, param, engine::Vector2(30, 40)));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->gameObject(), second->gameObject());
    EXPECT_EQ(first->position, engine::Vector2(10, 20));
    EXPECT_EQ(second->transform()->parent(), manager->subWindowParent.Get());
    // This template has no component that is an ISubWindow, so opening it has to throw and not
    // return null.
    const engine::ObjectTemplate bare =
        engine::ObjectTemplate::Parse("Bare", R"({"root": {"name": "Bare"}})");
    EXPECT_THROW(manager->OpenSubWindow(bare, param, engine::Vector2::zero), std::runtime_error);
    Run(1);
    // Two children for the two windows: after a frame, the refused template has left no copy under
    // the parent.
    EXPECT_EQ(manager->subWindowParent->childCount(), 2);
}

// The render texture is on exactly while the figure is translucent; with the silhouette on it is
// always on, through a private copy of the material holding the fill colour, whose alpha follows
// the figure's below 1 and keeps its last such value afterwards.
TEST_F(SmallWidgetsTest, TheFigureFadesAsOnePictureOnlyWhileTranslucentAndItsSilhouetteKeepsItsLastAlpha) {
    engine::GameObject* figure = UiObject("Figure", canvas_);
    // The group sits on the canvas above the figure, so the controller has to take the inherited
    // alpha into account and not just one on the figure itself.
    auto* group = canvas_->AddComponent<engine::CanvasGroup>();
    figure->AddComponent<engine::SkeletonGraphic>();
    auto* through = figure->AddComponent<engine::SkeletonGraphicRenderTexture>();
    auto material = std::make_shared<engine::Material>("Silhouette");
    // The controller makes its copy of the material when it becomes active, so the material has to
    // be assigned while the figure is still inactive.
    figure->SetActive(false);
    auto* controller = figure->AddComponent<SkeletonGraphicRenderTextureController>();
    controller->SilhouetteMaterial = material;
    figure->SetActive(true);
    // The copy exists right after activation, before a frame has run and although the silhouette
    // is off.
    ASSERT_NE(controller->SilhouetteInstance(), nullptr);
    EXPECT_EQ(controller->SilhouetteInstance()->name, "Silhouette (Inst)");
    // The controller adjusts the render texture as frames run, so each change below is followed by
    // a frame before it is checked.
    Run(1);
    EXPECT_FALSE(through->enabled());
    group->SetAlpha(0.5f);
    Run(1);
    EXPECT_TRUE(through->enabled());
    // Translucent without the silhouette: the texture is on, but the figure keeps its normal
    // material.
    EXPECT_EQ(through->displayMaterial, nullptr);

    controller->SilhouetteEnable = true;
    Run(1);
    EXPECT_EQ(through->displayMaterial, controller->SilhouetteInstance());
    // The fill is black and its alpha is the 0.5 of the canvas group.
    EXPECT_EQ(controller->SilhouetteInstance()->GetColor("_FillColor"), engine::Color(0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(controller->SilhouetteInstance()->GetFloat("_Cutoff"), 0.2f);
    // At full alpha the texture would be switched off without the silhouette, and the fill would
    // become opaque if it simply followed the group.
    group->SetAlpha(1.0f);
    Run(1);
    EXPECT_TRUE(through->enabled()) << "always on for the silhouette";
    EXPECT_EQ(controller->SilhouetteInstance()->GetColor("_FillColor"), engine::Color(0, 0, 0, 0.5f))
        << "the last alpha below 1 stays";
    // Writes straight to the private copy, so the value is there at once but lasts only until the
    // next frame puts the controller's own setting of 0.2 back.
    controller->SetSilhouetteCutOff(0.7f);
    EXPECT_FLOAT_EQ(controller->SilhouetteInstance()->GetFloat("_Cutoff"), 0.7f);
    Run(1);
    EXPECT_FLOAT_EQ(controller->SilhouetteInstance()->GetFloat("_Cutoff"), 0.2f) << "the settings again";
    // The fill colour was written to the private copy; on the shared material it would show on
    // every other user of it.
    EXPECT_FALSE(material->HasProperty("_FillColor")) << "the shared material is untouched";
}

}  // namespace
