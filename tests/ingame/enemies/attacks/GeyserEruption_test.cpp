// A boss's geyser on the regular monsters' test map: set up at a geyser scale of 1.5 it stands at
// 0.5, its column 8 high centred 4 above its foot and off; its warning, its eruption (the picture
// stretched to the height, the column on: a player in it is hurt, and hurt again while staying)
// and its end (the column off, done after 0.5 s of the action clock); its life never ends it. A
// child collider hands its staying contacts to the attack of its parent, and none without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/enemies/attacks/areas/EnemyAttackChildCollider.h"
#include "ingame/enemies/attacks/areas/EnemyAttackGeyserEruption.h"
#include "ingame/enemies/attacks/areas/IEnemyAttackParentCollider.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Vec = engine::Vector3;

// A parent attack that counts the staying contacts its children hand it.
class CountingParent final : public engine::Behaviour, public IEnemyAttackParentCollider {
  public:
    // The relay component on a child calls this through the parent interface. The tag check keeps
    // contacts with anything but the player's damage object out of the count.
    void OnChildTriggerStay2D(engine::Collider2D& collider) override {
        if (collider.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) ++playerContacts;
    }
    int playerContacts = 0;
};

// Each test starts with a living owner, a prepared row and the player standing aside; Geyser()
// then sets up one geyser from them at Ground().
class GeyserEruptionTest : public enemyattacks::EnemyAttackTest {
  protected:
    // The arrow's row passing through the players it hurts, as a geyser's row does.
    void SetUp() override;
    // Returns null when the catalogue yields no geyser, so callers must assert on the result
    // first: an ASSERT cannot be used in a function that returns a value.
    EnemyAttackGeyserEruption* Geyser(float geyserScale, float height) {
        auto* geyser = catalogue->LendOrInstantiate<EnemyAttackGeyserEruption>(
            Loaded::EnemyAttackGeyserEruption, Ground(), engine::Quaternion::identity, nullptr);
        if (!geyser) return nullptr;
        geyser->transform()->SetPosition(Ground());
        geyser->Setup(owner, row, geyserScale, height);
        return geyser;
    }
    // A geyser without an animator reads as "none", so a state comparison fails with a message
    // instead of dereferencing null.
    static std::string StateOf(const EnemyAttackGeyserEruption& geyser) {
        return geyser.effectAnimator ? geyser.effectAnimator->GetCurrentAnimatorStateInfo(0).name : "none";
    }

    EnemyObject* owner = nullptr;
    KorvoMasterData::MasterEnemyAttack row;
};

void GeyserEruptionTest::SetUp() {
    EnemyAttackTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before the fixture's parts are used.
    if (HasFatalFailure()) return;
    row = ZakoAttack(4);
    row.bullet_penetration = 1;
    // Runs after the penetration is changed, so that anything prepared from the row's fields sees
    // the new value.
    row.Initialize({});
    owner = Spawn(101, Ground() + Vec(9, 9, 0));
    ASSERT_NE(owner, nullptr);
    // Six units to the side, so the player is clear of a geyser at Ground() until a test moves
    // him.
    PlacePlayer(player, Ground() + Vec(6.0f, 0.0f, 0.0f));
    Steps(2);
}

