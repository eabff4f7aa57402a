// The player's HUD pieces on the content templates: the HP gauge with its colours, fill, placement
// and name label, the direction arrow to a teammate out of view, the pickup trigger's radius, and a
// HUD scene missing a template.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PlayerFixture.h"
#include "core/errors/StandardErrors.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameColors.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "ingame/player/hud/PlayerHPGauge.h"
#include "ingame/player/hud/PlayerNameUI.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using engine::Vector2;
using engine::Vector3;

// Adds nothing to the base. It exists so that a catalogue can be put on an object without a real
// in-game manager.
class HudIngameManager : public IngameManagerBase {};

// Reports the common skill resources as loaded from the start, so no test has to load them.
struct LoadedResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// The item-range support skill (16) as a copy of the maximum-HP one (6): +5 % a level.
constexpr const char* kRangeSkillPatch = R"(
CREATE TEMP TABLE range_skill AS SELECT * FROM master_skills WHERE id = 6;
UPDATE range_skill SET id = 16, name = 'Item Range Up';
INSERT INTO master_skills SELECT * FROM range_skill;
CREATE TEMP TABLE range_effects AS SELECT * FROM master_skill_effects WHERE skill_id = 6;
UPDATE range_effects SET id = id + 1000, skill_id = 16;
INSERT INTO master_skill_effects SELECT * FROM range_effects;
)";

// The ratio 400 / 800 = 0.5 makes the camera's 10 units of height 5 units of width, so one world
// unit is 80 canvas units on both axes. The expected positions below rest on this.
constexpr int kWidth = 400;
constexpr int kHeight = 800;

// A 400 x 800 output, the main camera at the origin (10 units high, 5 wide), the two HUD canvases,
// the catalogue with the content templates of the kinds and the content palette.
class PlayerHudTest : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A fatal assertion leaves just the function it is in, so the base set-up's failure has to
        // be looked up here before going on.
        if (HasFatalFailure()) return;
        // A device without real output but with a fixed size, so that the viewport and canvas
        // numbers are the same on each machine.
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(kWidth, kHeight)));
        RegisterInGameDataAssets();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        canvases = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        // The canvases are registered under their kind because that is how they are looked up. The
        // tests find the gauge and the arrow under the MapObjectUI one.
        for (auto kind : {CanvasManager::Kind::MapObjectUI, CanvasManager::Kind::GameControll}) {
            engine::GameObject* object = engine::GameObject::Create(
                kind == CanvasManager::Kind::MapObjectUI ? "MapObjectUI" : "GameControll");
            object->AddComponent<engine::RectTransform>();
            canvases->RegisterCanvas(kind, object->AddComponent<engine::Canvas>());
        }
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<HudIngameManager>();
    }
    // The reverse of the set-up: the base takes its part down first, while the render server is
    // still installed.
    void TearDown() override {
        PlayerTest::TearDown();
        engine::RenderServer::Uninstall();
    }

    // Puts just the given kinds into the catalogue, reading each template from the source tree at
    // the address listed for its kind, then loads the palette over a few frames. A kind left out
    // stays missing, which the last test relies on. It can fail with a fatal assertion, so callers
    // check HasFatalFailure().
    void Register(std::initializer_list<Loaded> kinds) {
        for (Loaded kind : kinds)
            catalogue->RegisterActualLoadedObject(
                std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(
                    std::string(KORVO_SOURCE_DIR) + "/content/assets/" + std::string(kIngameAssetRoot) + "/" +
                    std::string(IngameManagerBase::IngameCommonResources()[kind].address))));
        engine::Task<void> colours =
            catalogue->LoadInGameColorsAsync(std::string(IngameManagerBase::InGameColorsPath));
        // The bound of 60 frames turns a load that does not finish into a failed assertion instead
        // of a hang.
        for (int i = 0; i < 60 && !colours.IsCompleted(); ++i)
            Step();
        ASSERT_TRUE(colours.IsCompleted());
        colours.GetResult();
    }

    // Players 1 and 2 with every piece (and their owned skills withSkills), their first frame run.
    void Party(bool multiQuest = false, bool withSkills = false) {
        // The templates have to be in the catalogue before the players are made, because making a
        // player without the gauge or the arrow template throws.
        ASSERT_NO_FATAL_FAILURE(
            Register({Loaded::PlayerHpGauge, Loaded::OtherPlayerDirectionArrowUI, Loaded::PlayerItemPicker}));
        ASSERT_NO_FATAL_FAILURE(LoadMaster(withSkills ? kRangeSkillPatch : ""));
        // Created ahead of the players, so that the skill manager is already there when they are
        // set up with their skills.
        if (withSkills) engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Manager();
        InstanceTwoInControl(multiQuest);
        if (HasFatalFailure()) return;
        // One frame lets the new HUD pieces start, and the forced canvas update then settles the
        // layout before a test reads positions.
        Step();
        engine::Canvas::ForceUpdateCanvases();
    }
    Player* Get(int id) { return players->GetPlayerById(id); }
    // Dereferences the palette, so it may be called only after Register has loaded it.
    const InGameColors& Colours() { return *catalogue->inGameColros(); }
    // The cast is unchecked. It is valid only for a component whose object carries a
    // RectTransform, as UI pieces do.
    static engine::RectTransform* RectOf(engine::Component* c) {
        return static_cast<engine::RectTransform*>(c->transform());
    }

    // Declared before the scope that refers to it. Members are destroyed in reverse order, so the
    // scope ends while the object still lives.
    LoadedResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    engine::Camera* camera = nullptr;
    CanvasManager* canvases = nullptr;
    HudIngameManager* catalogue = nullptr;
};

