/*
 * Checks the floating heal number from its value to its end: splitting the value into digits,
 * placing pooled digit objects, rising, and handing the digits back. The fixture prepares the
 * pool, the healing sprites, the canvas and one player, and the tests then create effects through
 * one helper and advance them frame by frame. An effect ends either when its rise is over or when
 * its player is gone. In both cases its digits return to the pool, unless the in-game manager that
 * holds the pool has gone first.
 */
#include "ingame/catalogue/effects/EffectHeal.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/support/CatalogueFixture.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameFixture.h"
#include "ingame/core/support/FakeInGamePlayer.h"

using namespace engine;

namespace cataloguetest {
namespace {

// The fake player and the effects share this id. It ties an effect to its player, so removing that
// player ends the effect.
constexpr int kPlayerId = 3;

// A battle with its digit pool (digits carry a sprite renderer), the heal sprite row, a camera,
// the GameControll canvas and one player.
class EffectHealTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ingametest::CreateGameController();
        // The base SetUp has to come first because it creates the manager and the crate used here.
        // The templates, the digit's among them, are filed before the pool set is created.
        LoadTemplates(BattleKinds());
        manager_->CreatePoolSet(32);

        // The row is indexed by digit value, and every digit gets its own Sprite object, so
        // comparing pointers later tells which digit is shown.
        auto* sheet = GameObject::Create("DamageNumberSprites")->AddComponent<DamageNumberSprites>();
        for (int digit = 0; digit < 10; ++digit)
            sheet->rows[static_cast<int>(DamageNumberSprites::DamageNumberType::Healing)].push_back(
                std::make_shared<Sprite>());
        manager_->SetDamageNumberSprites(sheet);
        sheet_ = sheet;

        GameObject::Create("Main Camera")->AddComponent<Camera>();
        GameObject* canvasObject = GameObject::Create("GameControll");
        canvasObject->AddComponent<RectTransform>();
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        canvases_ = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        canvases_->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);
        players_ = GameObject::Create("PlayerManager")->AddComponent<ingametest::FakePlayerManager>();
        player_ = players_->AddPlayer(kPlayerId);
    }

    // An effect under the canvas, set up as the player does.
    EffectHeal* Heal(int value) {
        GameObject* object = GameObject::Create("EffectHeal");
        // Gives the object a RectTransform before it is parented and set up; the tests cast its
        // transform to that type to read anchoredPosition.
        object->AddComponent<RectTransform>();
        object->transform()->SetParent(canvases_->GetCanvas(CanvasManager::Kind::GameControll)->transform());
        EffectHeal* heal = object->AddComponent<EffectHeal>();
        heal->Setup(kPlayerId, value);
        return heal;
    }
    // Counts the digits lying inactive in the pool. Digits on display are not included, so the
    // number goes up when an effect gives them back.
    int IdleDigits() { return manager_->Pool()->loadedObjectPools().CountInactive(Kind::DamageNumberSprite); }

    DamageNumberSprites* sheet_ = nullptr;
    CanvasManager* canvases_ = nullptr;
    ingametest::FakePlayerManager* players_ = nullptr;
    ingametest::FakeInGamePlayer* player_ = nullptr;
};

