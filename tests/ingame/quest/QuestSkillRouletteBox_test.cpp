// The skill-roulette box and the skill point's flight in a running quest (90010): a box flies to
// its owner and hands over its roulettes; a touch claims it and puts out its glow; an owner on
// another map, or a copy already picked up on another device, ends it without roulettes. A skill
// point dropped on the current map and wave hovers over its drop for 90 action frames and flies to
// the HUD's counter in 50; the pause holds it.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "core/singletons/Installed.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ISkillPointFlights.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/field/SkillRouletteObject.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/roulette/DropSkillPointEffect.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// Each box this fixture drops carries the same identity, spawner 6 and enemy 3 on the user's
// current map, so Uid() can name it without asking the box. A test calls StartDrill first, since
// the other helpers read the user it finds.
class SkillRouletteBoxTest : public QuestTest {
  protected:
    void StartDrill() {
        ASSERT_TRUE(StartQuest(90010, 7, 0));
        user = PlayerManager::Instance()->CurrentPlayer();
        ASSERT_NE(user, nullptr);
        drops = engine::FindFirstObjectByType<DropItemObjecctManager>();
        ASSERT_NE(drops, nullptr);
    }
    // A box of two roulettes dropped `offset` from the user, as enemy 3 of spawner 6 leaves it.
    SkillRouletteObject* DropBox(engine::Vector3 offset) {
        // The offset is taken from the user's centre, so it sets how long the flight lasts: the
        // tests use 1 to 3 units for a short one and 60 for a box that must still be flying some
        // steps later.
        auto* box = IngameManagerBase::Instance()->InstantiateLoadedObject<SkillRouletteObject>(
            Loaded::SkillRouletteObject, user->GetCenterPosition() + offset, engine::Quaternion::identity,
            nullptr);
        if (box) box->SetupByEnemy(user->CurrentMapId, 6, 3, 2);
        return box;
    }
    // Counts steps from 1, so a result of 1 means the box went in the very next step, and -1 means
    // it outlived the limit. The box is held through an ObjectRef because its Get() turns null
    // once the object is gone, where a raw pointer would dangle.
    int StepsUntilGone(const engine::ObjectRef<SkillRouletteObject>& box, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (!box.Get()) return i;
        }
        return -1;
    }
    // Packs the map from bit 24 up, the spawner in bits 16 to 23 and the enemy in the low 16. On
    // map 1 that is 1 << 24 | 6 << 16 | 3 = 17170435. It follows the user's map at the time of the
    // call, not the map a box was dropped on.
    std::uint32_t Uid() const { return static_cast<std::uint32_t>(user->CurrentMapId) << 24 | 6u << 16 | 3u; }
    bool TeamHolds(std::uint32_t uid) const {
        return PlayerManager::Instance()->SkillRoulettes().IsExistSkillRouletteInfo(uid);
    }

    Player* user = nullptr;
    DropItemObjecctManager* drops = nullptr;
};

TEST_F(SkillRouletteBoxTest, TheBoxFliesToItsOwnerAndHandsOverItsRoulettes) {
    StartDrill();
    const engine::ObjectRef<SkillRouletteObject> box(DropBox(engine::Vector3(3.0f, 0.0f, 0.0f)));
    ASSERT_NE(box.Get(), nullptr);
    EXPECT_EQ(box.Get()->myUniqId, Uid());
    EXPECT_EQ(drops->GetSkillRouletteBoxCount(0), 1);
    ASSERT_NE(box.Get()->lightObject.Get(), nullptr);
    EXPECT_GT(StepsUntilGone(box), 0);
    EXPECT_TRUE(TeamHolds(Uid()));
    EXPECT_EQ(drops->GetSkillRouletteBoxCount(0), 0);
}