void ExpectColour(engine::Color actual, engine::Color expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

// The gauge shows HP / StartingHp in two laps. Below 100 % the fill is the share itself over the
// base colour. From 100 % on the fill is what exceeds one lap, and the base takes the normal
// colour to stand for the full first lap.
TEST_F(PlayerHudTest, TheGaugeFillsAndColoursByTheShareOfTheStartingHpWithASecondLapAboveIt) {
    Party();
    ASSERT_FALSE(HasFatalFailure());
    Player* player = Get(1);
    PlayerHPGauge* gauge = player->HpGauge.Get();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->transform()->parent(),
              canvases->GetCanvas(CanvasManager::Kind::MapObjectUI)->transform());
    const InGameColors& c = Colours();
    struct Case {
        int percent;
        float fill;
        engine::Color fillColour;
        engine::Color baseColour;
    };
    // The rows sit on the edges of the colour bands: 29 % is still in the lowest band, while
    // exactly 30 % and exactly 50 % already belong to the next one. At 100 % the second lap begins
    // empty, and 150 % gives 1.5 - 1 = 0.5.
    const Case cases[] = {{29, 0.29f, c.PlayerHpGaugeLess30Percent, c.PlayerHpGaugeBaseColor},
                          {30, 0.30f, c.PlayerHpGaugeLess50Percent, c.PlayerHpGaugeBaseColor},
                          {50, 0.50f, c.PlayerHpGaugeNormal, c.PlayerHpGaugeBaseColor},
                          {100, 0.0f, c.PlayerHpGaugeLimitOver, c.PlayerHpGaugeNormal},
                          {150, 0.5f, c.PlayerHpGaugeLimitOver, c.PlayerHpGaugeNormal}};
    // With 1000 as the starting value, percent * 10 is the HP to set: 29 % is 290 HP and a share
    // of 0.29.
    player->StartingHp = 1000;
    for (const Case& k : cases) {
        player->statuses.SetHp(k.percent * 10, PlayerStatuses::HpChangingReason::Debug);
        gauge->UpdateGauge();
        const std::string what = std::to_string(k.percent) + " %";
        EXPECT_NEAR(PlayerHPGauge::CalcDisplayHpRate(*player), k.percent / 100.0f, 1e-6f) << what;
        EXPECT_NEAR(gauge->gaugeImage->fillAmount(), k.fill, 1e-5f) << what;
        ExpectColour(gauge->gaugeImage->color(), k.fillColour, what + " fill");
        ExpectColour(gauge->gaugeBaseImage->color(), k.baseColour, what + " base");
    }
    // 5000 / 1000 would be 5. The clamp stops just short of 2, because at exactly 2 the part above
    // a whole lap would be 0 and the fullest gauge would look empty.
    player->statuses.SetHp(5000, PlayerStatuses::HpChangingReason::Debug);
    EXPECT_FLOAT_EQ(PlayerHPGauge::CalcDisplayHpRate(*player), 1.9999999f) << "clamped below two laps";
    // HP below zero must not give a negative share.
    player->statuses.SetHp(-5, PlayerStatuses::HpChangingReason::Debug);
    EXPECT_FLOAT_EQ(PlayerHPGauge::CalcDisplayHpRate(*player), 0.0f);
    EXPECT_FALSE(gauge->hpText->gameObject()->activeSelf()) << "the HP number is hidden";
}

