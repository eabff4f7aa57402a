/*
 * Checks how a SignPool lends circle and rectangle markers out of the manager's shared pools and
 * gives them back. The fixture fills those pools, and the tests take markers through one or two
 * sets, then read the idle counts to see what really reached the pool. Two further tests need no
 * SignPool: one copies a marker's shape into an AttackSignInfo and resets it, the other looks up
 * digit sprites by digit and number type. The pools must be initialised before a marker is taken.
 */
#include "ingame/catalogue/signs/SignPool.h"

#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/signs/AttackSignInfo.h"
#include "ingame/catalogue/support/CatalogueFixture.h"
#include "ingame/core/GameManager.h"

using namespace engine;

namespace cataloguetest {
namespace {

class SignPoolTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The markers are in-game actors: the scene controller comes first.
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        LoadTemplates(BattleKinds());
        // The empty demand asks for no skill objects. With 8 passed here, the tests start from 16
        // idle circles and 8 idle rectangles.
        manager_->InitializePools(IngameManagerBase::PoolDemand{}, 8);
    }
    // Reads the shared pool rather than a set's own count, so a marker lent by any SignPool lowers
    // it by one.
    int IdleCircles() {
        return manager_->Pool()->loadedObjectPools().CountInactive(Kind::EnemyAttackAreaCircle);
    }
    int IdleRects() { return manager_->Pool()->loadedObjectPools().CountInactive(Kind::AttackingSignRect); }
};

TEST_F(SignPoolTest, ReturnsNothingWhenNothingIsLent) {
    SignPool signs;
    signs.ReturnSigns();
    signs.Dispose();
    EXPECT_EQ(IdleCircles(), 16);
    EXPECT_EQ(IdleRects(), 8);
}

TEST_F(SignPoolTest, ReleasesAMarkerReturnedAloneAndThenWithAllOnce) {
    SignPool signs;
    EnemyAttackAreaCircle* circle = signs.TakeSignCircle();
    ASSERT_NE(circle, nullptr);
    AttackingSignRect* rect = signs.TakeSignRect();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(IdleCircles(), 15);
    signs.ReturnSignCircle(circle);
    EXPECT_EQ(IdleCircles(), 16);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    // The set has already let go of this circle, so the second return must change nothing: the
    // idle count goes 16, 15, 16 and stays there.
    signs.ReturnSignCircle(circle);
    signs.ReturnSignCircleAll();
    // The rectangle is still lent at this point; this call is what brings the idle rectangles back
    // to 8.
    signs.ReturnSigns();
    EXPECT_EQ(IdleCircles(), 16) << "released once, with no refusal logged";
    EXPECT_EQ(IdleRects(), 8);
    EXPECT_EQ(signs.RectCount() + signs.CircleCount(), 0);
}

TEST_F(SignPoolTest, AMarkerOfAnotherSetIsNotReleasedByThisOne) {
    SignPool mine;
    SignPool theirs;
    EnemyAttackAreaCircle* circle = theirs.TakeSignCircle();
    // The circle is not among those this set lent, so the call leaves it active and the idle count
    // at 15 until its real owner disposes.
    mine.ReturnSignCircle(circle);
    EXPECT_EQ(IdleCircles(), 15);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    theirs.Dispose();
    EXPECT_EQ(IdleCircles(), 16);
}

TEST_F(SignPoolTest, ATakenMarkerIsARootAtTheOriginWhateverStateItWasReturnedIn) {
    SignPool signs;
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({7, 7, 0});
    // Taken straight from the pool, past the SignPool, so that parent, position, scale and
    // rotation can be spoiled before the release.
    GameObject* circle = manager_->Pool()->GetObject(Kind::EnemyAttackAreaCircle);
    circle->transform()->SetParent(holder->transform(), false);
    circle->transform()->SetLocalPosition({1, 2, 0});
    circle->transform()->SetLocalScale({3, 3, 3});
    circle->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 45}));
    manager_->Pool()->ReleaseObject(Kind::EnemyAttackAreaCircle, circle);
    EnemyAttackAreaCircle* taken = signs.TakeSignCircle();
    // Getting the same object back is what gives the checks below their meaning; an untouched
    // marker would pass them without any reset.
    ASSERT_EQ(taken->gameObject(), circle);
    EXPECT_EQ(circle->transform()->parent(), nullptr);
    EXPECT_EQ(circle->transform()->localPosition(), Vector3::zero);
    EXPECT_TRUE(circle->transform()->rotation() == Quaternion::identity);
    EXPECT_EQ(circle->transform()->localScale(), Vector3::one);
    EXPECT_TRUE(circle->activeSelf());
}

