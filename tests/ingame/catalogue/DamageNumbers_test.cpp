/*
 * Checks the damage numbers from their digit arithmetic up to their whole life in a battle. The
 * plain tests call static functions with amounts on both sides of each change of digits, unit or
 * size. The fixture tests build a number over object pools and a sprite sheet made in code, then
 * step it frame by frame, since its digits are laid out by a frame and not by Setup alone. The
 * number borrows its sprites from the pools, so counts of idle sprites taken before and after show
 * whether they came back.
 */
#include "ingame/catalogue/DamageNumbers.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/support/CatalogueFixture.h"
#include "ingame/core/InGameFixture.h"

using namespace engine;

namespace cataloguetest {
namespace {

using Relationship = Element::Relationship;
using Type = DamageNumberSprites::DamageNumberType;
// Positions in a sprite set: 0 to 9 are the digits themselves and these three follow them, which
// makes the 13 sprites of a set.
constexpr int K = 10, M = 11, B = 12;

TEST(DamageNumberDigits, ShowTheValueShortenedByItsUnitWithoutDecimals) {
    // The value is cut, not rounded: 12345 shows 12 and the thousands sprite, and 1999999999 shows
    // 1 and the billions sprite. Below zero a single 0 is shown.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {0}},
        {-7, {0}},
        {7, {7}},
        {999, {9, 9, 9}},
        {1000, {1, K}},
        {12345, {1, 2, K}},
        {999999, {9, 9, 9, K}},
        {1000000, {1, M}},
        {99999999, {9, 9, M}},
        {999999999, {9, 9, 9, M}},
        {1000000000, {1, B}},
        {1999999999, {1, B}},
        {2000000000, {2, B}},
        {2100000000, {2, B}},
        {2147483647, {2, B}},
    };
    for (const auto& [damage, indexes] : cases)
        EXPECT_EQ(DamageNumbers::CalcIndexArray(damage), indexes) << damage;
}

TEST(DamageNumberDigits, AreCountedOnIntegersAtEveryPowerOfTen) {
    // A single-precision log10 reads 99 999 999 as 1e8 and 999 999 999 as 1e9.
    const std::vector<std::pair<int, int>> cases = {{-5, 1},        {0, 1},           {9, 1},
                                                    {10, 2},        {99999999, 8},    {100000000, 9},
                                                    {999999999, 9}, {1000000000, 10}, {2147483647, 10}};
    for (const auto& [damage, keta] : cases)
        EXPECT_EQ(DamageNumbers::CalcKeta(damage), keta) << damage;
    // The base value is the power of ten of the leading digit, 10 to the (count - 1), so 3 digits
    // give 100. A count of 0 is treated as 1, and 10 digits give 1000000000, which still fits an
    // int.
    EXPECT_EQ(DamageNumbers::CalcBaseValue(0), 1);
    EXPECT_EQ(DamageNumbers::CalcBaseValue(1), 1);
    EXPECT_EQ(DamageNumbers::CalcBaseValue(3), 100);
    EXPECT_EQ(DamageNumbers::CalcBaseValue(10), 1000000000);
}

TEST(DamageNumberSize, GrowsWithTheAmountUpToTheLargestInt) {
    // The rate grows by 0.1 a step. Neighbours such as 999 and 1000 pin the exact amount where a
    // step begins, and the last two rows show that the top step includes the largest int.
    const std::vector<std::pair<int, float>> cases = {
        {-1, 1.0f},        {0, 1.0f},          {999, 1.0f},        {1000, 1.1f},
        {50000, 1.2f},     {100000, 1.3f},     {9999999, 1.4f},    {10000000, 1.5f},
        {999999999, 1.6f}, {1000000000, 1.7f}, {2147483646, 1.7f}, {2147483647, 1.7f},
    };
    for (const auto& [damage, rate] : cases)
        EXPECT_FLOAT_EQ(DamageNumbers::GetScaleRateByDamage(damage), rate) << damage;
    // The relationship is seen from the side that is hit: the disadvantageous one shows the
    // weakness sprites and the largest size, the advantageous one the resistance sprites and the
    // smallest.
    EXPECT_FLOAT_EQ(DamageNumbers::GetScaleRateByRelationship(Relationship::Advantageous), 1.5f);
    EXPECT_FLOAT_EQ(DamageNumbers::GetScaleRateByRelationship(Relationship::Disadvantageous), 2.0f);
    EXPECT_FLOAT_EQ(DamageNumbers::GetScaleRateByRelationship(Relationship::Even), 1.75f);
}

TEST(DamageNumberRow, IsCentredOnTheNumber) {
    // Digits stand 0.884 apart, so the first is (count - 1) * 0.442 to the left of the centre.
    // Three digits stand at -0.884, 0 and 0.884.
    EXPECT_NEAR(DamageNumbers::GetFirstKetaOffset(3), -0.884f, 1e-6f);
    EXPECT_NEAR(DamageNumbers::GetFirstKetaOffset(1), 0.0f, 1e-6f);
    EXPECT_NEAR(DamageNumbers::GetFirstKetaOffset(2), -0.442f, 1e-6f);
}

// A battle with the digit and critical-mark pools, a sprite sheet whose every set has 13 sprites,
// and a number object whose curve is flat at 1 unless a test sets it.
class DamageNumbersTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        game_ = ingametest::CreateGameController();
        LoadTemplates(BattleKinds());
        manager_->CreatePoolSet(32);
        sheet_ = GameObject::Create("DamageNumberSprites")->AddComponent<DamageNumberSprites>();
        // Every sprite is an object of its own, so comparing pointers tells both the set and the
        // index a digit was taken from.
        for (DamageNumberSprites::Row& row : sheet_->rows)
            for (int i = 0; i < 13; ++i)
                row.push_back(std::make_shared<Sprite>());
        manager_->SetDamageNumberSprites(sheet_);
    }

    DamageNumbers* Number(int damage, Relationship relationship, bool critical, Vector3 position, bool debuff,
                          bool boss) {
        DamageNumbers* number = GameObject::Create("DamageNumbers")->AddComponent<DamageNumbers>();
        // With a curve of 1 throughout, a digit's scale equals the base scale. A test of the pulse
        // replaces the curve after this call and before the first frame.
        number->curve = AnimationCurve({{0.0f, 1.0f}, {10.0f, 1.0f}});
        number->Setup(damage, relationship, critical, position, debuff, boss);
        return number;
    }
    int Idle(Kind kind) { return manager_->Pool()->loadedObjectPools().CountInactive(kind); }
    // The enum's value is the row's index in the sheet, and the tests also expect it as the
    // sorting order.
    const DamageNumberSprites::Row& RowOf(Type type) const { return sheet_->rows[static_cast<int>(type)]; }

    GameManager* game_ = nullptr;
    DamageNumberSprites* sheet_ = nullptr;
};