TEST_F(PlayerHudTest, TheGaugeSitsOverThePlayerThroughViewportAndCanvas) {
    Party();
    ASSERT_FALSE(HasFatalFailure());
    Player* player = Get(1);
    PlayerHPGauge* gauge = player->HpGauge.Get();
    ASSERT_NE(gauge, nullptr);
    player->transform()->SetPosition(Vector3(1.0f, 2.0f, 0.0f));
    // The height above the player grows with the player's scale, which comes from the template, so
    // it is read here and not assumed.
    const float scaleY = player->transform()->localScale().y;
    gauge->UpdateGauge();
    // Viewport x = 1 / 5 + 0.5 = 0.7, y = (2 + 0.6 sy) / 10 + 0.5; canvas 400 x 800 from its centre.
    const Vector2 at = RectOf(gauge)->anchoredPosition();
    // x is 0.7 * 400 - 200 = 80. With a scale of 1, y would be (2.6 / 10 + 0.5) * 800 - 400 = 208.
    EXPECT_NEAR(at.x, 0.7f * kWidth - kWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(at.y, ((2.0f + 0.6f * scaleY) / 10.0f + 0.5f) * kHeight - kHeight / 2.0f, 1e-3f);
    // With the camera moved onto the player the horizontal offset vanishes and just the height
    // above the player remains, 0.6 times the scale at 80 canvas units per world unit. Moving the
    // camera without the player shows that the placement follows the view.
    camera->transform()->SetPosition(Vector3(1.0f, 2.0f, -10.0f));
    gauge->UpdateGauge();
    EXPECT_NEAR(RectOf(gauge)->anchoredPosition().x, 0.0f, 1e-3f) << "the camera on the player";
    EXPECT_NEAR(RectOf(gauge)->anchoredPosition().y, 0.6f * scaleY * 80.0f, 1e-3f);
}

TEST_F(PlayerHudTest, TheGaugeAndTheArrowGoWhenTheirPlayerGoes) {
    Party();
    ASSERT_FALSE(HasFatalFailure());
    Player* player = Get(2);
    // The references are copied out before the player is destroyed, since its own fields cannot be
    // read afterwards. An ObjectRef gives null once its object is gone.
    const engine::ObjectRef<PlayerHPGauge> gauge = player->HpGauge;
    const engine::ObjectRef<OtherPlayerDirectionArrow> arrow = player->otherPlayerDirectionArrow;
    ASSERT_NE(gauge.Get(), nullptr);
    ASSERT_NE(arrow.Get(), nullptr);
    engine::Destroy(player->gameObject());
    // The gauge and the arrow hang under a canvas and not under the player, so they do not go as
    // its children. Two frames leave time for the player to go and for its pieces to follow.
    Step();
    Step();
    EXPECT_EQ(gauge.Get(), nullptr);
    EXPECT_EQ(arrow.Get(), nullptr);
    EXPECT_NE(Get(1)->HpGauge.Get(), nullptr) << "the other player's gauge stays";
}

// Three places are tried in turn: just past the right edge, above the top edge and back in view.
// UpdateArrow is called by hand after each move, so no frame has to pass.
TEST_F(PlayerHudTest, TheArrowPointsToATeammateJustOffTheRightEdgeAndParksWhileItIsInView) {
    Party();
    ASSERT_FALSE(HasFatalFailure());
    Player* mate = Get(2);
    OtherPlayerDirectionArrow* arrow = mate->otherPlayerDirectionArrow.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->transform()->parent(),
              canvases->GetCanvas(CanvasManager::Kind::MapObjectUI)->transform());
    // Half the view is 2.5 units, so 2.6 is barely outside and 2.4 further down is barely inside.
    mate->transform()->SetPosition(Vector3(2.6f, 0.0f, 0.0f));  // the view is 5 units wide
    mate->StartingHp = 100;
    // 40 of 100 HP gives a fill of 0.4 and the colour of the band below 50 %, by the same rules as
    // the gauge.
    mate->statuses.SetHp(40, PlayerStatuses::HpChangingReason::Debug);
    arrow->UpdateArrow();
    EXPECT_FALSE(arrow->IsInScreenOtherPlayer());
    const Vector2 at = RectOf(arrow)->anchoredPosition();
    // The arrow is not placed at the screen edge. It keeps a fixed distance and only its direction
    // follows the teammate, here straight to the right.
    EXPECT_NEAR(at.x, OtherPlayerDirectionArrow::ArrowDistance, 1e-2f);
    EXPECT_NEAR(at.y, 0.0f, 1e-2f);
    // Its up (the pointer) turned to the right; the icon's world rotation upright.
    const Vector3 up = arrow->transform()->rotation() * Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.x, 1.0f, 1e-4f);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
    // The icon sits on a part that cancels the arrow's turn, so it stays readable in whatever
    // direction the pointer is turned.
    const Vector3 iconUp = arrow->antirotation->rotation() * Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(iconUp.x, 0.0f, 1e-4f);
    EXPECT_NEAR(iconUp.y, 1.0f, 1e-4f);
    EXPECT_NEAR(arrow->gaugeImage->fillAmount(), 0.4f, 1e-5f);
    ExpectColour(arrow->gaugeImage->color(), Colours().PlayerHpGaugeLess50Percent, "arrow fill");

    mate->transform()->SetPosition(Vector3(-1.0f, 6.0f, 0.0f));  // above the top edge, to the left
    arrow->UpdateArrow();
    const Vector2 above = RectOf(arrow)->anchoredPosition();
    // The length must again be ArrowDistance. For the direction the signs are enough: left is
    // negative x, up is positive y.
    EXPECT_NEAR(std::hypot(above.x, above.y), OtherPlayerDirectionArrow::ArrowDistance, 1e-2f);
    EXPECT_LT(above.x, 0.0f);
    EXPECT_GT(above.y, 0.0f);

    ASSERT_NE(arrow->tapSkillEffect.Get(), nullptr);
    EXPECT_FALSE(arrow->tapSkillEffect->isPlaying());
    arrow->PlayTapSkillEffect();
    EXPECT_TRUE(arrow->tapSkillEffect->isPlaying()) << "the tap skill's flash on the arrow";

    mate->transform()->SetPosition(Vector3(2.4f, 0.0f, 0.0f));
    arrow->UpdateArrow();
    EXPECT_TRUE(arrow->IsInScreenOtherPlayer());
    // Measured from the centre, the canvas ends at 200 and 400, so an arrow at (400, 800) lies
    // beyond its corner. Parking moves the arrow away without deactivating it.
    EXPECT_EQ(RectOf(arrow)->anchoredPosition(),
              Vector2(static_cast<float>(kWidth), static_cast<float>(kHeight)))
        << "parked out of view";
}