TEST_F(SignPoolTest, DisposeWithTheManagerGoneDestroysTheMarkersAndLeavesTheSetsEmpty) {
    SignPool signs;
    std::vector<GameObject*> circles;
    // Keeps the game objects, since the destroy state is read from them after the set has been
    // emptied.
    for (int i = 0; i < 3; ++i)
        circles.push_back(signs.TakeSignCircle()->gameObject());
    Destroy(manager_->gameObject());
    // The frame lets the manager's destruction take effect, so Pool() answers null and Dispose has
    // no pool to release into; it destroys the markers instead.
    Frame();
    EXPECT_EQ(signs.Pool(), nullptr);
    signs.Dispose();
    for (GameObject* circle : circles)
        EXPECT_TRUE(circle->IsDestroyPending());
    EXPECT_EQ(signs.CircleCount(), 0);
    EXPECT_EQ(signs.RectCount(), 0);
}

TEST(AttackSignInfo, CopiesAMarkersShapeAndResetsToNoShape) {
    AttackSignInfo info;
    EXPECT_FALSE(info.IsValid());
    // Each number differs from the others, so a swapped pair of fields would show. The fan values
    // are expected in the copy although the kind is Rect.
    struct Shape : IAttackSign {
        ShapeKind GetShapeKind() const override { return ShapeKind::Rect; }
        float AttackAngle() const override { return 30; }
        float FanShapeRadius() const override { return 2; }
        float FanShapeAngle() const override { return 45; }
        float RectShapeWidth() const override { return 4; }
        float RectShapeHeight() const override { return 1; }
        Vector3 GetCenterPosition() const override { return {3, 4, 0}; }
    } shape;
    info.SetAttackSignInfo(shape);
    EXPECT_TRUE(info.IsValid());
    EXPECT_EQ(info.shapeKind, IAttackSign::ShapeKind::Rect);
    EXPECT_EQ(info.attackAngle, 30);
    EXPECT_EQ(info.fanShapeRadius, 2);
    EXPECT_EQ(info.fanShapeAngle, 45);
    EXPECT_EQ(info.rectShapeWidth, 4);
    EXPECT_EQ(info.rectShapeHeight, 1);
    EXPECT_EQ(info.centerPosition, Vector3(3, 4, 0));
    info.Reset();
    EXPECT_FALSE(info.IsValid());
    EXPECT_EQ(info.centerPosition, Vector3::zero);
    EXPECT_EQ(info.rectShapeWidth, 0);
}

TEST_F(SignPoolTest, GivesTheDigitSpriteOfANumberTypeAndThePlainOneForAnyOther) {
    auto* sheet = GameObject::Create("DamageNumberSprites")->AddComponent<DamageNumberSprites>();
    // Every call makes a new sprite, so comparing pointers identifies one exact cell of the sheet.
    auto sprite = [] { return std::make_shared<const Sprite>(); };
    for (DamageNumberSprites::Row& row : sheet->rows)
        for (int i = 0; i < 13; ++i)
            row.push_back(sprite());
    EXPECT_EQ(manager_->GetDamageNumberSprite(3, 1), nullptr) << "no sheet yet";
    manager_->SetDamageNumberSprites(sheet);
    // The digit picks the column and the number type the row: (3, 2) gives rows[2][3].
    EXPECT_EQ(manager_->GetDamageNumberSprite(3, 2), sheet->rows[2][3]);
    EXPECT_EQ(manager_->GetDamageNumberSprite(12, 5), sheet->rows[5][12]);
    EXPECT_EQ(manager_->GetDamageNumberSprite(10, 0), sheet->rows[0][10]);
    // Type 9 has no row of its own and falls back to row 0, while digit 13 is past the last
    // column, 12, and gives null.
    EXPECT_EQ(manager_->GetDamageNumberSprite(10, 9), sheet->rows[0][10]);
    EXPECT_EQ(manager_->GetDamageNumberSprite(13, 1), nullptr);
}

}  // namespace
}  // namespace cataloguetest