TEST_F(DamageNumbersTest, ShowsTheSpritesOfItsSetFromTheLeftInTheNumbersSortingOrder) {
    struct Case {
        int damage;
        Relationship relationship;
        bool debuff;
        std::vector<int> indexes;
        Type type;
    };
    // The last case shows the precedence: a debuff number takes its own set even though its
    // relationship alone would give the weakness set.
    const std::vector<Case> cases = {
        {0, Relationship::Even, false, {0}, Type::Damage},
        {1000, Relationship::Advantageous, false, {1, K}, Type::Resistance},
        {2100000000, Relationship::Disadvantageous, false, {2, B}, Type::Weakness},
        {345, Relationship::Disadvantageous, true, {3, 4, 5}, Type::DebuffDamage},
    };
    for (const Case& c : cases) {
        DamageNumbers* number = Number(c.damage, c.relationship, false, Vector3(4, 2, 0), c.debuff, false);
        EXPECT_EQ(number->GetDamageNumberType(), c.type);
        Frame();
        ASSERT_EQ(number->numberImages.size(), c.indexes.size()) << c.damage;
        EXPECT_EQ(number->keta, static_cast<int>(c.indexes.size()));
        for (std::size_t i = 0; i < c.indexes.size(); ++i) {
            GameObject* digit = number->numberImages[i].Get();
            ASSERT_NE(digit, nullptr);
            const SpriteRenderer* renderer = digit->GetComponent<SpriteRenderer>();
            EXPECT_EQ(renderer->sprite(), RowOf(c.type)[c.indexes[i]]) << c.damage << " sprite " << i;
            EXPECT_EQ(renderer->sortingOrder(), static_cast<int>(c.type));
        }
        EXPECT_FALSE(number->criticalmark);
        // The number goes before the next case, and the frame carries the destruction out.
        Destroy(number->gameObject());
        Frame();
    }
}

TEST_F(DamageNumbersTest, ACriticalFiftyThousandOnAWeakBossIsSizedOnePointTwoWithItsMarkAtTwoAndAHalfTimes) {
    DamageNumbers* number = Number(50000, Relationship::Disadvantageous, true, Vector3(4, 2, 1), false, true);
    Frame();
    // For a boss only the amount counts: 50000 gives 1.2, and the 2.0 of the relationship is not
    // multiplied in.
    EXPECT_FLOAT_EQ(number->displayBaseScale, 1.2f);
    ASSERT_EQ(number->numberImages.size(), 3u);
    const float s = 1.2f;
    // One frame has passed, so the number has already risen by one step of 0.05.
    const float y = 2.0f + 0.05f;
    for (int i = 0; i < 3; ++i) {
        const Transform* digit = number->numberImages[i]->transform();
        // The scale also widens the spacing, so the digits stay centred on 4: 4 - 1.2 * 0.884 =
        // 2.9392, then 4, then 5.0608.
        EXPECT_NEAR(digit->position().x, s * (-0.884f + static_cast<float>(i) * 0.884f) + 4.0f, 1e-5f);
        EXPECT_NEAR(digit->position().y, y, 1e-5f);
        EXPECT_NEAR(digit->position().z, 1.0f, 1e-6f);
        EXPECT_NEAR(digit->localScale().x, s, 1e-6f);
    }
    ASSERT_TRUE(number->criticalmark);
    const Transform* mark = number->criticalmark->transform();
    EXPECT_NEAR(mark->localScale().x, s * 2.5f, 1e-5f);
    EXPECT_NEAR(mark->position().y, y, 1e-5f);
    EXPECT_EQ(Idle(Kind::DamageCriticalMarkSprite), 0);
}