// In a solo quest the current player has the focused label and the partner has none. In a multi
// quest the partner gets the normal label. The arrow shows a name in multi quests only.
TEST_F(PlayerHudTest, TheNameShowsByQuestKindAndPlayer) {
    struct Case {
        bool multi;
        int playerId;
        PlayerNameUI::PlayerNameMode mode;
        bool arrowNameShown;
    };
    using Mode = PlayerNameUI::PlayerNameMode;
    const Case cases[] = {{false, 1, Mode::Focused, false},
                          {false, 2, Mode::None, false},
                          {true, 1, Mode::Focused, true},
                          {true, 2, Mode::Normal, true}};
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi" : "solo");
        if (multi) {
            // Party has already filled the catalogue and loaded the master data in the solo round,
            // so the second round only drops the players and makes them again. The Step below
            // gives the new pieces their first frame.
            players->ResetPlayers();
            InstanceTwoInControl(true);
            ASSERT_FALSE(HasFatalFailure());
            Step();
        } else {
            Party(false);
            ASSERT_FALSE(HasFatalFailure());
        }
        for (const Case& k : cases) {
            if (k.multi != multi) continue;
            Player* player = Get(k.playerId);
            PlayerHPGauge* gauge = player->HpGauge.Get();
            ASSERT_NE(gauge, nullptr);
            PlayerNameUI* names = gauge->playerNameUI.Get();
            const std::string what = "player " + std::to_string(k.playerId);
            EXPECT_EQ(names->NameMode(), k.mode) << what;
            EXPECT_EQ(gauge->playerNameBase->activeSelf(), k.mode != Mode::None) << what;
            EXPECT_EQ(names->playerName->gameObject()->activeSelf(), k.mode == Mode::Normal) << what;
            EXPECT_EQ(names->focusedPlayerName->gameObject()->activeSelf(), k.mode == Mode::Focused) << what;
            if (k.mode != Mode::None) {
                // Also checked in Normal mode, where this label is inactive: its text is set even
                // while it is hidden.
                EXPECT_EQ(names->focusedPlayerName->text(), player->PlayerName) << what;
            }
            OtherPlayerDirectionArrow* arrow = player->otherPlayerDirectionArrow.Get();
            ASSERT_NE(arrow, nullptr);
            EXPECT_EQ(arrow->playerNameText->gameObject()->activeSelf(), k.arrowNameShown) << what;
        }
    }
}