// The digits run from the most significant to the least. 99999999 and 100000000 mark the spot
// where float arithmetic would fail: as a float, 99999999 rounds to 100000000 and would yield nine
// digits instead of eight.
TEST(EffectHealDigits, AreTheDecimalDigitsCountedOnIntegersWithZeroForValuesBelowOne) {
    const std::vector<std::pair<int, std::vector<int>>> cases = {{1234, {1, 2, 3, 4}},
                                                                 {7, {7}},
                                                                 {10, {1, 0}},
                                                                 {0, {0}},
                                                                 {-5, {0}},
                                                                 {99999999, {9, 9, 9, 9, 9, 9, 9, 9}},
                                                                 {100000000, {1, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& [value, digits] : cases)
        EXPECT_EQ(EffectHeal::CalcIndexArray(value), digits) << value;
}

TEST_F(EffectHealTest, ShowsEachDigitCentredWithTheHealSpritesAtTheirPlaces) {
    struct Case {
        int value;
        std::vector<int> digits;
        std::vector<float> xs;
    };
    // The digits stand 0.26 apart around the centre: x = (i - (n - 1) / 2) * 0.26. For 1234 the
    // first is at -1.5 * 0.26 = -0.39 and the last at 0.39, and a single digit is at 0. An empty
    // xs skips the position check.
    const std::vector<Case> cases = {{1234, {1, 2, 3, 4}, {-0.39f, -0.13f, 0.13f, 0.39f}},
                                     {7, {7}, {0.0f}},
                                     {0, {0}, {0.0f}},
                                     {-20, {0}, {0.0f}},
                                     {99999999, {9, 9, 9, 9, 9, 9, 9, 9}, {}}};
    const auto& row = sheet_->rows[static_cast<int>(DamageNumberSprites::DamageNumberType::Healing)];
    for (const Case& c : cases) {
        EffectHeal* heal = Heal(c.value);
        // The digits are read after a frame has run, not straight after Setup.
        Frame();
        ASSERT_EQ(heal->numberImages.size(), c.digits.size()) << c.value;
        for (std::size_t i = 0; i < c.digits.size(); ++i) {
            GameObject* digit = heal->numberImages[i].Get();
            ASSERT_NE(digit, nullptr);
            EXPECT_EQ(digit->transform()->parent(), heal->transform());
            if (!c.xs.empty()) {
                EXPECT_NEAR(digit->transform()->localPosition().x, c.xs[i], 1e-6f) << c.value;
            }
            EXPECT_EQ(digit->transform()->localScale(), Vector3(0.3f, 0.3f, 0.0f));
            const SpriteRenderer* renderer = digit->GetComponent<SpriteRenderer>();
            EXPECT_EQ(renderer->sprite(), row[c.digits[i]]) << c.value;
            EXPECT_EQ(renderer->sortingOrder(), 2);
            EXPECT_EQ(renderer->color(), Color(1, 1, 1, 1));
        }
        // Destruction is deferred, so a frame has to pass before the next case starts without this
        // effect.
        Destroy(heal->gameObject());
        Frame();
    }
}

TEST_F(EffectHealTest, RisesOneUnitOverAHundredFrameUnitsThenGivesItsDigitsBack) {
    EffectHeal* heal = Heal(1234);
    // The reference turns false once the object is destroyed, whereas the raw heal pointer must
    // not be used after that.
    ObjectRef<GameObject> effect = heal->gameObject();
    Frame();
    // offsetY starts at 2 and grows by 0.01 per frame unit: 2.01 after one frame and 2.51 after
    // 51. The rise of one unit therefore takes 100.
    EXPECT_NEAR(heal->offsetY, 2.01f, 1e-4f);
    const float firstY = static_cast<RectTransform*>(heal->transform())->anchoredPosition().y;
    Frames(50);
    EXPECT_NEAR(heal->offsetY, 2.51f, 1e-3f);
    EXPECT_GE(static_cast<RectTransform*>(heal->transform())->anchoredPosition().y, firstY);
    // All four digits are on display and none is idle, so the 4 counted at the end are the ones
    // this effect returned.
    EXPECT_EQ(IdleDigits(), 0);
    // This makes 111 frames in all, past the 100 of the rise, with room for small differences in
    // frame time.
    Frames(60);
    EXPECT_FALSE(effect);
    EXPECT_EQ(IdleDigits(), 4);
}

TEST_F(EffectHealTest, EndsInTheFrameItsPlayerIsGoneAndGivesItsDigitsBack) {
    EffectHeal* heal = Heal(1234);
    ObjectRef<GameObject> effect = heal->gameObject();
    // Three frames are far short of the full rise, so the end seen below can come only from the
    // missing player.
    Frames(3);
    Destroy(player_->gameObject());
    Frame();  // the player goes at the end of this frame
    ASSERT_TRUE(effect);
    // During the previous frame the player still existed, so the effect lived on. This is the
    // first frame in which it finds no player.
    Frame();
    EXPECT_FALSE(effect);
    EXPECT_EQ(IdleDigits(), 4);
}

TEST_F(EffectHealTest, KeepsItsDigitsWhenTheInGameManagerIsAlreadyGone) {
    EffectHeal* heal = Heal(56);
    ObjectRef<GameObject> effect = heal->gameObject();
    Frame();
    // The references are copied out because numberImages goes away with the effect.
    std::vector<ObjectRef<GameObject>> digits(heal->numberImages.begin(), heal->numberImages.end());
    Destroy(manager_->gameObject());
    Destroy(player_->gameObject());
    // Manager and player go at the end of the first frame, and the effect ends in the second. With
    // no pool to return to, the digits stay its children and are destroyed along with it.
    Frames(2);
    EXPECT_FALSE(effect);
    for (const ObjectRef<GameObject>& digit : digits)
        EXPECT_FALSE(digit);  // gone with the effect, not back in a pool
}

}  // namespace
}  // namespace cataloguetest