TEST_F(DamageNumbersTest, ASmallEnemysNumberPulsesAlongItsCurve) {
    DamageNumbers* number = Number(12, Relationship::Even, false, Vector3::zero, false, false);
    number->curve = AnimationCurve({{0.0f, 2.0f}, {0.75f, 1.0f}});
    Frame();
    // Away from a boss the factors are multiplied: 1.0 for the amount, 1.75 for the even
    // relationship and 0.3 for the small enemy, together 0.525.
    const float base = 1.0f * 1.75f * 0.3f;
    EXPECT_FLOAT_EQ(number->displayBaseScale, base);
    EXPECT_NEAR(number->scaleTimer, 0.075f, 1e-6f);
    EXPECT_NEAR(number->numberImages[0]->transform()->localScale().x, base * number->curve.Evaluate(0.075f),
                1e-5f);
    EXPECT_GT(number->numberImages[0]->transform()->localScale().x, base * 1.5f);
    // Nine more frames make ten in all, and 10 * 0.075 = 0.75 is the curve's last key, where the
    // pulse has settled at 1.
    Frames(9);
    EXPECT_NEAR(number->numberImages[0]->transform()->localScale().x, base * 1.0f, 1e-5f);
}

TEST_F(DamageNumbersTest, RisesForThirtyFrameUnitsThenGoesAndGivesItsSpritesBack) {
    // Counted before the number exists, so that the sprites it returns can be told from those idle
    // already.
    const int idleDigits = Idle(Kind::DamageNumberSprite), idleMarks = Idle(Kind::DamageCriticalMarkSprite);
    DamageNumbers* number = Number(123, Relationship::Even, true, Vector3(0, 1, 0), false, false);
    // The reference turns false once the object is destroyed, while the raw pointer must not be
    // used after that.
    const ObjectRef<GameObject> object = number->gameObject();
    Frames(30);
    ASSERT_TRUE(object);
    EXPECT_NEAR(number->position.y, 1.0f + 30 * 0.05f, 1e-4f);
    EXPECT_EQ(Idle(Kind::DamageNumberSprite), idleDigits) << "the pools make the sprites they lack";
    Frame();
    Frame();
    EXPECT_FALSE(object);
    // The three digits of 123 and the one critical mark are back, on top of what was idle before.
    EXPECT_EQ(Idle(Kind::DamageNumberSprite), idleDigits + 3);
    EXPECT_EQ(Idle(Kind::DamageCriticalMarkSprite), idleMarks + 1);
}

TEST_F(DamageNumbersTest, StandsStillThroughTheActionPause) {
    DamageNumbers* number = Number(5, Relationship::Even, false, Vector3::zero, false, false);
    Frames(2);
    game_->RequestPauseStatus(true);
    // This frame lets the pause take hold before the values to compare are read.
    Frame();
    const float timer = number->timer, y = number->position.y, scaleTimer = number->scaleTimer;
    // Sixty frames are twice the number's life of thirty, so a timer that still ran would have
    // ended it.
    Frames(60);
    EXPECT_FLOAT_EQ(number->timer, timer);
    EXPECT_FLOAT_EQ(number->position.y, y);
    EXPECT_FLOAT_EQ(number->scaleTimer, scaleTimer);
    game_->RequestPauseStatus(false);
    Frames(2);
    EXPECT_GT(number->timer, timer);
}

TEST_F(DamageNumbersTest, IsDestroyedQuietlyAfterTheInGameManager) {
    // A critical 77 holds both digits and a mark, so sprites of both pools are out when the
    // manager goes.
    DamageNumbers* number = Number(77, Relationship::Even, true, Vector3::zero, false, false);
    const ObjectRef<GameObject> object = number->gameObject();
    Frame();
    // The manager ends first, in a frame of its own, so the number is then destroyed with no
    // manager to give its sprites back to.
    Destroy(manager_->gameObject());
    Frame();
    Destroy(object.Get());
    Frame();
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace cataloguetest