TEST_F(SkillRouletteBoxTest, ATouchClaimsTheBoxAndPutsOutItsGlow) {
    StartDrill();
    SkillRouletteObject* made = DropBox(engine::Vector3(2.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    const engine::ObjectRef<SkillRouletteObject> box(made);
    engine::GameObject* object = engine::GameObject::Create("PlayerItemPicker");
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    object->AddComponent<PlayerItemPicker>()->Setup(user->PlayerId, 1.0f);
    // The touch is delivered by calling the trigger handler directly, with a collider whose object
    // carries the user's picker, so the test does not depend on the physics finding an overlap.
    made->OnTriggerStay2D(*collider);
    EXPECT_EQ(made->ownerPlayerId, user->PlayerId);
    engine::GameObject* light = made->lightObject.Get();
    ASSERT_NE(light, nullptr);
    Step();
    EXPECT_EQ(made->GetPhase(), FlyingDropBox::Phase::Move);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_GT(StepsUntilGone(box), 0);
    EXPECT_TRUE(TeamHolds(Uid()));
    engine::Destroy(object);
}

TEST_F(SkillRouletteBoxTest, AnOwnerWarpedToAnotherMapOrACopyPickedUpElsewhereGivesNoRoulettes) {
    StartDrill();
    const int home = user->CurrentMapId;
    // Sixty units away, the box is still in its Move phase after two steps, which leaves time to
    // change the owner's map in mid-flight.
    const engine::ObjectRef<SkillRouletteObject> warped(DropBox(engine::Vector3(-60.0f, 0.0f, 0.0f)));
    Step();
    Step();
    ASSERT_NE(warped.Get(), nullptr);
    ASSERT_EQ(warped.Get()->GetPhase(), FlyingDropBox::Phase::Move);
    user->SetCurrentMapId(home + 1);
    EXPECT_EQ(StepsUntilGone(warped, 3), 1);
    EXPECT_FALSE(TeamHolds(Uid()));
    user->SetCurrentMapId(home);

    // Registering the id before the drop stands for the pick-up on another device: the box dropped
    // next has the same id and finds it already held.
    PlayerManager::Instance()->AddSkillRouletteInfo(Uid(), 2);
    const engine::ObjectRef<SkillRouletteObject> copy(DropBox(engine::Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(StepsUntilGone(copy, 3), 1);
    // The list has stayed empty through both halves, so neither the warped owner's box nor the
    // copy gave the user an entry.
    EXPECT_TRUE(user->SkillRouletteAcquisitionLists().Entries().empty());
}

class SkillPointFlightTest : public SkillRouletteBoxTest {
  protected:
    // Returns the first flight found in the scene, not necessarily the one just requested. The
    // other-wave case therefore has to run before a real flight exists, or its null check would
    // find that flight.
    DropSkillPointEffect* Drop(int waveOffset) {
        MapObject* map = MapManager::Instance()->GetMapObject(user->CurrentMapId);
        if (!map) return nullptr;
        map->StartDropSkillPointEffect(user->CurrentMapId, map->GetCurrentWave() + waveOffset,
                                       user->GetCenterPosition());
        return engine::FindFirstObjectByType<DropSkillPointEffect>();
    }
};

TEST_F(SkillPointFlightTest, ThePointHoversNinetyFramesAndFliesFiftyToTheCounter) {
    StartDrill();
    ASSERT_NE(Installed<ISkillPointFlights>::Get(), nullptr);
    EXPECT_EQ(Drop(1), nullptr) << "another wave shows no flight";
    DropSkillPointEffect* effect = Drop(0);
    ASSERT_NE(effect, nullptr);
    const engine::ObjectRef<DropSkillPointEffect> ref(effect);
    // Stops in the middle of the hover, past 30 of its 90 frames, so the pause has a running timer
    // to hold.
    ASSERT_TRUE(StepUntil([&] { return effect->Phase() == 1 && effect->Timer() > 30.0f; }, 60));
    GameManager::Instance()->RequestPauseStatus(true);
    const float held = effect->Timer();
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_FLOAT_EQ(effect->Timer(), held);
    GameManager::Instance()->RequestPauseStatus(false);
    int hovered = 0;
    while (ref.Get() && ref.Get()->Phase() == 1 && hovered < 200) {
        Step();
        ++hovered;
    }
    ASSERT_NE(ref.Get(), nullptr);
    // The frames before the pause are in held and those after it in hovered. With held at 31,
    // between 58 and 62 more steps pass; the 20 paused steps count in neither.
    EXPECT_NEAR(hovered + held, 91.0f, 2.0f);
    const auto* hud = engine::FindFirstObjectByType<IngameUIObject>();
    ASSERT_NE(hud, nullptr);
    const engine::Vector3 target = hud->GetSkillPointObject()->transform()->localPosition();
    engine::Vector3 last;
    int flown = 0;
    while (ref.Get() && flown < 200) {
        // Read before the step, because the effect is gone after its last one; last keeps the
        // final position that could be seen.
        last = ref.Get()->transform()->localPosition();
        Step();
        ++flown;
    }
    EXPECT_NEAR(flown, 50, 2);
    EXPECT_LT((engine::Vector2(last.x, last.y) - engine::Vector2(target.x, target.y)).magnitude(), 60.0f)
        << "the last frames are near the counter";
}

}  // namespace
}  // namespace questtest