TEST_F(GeyserEruptionTest, ItsScaleAndColumnComeFromTheGeyserScaleAndTheEruptionHeight) {
    EnemyAttackGeyserEruption* geyser = Geyser(1.5f, 8.0f);
    ASSERT_NE(geyser, nullptr);
    EXPECT_FLOAT_EQ(geyser->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(geyser->transform()->localScale().y, 0.5f);
    engine::BoxCollider2D* column = geyser->eruptionAttackCollider;
    ASSERT_NE(column, nullptr);
    // In the collider's own units the column runs from 0 to 8: its centre at 4, plus and minus
    // half the height. The 0.5 scale of the transform comes on top of that.
    EXPECT_FLOAT_EQ(column->size().y, 8.0f);
    EXPECT_FLOAT_EQ(column->offset().y, 4.0f);
    EXPECT_FLOAT_EQ(column->size().x, 1.0f) << "its width stays";
    EXPECT_FALSE(column->enabled());
    // One frame lets the geyser's start run, which must neither reset the scale nor switch the
    // column on.
    Step();
    EXPECT_FLOAT_EQ(geyser->transform()->localScale().x, 0.5f) << "the start keeps it";
    EXPECT_FALSE(column->enabled());
}

TEST_F(GeyserEruptionTest, ItWarnsEruptsAndEndsAsItsAttackDrivesIt) {
    EnemyAttackGeyserEruption* geyser = Geyser(3.0f, 6.0f);
    ASSERT_NE(geyser, nullptr);
    const int full = player->statuses.MaxHp;
    player->statuses.SetCurrentHp(full);
    // Two units above the foot of a column 6 high, so the player is already inside when the
    // eruption switches it on.
    PlacePlayer(player, Ground() + Vec(0.0f, 2.0f, 0.0f));
    Steps(3);
    EXPECT_EQ(player->statuses.CurrentHp(), full) << "the column is off until the eruption";
    geyser->PlayEruptionSign();
    Step();
    EXPECT_EQ(StateOf(*geyser), "Omen");

    geyser->StartEruption();
    ASSERT_NE(geyser->eruptionEffectTransfrom, nullptr);
    EXPECT_FLOAT_EQ(geyser->eruptionEffectTransfrom->localScale().y, 6.0f);
    EXPECT_TRUE(geyser->eruptionAttackCollider->enabled());
    Steps(3);
    EXPECT_EQ(StateOf(*geyser), "Eruption");
    const int once = player->statuses.CurrentHp();
    EXPECT_LT(once, full) << "hurt in the column";
    // 300 steps are 5 s at 60 steps a second, long enough for the player's protection after the
    // first hit to run out.
    Steps(300);
    EXPECT_LT(player->statuses.CurrentHp(), once) << "hurt again while staying";

    engine::CancellationTokenSource cancel;
    // The column must be off as soon as the call returns: the next check runs before any step,
    // while the task is still waiting.
    engine::Task<void> stop = geyser->StopEruptionAsync(cancel.Token());
    EXPECT_FALSE(geyser->eruptionAttackCollider->enabled());
    int frames = 0;
    // The cap of 100 keeps a task that never completes from hanging the test; 0.5 s at 60 steps a
    // second gives the 30 frames expected below.
    while (!stop.IsCompleted() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 30) << "0.5 s of the action clock";
    EXPECT_EQ(StateOf(*geyser), "End");
    // Ten more seconds pass with the geyser still active; it takes the explicit Disappear() and a
    // step to deactivate it.
    Steps(600);
    EXPECT_TRUE(geyser->gameObject()->activeSelf()) << "its life never ends it";
    geyser->Disappear();
    Step();
    EXPECT_FALSE(geyser->gameObject()->activeSelf());
}

TEST_F(GeyserEruptionTest, AChildColliderHandsItsStayingContactsToItsParentsAttackOnly) {
    struct Case {
        const char* name;
        bool parentHasAttack;
        bool parentSet;
    };
    // The last two cases have no counter to read: they pass if staying contacts without a receiver
    // are simply dropped.
    const Case cases[] = {{"with the attack", true, true},
                          {"parent without an attack", false, true},
                          {"no parent", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        CountingParent* attack = c.parentHasAttack ? parent->AddComponent<CountingParent>() : nullptr;
        engine::GameObject* child = engine::GameObject::Create("Child");
        child->SetLayer(EnemyAttackSimpleBulletBaseObject::EnemyBulletLayer);
        child->transform()->SetParent(parent->transform(), false);
        child->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        auto* circle = child->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(1.0f);
        circle->SetIsTrigger(true);
        auto* relay = child->AddComponent<EnemyAttackChildCollider>();
        // The relay is given its receiver through this field. In the last case the child still
        // hangs under the parent object, yet the field is null.
        relay->parentCollider = c.parentSet ? parent->transform() : nullptr;
        // The child sits at the parent's origin, so moving the parent brings the circle of radius
        // 1 onto the player.
        parent->transform()->SetPosition(player->GetCenterPosition());
        Steps(5);
        // Only a lower bound is checked, as the number of staying contacts depends on how many
        // physics steps the five frames hold.
        if (attack) {
            EXPECT_GT(attack->playerContacts, 0);
        }
        // Removed before the next case, so that its circle does not linger on the player.
        engine::Destroy(parent);
        Step();
    }
}

}  // namespace