// The radius is the item range rate * 1.3 * the child scale, so a rate and a scale of 1 would give
// 1.3. It is a stored value that has to be refreshed when the rate changes, and the collider has
// to carry the same number.
TEST_F(PlayerHudTest, ThePickerRadiusFollowsTheItemRangeRate) {
    Party(false, true);
    ASSERT_FALSE(HasFatalFailure());
    Player* player = Get(1);
    PlayerItemPicker* picker = player->playerItemPicker.Get();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->transform()->parent(), player->transform());
    EXPECT_EQ(picker->GetPlayerId(), 1);
    const float child = player->GetChildAdjustScale();
    EXPECT_EQ(picker->transform()->localPosition(), player->GetCenterOffset() * child);
    const float before = player->CalcSkillItemRangeRate();
    EXPECT_FLOAT_EQ(picker->radius, before * 1.3f * child);
    EXPECT_FLOAT_EQ(picker->myCollider->radius(), picker->radius);
    ASSERT_NE(player->playerSkills, nullptr);
    // Setting the level on the skills directly goes past the player, so the rate rises while the
    // picker keeps its old radius until UpdateItemPickerRadius.
    player->playerSkills->SetSupportSkillLevel(SkillDefs::Kind::SupportSkillItemPickupRangeUp, 3);
    const float after = player->CalcSkillItemRangeRate();
    // Guards the checks below: with an unchanged rate they would pass without showing anything.
    ASSERT_NE(after, before) << "the sample rows raise the range";
    EXPECT_FLOAT_EQ(picker->radius, before * 1.3f * child) << "until the update";
    player->UpdateItemPickerRadius();
    EXPECT_FLOAT_EQ(picker->radius, after * 1.3f * child);
    EXPECT_FLOAT_EQ(picker->myCollider->radius(), after * 1.3f * child);
    // A level taken through the player follows at once.
    player->SkillLevelUp(SkillDefs::Kind::SupportSkillItemPickupRangeUp);
    const float taken = player->CalcSkillItemRangeRate();
    ASSERT_NE(taken, after);
    EXPECT_FLOAT_EQ(picker->radius, taken * 1.3f * child);
}

// Each round leaves one of the two templates out and expects the error to name the address of that
// one, with no half-made party left behind.
TEST_F(PlayerHudTest, AHudSceneWithoutTheGaugeOrTheArrowTemplateFailsNamingItsAddress) {
    const struct {
        Loaded present;
        const char* missing;
    } cases[] = {
        {Loaded::OtherPlayerDirectionArrowUI, "Assets/ProjectAssets/InGame/Common/UI/PlayerHpGauge.prefab"},
        {Loaded::PlayerHpGauge, "Assets/ProjectAssets/InGame/Common/UI/OtherPlayerDirectionArrowUI.prefab"}};
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    for (const auto& c : cases) {
        catalogue->gameObject()->SetActive(true);
        // A catalogue keeps what was registered in it, so each round needs a new one. The frame in
        // between lets the old one go before its successor is created.
        engine::Destroy(catalogue->gameObject());
        Step();
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<HudIngameManager>();
        Register({c.present});
        ASSERT_FALSE(HasFatalFailure());
        std::vector<InitialPlayerParamNetworkObject> decks = {playertest::Slot(1, 1, 10000)};
        try {
            ASSERT_NO_FATAL_FAILURE(Instance(decks));
            ADD_FAILURE() << "no error for " << c.missing;
        } catch (const KeyNotFoundException& error) {
            // Only the address is searched for, so the rest of the message may change freely.
            EXPECT_NE(std::string(error.what()).find(c.missing), std::string::npos) << error.what();
        }
        EXPECT_TRUE(players->Players().empty()) << "no player is made";
    }
}

}  // namespace
