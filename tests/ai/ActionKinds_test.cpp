// The collection, heal-field, avoid, rescue and tap-item kinds: on the real first map of quest
// 10003 (its routes, its drop registry and heal-field tracker), with the partner's situation set
// by hand and the kind stepped as the AI task steps it; the pure shape rules on their own.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "ai/sequences/AvoidSequences.h"
#include "ai/sequences/CollectSequences.h"
#include "ai/sequences/TapItemSequences.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

using engine::Vector3;
using ID = ActionSequence::ActionID;
using CommandID = Command::ActionID;

// Puts a position on the plane z = 0, so that the height of the user's centre point does not enter
// a distance measured to a goal.
Vector3 Flat(Vector3 v) {
    return Vector3(v.x, v.y, 0.0f);
}

// A drop item set by hand. The owned flag is public so that a test can turn a free item into a
// picked one while it stays registered.
class FieldItem final : public IDropItemObject {
  public:
    explicit FieldItem(Vector3 position) : position_(position) {}
    float GetElapsedFrame() const override { return 600.0f; }
    Vector3 GetWorldPosition() const override { return position_; }
    bool HasOwnerPlayer() const override { return owned; }
    engine::Vector2 GetLocalPosition() const override { return engine::Vector2(position_.x, position_.y); }
    bool IsDestroyed() const override { return false; }
    bool owned = false;

  private:
    Vector3 position_;
};

// A heal field with a fixed centre. The scale works as a diameter in the heal-field test: scale 2
// gives the radius of 1 that its entry check counts with.
class HealField final : public IPlayerHealFieldObject {
  public:
    HealField(Vector3 centre, float scale) : centre_(centre), scale_(scale) {}
    Vector3 GetCurrentPosition() const override { return centre_; }
    float GetFieldScale() const override { return scale_; }
    bool IsActive() const override { return active; }
    bool active = true;

  private:
    Vector3 centre_;
    float scale_;
};

// The started quest supplies the map, the drop registry and the players, while the actor exists
// only as situation_. Nothing walks by itself: a test "moves" the partner by writing ActorPosition
// and then takes the next step.
class ActionKindBattleTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the quest would be started on a broken fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StartQuest(10003, 3, 0));
        // The lines below and the tests dereference the map, the drop manager and the current
        // player without checks, so all of them must exist first. Control also means that the user
        // is up, which the rescue test relies on.
        ASSERT_TRUE(StepUntil(
            [] {
                const PlayerManager* players = PlayerManager::Instance();
                const MapManager* maps = MapManager::Instance();
                return players && players->CurrentPlayer() && maps && maps->GetCurrentMapObject() &&
                       DropItemObjecctManager::Instance() &&
                       players->CurrentPlayer()->GetCurrentStateEventId() == Player::StateEventId::Control;
            },
            3000));
        map_ = MapManager::Instance()->GetCurrentMapObject();
        user_ = PlayerManager::Instance()->CurrentPlayer()->GetCenterPosition();
        situation_.actor.actorInfo.CanMove = true;
        // The actor starts on the user's own position, so a distance given from the user is at
        // first also the distance from the actor.
        situation_.actor.actorInfo.ActorPosition = user_;
        situation_.actor.actorInfo.ActorDamageRadius = 0.25f;
        situation_.actor.stats.RemainHPRate = 50.0f;
    }
    void TearDown() override {
        // The registry refers to the objects in items_, which live until the fixture is destroyed.
        // They are taken out here, before the base tears the quest down; the manager may be absent
        // if SetUp stopped early.
        if (DropItemObjecctManager* drops = DropItemObjecctManager::Instance())
            for (const auto& [kind, id] : registered_)
                drops->RemoveDropItemObject(kind, id);
        QuestTest::TearDown();
    }
    bool Walkable(Vector3 position) const {
        return map_->GetMapAnalyzer()->IsWalkablePosition(position, MapAnalyzer::WallKind::WallAndDitch);
    }
    // The first of the four axis directions along which every distance given is walkable from
    // the user.
    std::optional<Vector3> WalkableDirection(std::initializer_list<float> distances) const {
        // Only the given points are tested, not the ground between them. The order of the
        // directions decides which one is returned when several would do.
        for (const Vector3 d : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0)})
            if (std::all_of(distances.begin(), distances.end(),
                            [&](float distance) { return Walkable(user_ + d * distance); }))
                return d;
        return std::nullopt;
    }
    // The items are held through unique_ptr, so the returned reference and the registered object
    // stay valid when items_ grows with later drops.
    FieldItem& Drop(IDropItemRegistry::Kind kind, Vector3 position) {
        items_.push_back(std::make_unique<FieldItem>(position));
        const std::uint16_t id = DropItemObjecctManager::Instance()->AddDropItemObject(kind, *items_.back());
        // An item is removed by kind and id together, so both are kept for TearDown.
        registered_.emplace_back(kind, id);
        return *items_.back();
    }
    // The parameter and the number of executions go in before Initialize and BeginSequence,
    // because a kind may work out its real count while it starts: the magnet test reads a changed
    // RemainingExecutionCount straight after this call. The sequence gets the address of
    // situation_, so later edits of the situation reach it.
    std::unique_ptr<ActionSequence> Begin(ID id, std::uint32_t parameter1, std::uint32_t executions) {
        std::unique_ptr<ActionSequence> sequence = ActionSequenceFactory::CreteActionSequence(id);
        sequence->SetActionParameter1(parameter1);
        sequence->SetNumOfExecutions(executions);
        sequence->Initialize(&situation_, map_, &cache_);
        sequence->BeginSequence();
        return sequence;
    }
    // One decision step: the update and its command (none: nullopt).
    std::optional<CommandID> StepOnce(ActionSequence& sequence) {
        // A step is 30 frames, half a second at the 60 frames a second that the budgets in these
        // tests count with.
        sequence.UpdateSequence(30.0f);
        const Command* command = sequence.GetNextCommand();
        // Copied so that a test can look at the goal and the route afterwards. A step without a
        // command leaves the previous one in last_.
        if (command) last_ = *command;
        return command ? std::optional<CommandID>(command->Action) : std::nullopt;
    }

    MapObject* map_ = nullptr;
    Vector3 user_;
    Situation situation_;
    ActionSequence::CommandCache cache_;
    Command last_;
    std::vector<std::unique_ptr<FieldItem>> items_;
    std::vector<std::pair<IDropItemRegistry::Kind, std::uint16_t>> registered_;
};

TEST_F(ActionKindBattleTest, HealItemsNearTheUserAreListedAndCollectedNearestFirst) {
    const std::optional<Vector3> d = WalkableDirection({1, 3, 5});
    ASSERT_TRUE(d.has_value());
    using Kind = IDropItemRegistry::Kind;
    // The nearest item of all, but already owned: it must be neither counted nor chosen.
    Drop(Kind::HealItem, user_ + *d * 1.0f).owned = true;
    FieldItem& nearer = Drop(Kind::HealItem, user_ + *d * 3.0f);
    Drop(Kind::HealItem, user_ + *d * 5.0f);
    // This pair pins the range: 15.01 is outside and 15.0 is still inside. With the items at 3 and
    // 5 that makes the count of 3.
    Drop(Kind::HealItem, user_ + Vector3(15.01f, 0, 0));
    Drop(Kind::HealItem, user_ + Vector3(0, 15.0f, 0));
    SituationCollector::CollectBattle(situation_.battleInfo, true);
    EXPECT_EQ(situation_.battleInfo.MostNearHealItemCount, 3) << "the free ones within 15 of the user";

    situation_.actor.actorInfo.IsPossibleCollectHealItem = true;
    // Two executions for three listed items, so the walk ends after the items at 3 and 5 and
    // leaves the one at 15 alone.
    const auto collect = Begin(ID::CollectHealItem, 0, 2);
    ASSERT_EQ(StepOnce(*collect), CommandID::Move);
    EXPECT_EQ(last_.GoalPosition->x, (user_ + *d * 3.0f).x) << "the nearest free item";
    EXPECT_EQ(last_.GoalPosition->y, (user_ + *d * 3.0f).y);
    EXPECT_EQ(last_.WaypointList.back().x, last_.GoalPosition->x) << "the route ends at the goal";
    // Reached and picked up: one execution, the next nearest item.
    situation_.actor.actorInfo.ActorPosition = *last_.GoalPosition;
    // Reaching the goal and the pickup are separate facts here; the pickup is played by setting
    // the owner flag.
    nearer.owned = true;
    EXPECT_EQ(StepOnce(*collect), CommandID::Move);
    EXPECT_EQ(last_.GoalPosition->x, (user_ + *d * 5.0f).x) << "the picked item is passed over";
    EXPECT_EQ(last_.GoalPosition->y, (user_ + *d * 5.0f).y);
    EXPECT_EQ(collect->RemainingExecutionCount, 1);
    // The second item is reached but not marked as owned. Arriving is enough to use up the last
    // execution, and the sequence then cancels the move.
    situation_.actor.actorInfo.ActorPosition = *last_.GoalPosition;
    EXPECT_EQ(StepOnce(*collect), CommandID::CancelMove);
    EXPECT_TRUE(collect->IsFinished());

    // Without HP to heal the kind does not start.
    situation_.actor.actorInfo.IsPossibleCollectHealItem = false;
    // An item is still free within range, so only the cleared IsPossibleCollectHealItem flag can
    // be what ends this one on its first step.
    const auto full = Begin(ID::CollectHealItem, 0, 1);
    EXPECT_EQ(StepOnce(*full), CommandID::CancelMove);
    EXPECT_TRUE(full->IsFinished());
}

// The actor is never moved in this test, so the goal stays 4 units away and only the time budget
// can end the walk.
TEST_F(ActionKindBattleTest, AGoalNotReachedWithinItsBudgetEndsTheCollection) {
    const std::optional<Vector3> d = WalkableDirection({4});
    ASSERT_TRUE(d.has_value());
    Drop(IDropItemRegistry::Kind::SkillRouletteBox, user_ + *d * 4.0f);
    SituationCollector::CollectBattle(situation_.battleInfo, true);
    const auto collect = Begin(ID::CollectSkillBox, 0, 1);
    ASSERT_EQ(StepOnce(*collect), CommandID::Move);
    // Starts at 1 because the step above already spent 30 frames. The limit of 20 keeps a sequence
    // that never ends from hanging the test.
    int steps = 1;
    while (collect->IsRunning() && steps < 20) {
        StepOnce(*collect);
        ++steps;
    }
    EXPECT_TRUE(collect->IsFinished());
    EXPECT_EQ(steps, 10) << "300 frames of budget at 30 a step";
}

TEST_F(ActionKindBattleTest, MagnetsAreCappedByParameterOneAndExperienceRunsOnItsOwnClock) {
    const std::optional<Vector3> d = WalkableDirection({1, 2});
    ASSERT_TRUE(d.has_value());
    Drop(IDropItemRegistry::Kind::ExpMagnetItem, user_ + *d * 1.0f);
    Drop(IDropItemRegistry::Kind::ExpMagnetItem, user_ + *d * 2.0f);
    SituationCollector::CollectBattle(situation_.battleInfo, true);
    ASSERT_EQ(situation_.battleInfo.MostNearExpMagnetItemCount, 2);
    // The parameter is the cap and the near items are the supply: min(5, 2) = 2. The execution
    // count of 1 passed in is replaced.
    const auto magnets = Begin(ID::CollectExpMagnet, 5, 1);
    EXPECT_EQ(magnets->RemainingExecutionCount, 2) << "the smaller of 5 and the two near";
    // The other way round: min(1, 2) = 1, although 7 executions were asked for.
    const auto one = Begin(ID::CollectExpMagnet, 1, 7);
    EXPECT_EQ(one->RemainingExecutionCount, 1);

    // Experience: 1 s for the whole walk, whatever is reached.
    Drop(IDropItemRegistry::Kind::ExpItem, user_ + *d * 2.0f);
    SituationCollector::CollectBattle(situation_.battleInfo, true);
    // The parameter is a time in ten-thousandths of a second: 10000 is 1 s, or 60 frames, or two
    // steps.
    const auto experience = Begin(ID::CollectExpItem, 10000, 1);
    EXPECT_EQ(StepOnce(*experience), CommandID::Move);
    EXPECT_TRUE(experience->IsRunning());
    // The actor has not moved, so it is the clock and not an arrival that cancels the walk.
    EXPECT_EQ(StepOnce(*experience), CommandID::CancelMove);
    EXPECT_TRUE(experience->IsFinished()) << "60 frames spent in two steps";
}

TEST_F(ActionKindBattleTest, APartnerWalksIntoTheHealFieldAndStaysItsTime) {
    PlayerManager* players = PlayerManager::Instance();
    // A tracker the battle already has is kept; one is created only where there is none.
    if (!players->PlayerHealFieldObjectTracker)
        players->PlayerHealFieldObjectTracker = std::make_unique<PlayerHealFieldObjectTracker>();
    const std::optional<Vector3> d = WalkableDirection({4});
    ASSERT_TRUE(d.has_value());
    // The centre is 4 units away and the radius is 1, so the actor starts clearly outside and has
    // to walk.
    HealField field(user_ + *d * 4.0f, 2.0f);
    players->PlayerHealFieldObjectTracker->Register(&field);
    SituationCollector::CollectBattle(situation_.battleInfo, true);
    EXPECT_TRUE(situation_.battleInfo.IsExistHealField);

    // The parameter is the time to stay: 20000 is 2 s, or 120 frames, or four steps.
    const auto enter = Begin(ID::EnterToHealField, 20000, 1);
    ASSERT_EQ(StepOnce(*enter), CommandID::Move);
    EXPECT_EQ(last_.GoalPosition->x, field.GetCurrentPosition().x);
    // Inside the field (radius 1 >= 0.25 + 0.5): a cancel and 2 s of staying.
    situation_.actor.actorInfo.ActorPosition = field.GetCurrentPosition() + Vector3(0.5f, 0, 0);
    // The step that notices the entry does not count towards the stay; the four steps of the loop
    // below do.
    EXPECT_EQ(StepOnce(*enter), CommandID::CancelMove);
    // IsRunning is checked before each step, so the stay must still last after 90 frames and be
    // over after 120.
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(enter->IsRunning()) << step;
        StepOnce(*enter);
    }
    EXPECT_TRUE(enter->IsFinished()) << "120 frames after entering";

    // Started inside: the next step ends it; a field that ends or full HP ends the stay early.
    const auto inside = Begin(ID::EnterToHealField, 20000, 1);
    StepOnce(*inside);
    EXPECT_TRUE(inside->IsRunning());
    StepOnce(*inside);
    EXPECT_TRUE(inside->IsFinished());
    // Back outside, so that the next sequence has to enter the field and begins a real stay
    // instead of ending at once.
    situation_.actor.actorInfo.ActorPosition = user_;
    const auto ended = Begin(ID::EnterToHealField, 20000, 1);
    StepOnce(*ended);
    situation_.actor.actorInfo.ActorPosition = field.GetCurrentPosition();
    StepOnce(*ended);
    // Shows that the stay had begun, so the end below comes from the missing field and not from an
    // arrival.
    ASSERT_TRUE(ended->IsRunning());
    // This also takes the pointer to the local field out of the tracker before the test returns.
    players->PlayerHealFieldObjectTracker->UnRegister(&field);
    StepOnce(*ended);
    EXPECT_TRUE(ended->IsFinished()) << "the field left the tracker";
}

TEST_F(ActionKindBattleTest, TheAvoidsLeaveTheSignAndTheCauserAndClearWhatTheyAvoided) {
    // The two distances are the goals expected below, 3.75 for the sign and 5 for the causer; both
    // must be walkable for the straight way out to be taken.
    const std::optional<Vector3> d = WalkableDirection({3.75f, 5.0f});
    ASSERT_TRUE(d.has_value());
    // A circle of radius 3 whose centre lies 1 unit behind: out by 0.25 + 2 + 0.5, plus 1.
    struct Circle final : IAttackSign {
        Vector3 centre;
        ShapeKind GetShapeKind() const override { return ShapeKind::Circle; }
        float AttackAngle() const override { return 0.0f; }
        float FanShapeRadius() const override { return 3.0f; }
        float FanShapeAngle() const override { return 360.0f; }
        float RectShapeWidth() const override { return 0.0f; }
        float RectShapeHeight() const override { return 0.0f; }
        Vector3 GetCenterPosition() const override { return centre; }
    } circle;
    // The actor stands 1 unit from the centre on the side of d, so straight out of the circle
    // means along d.
    circle.centre = user_ - *d;
    situation_.enemyActionPrediction.SetContactAttackSignInfo(&circle);
    const auto sign = Begin(ID::AvoidAttackSign, 0, 1);
    ASSERT_EQ(StepOnce(*sign), CommandID::Move);
    // The projection on d is signed: a goal on the far side of the sign would come out negative
    // and fail, which a plain distance would not show. Expected is 0.25 + (3 - 1) + 0.5 + 1 =
    // 3.75.
    const float away = Vector3::Dot(*last_.GoalPosition - Flat(user_), *d);
    EXPECT_NEAR(away, 3.75f, 0.01f);
    situation_.actor.actorInfo.ActorPosition = *last_.GoalPosition;
    StepOnce(*sign);
    EXPECT_TRUE(sign->IsFinished()) << "reached, no wait";
    // With the sign left in place, the prediction would still hold a danger that has already been
    // dealt with.
    EXPECT_FALSE(situation_.enemyActionPrediction.AttackSignInfo.IsValid()) << "the sign is cleared";

    situation_.actor.actorInfo.ActorPosition = user_;
    situation_.actor.actorInfo.IsDamaged = true;
    situation_.actor.actorInfo.LatestDamagedRate = 40;
    // The causer is 1 unit behind the actor. The goal is measured from the actor: 5 units on from
    // it, and so 6 from the causer.
    situation_.actor.actorInfo.LatestDamageCauserPosition = user_ - *d;
    const auto causer = Begin(ID::AvoidDamageCauser, 0, 1);
    ASSERT_EQ(StepOnce(*causer), CommandID::Move);
    EXPECT_NEAR(Vector3::Dot(*last_.GoalPosition - Flat(user_), *d), 5.0f, 0.01f);
    situation_.actor.actorInfo.ActorPosition = *last_.GoalPosition;
    EXPECT_EQ(StepOnce(*causer), CommandID::CancelMove);
    EXPECT_TRUE(causer->IsFinished());
    // The damage flag, the causer's position and the rate are one record of the hit and are
    // cleared together.
    EXPECT_FALSE(situation_.actor.actorInfo.IsDamaged);
    EXPECT_FALSE(situation_.actor.actorInfo.LatestDamageCauserPosition.has_value());
    EXPECT_EQ(situation_.actor.actorInfo.LatestDamagedRate, 0);
}

TEST_F(ActionKindBattleTest, ATapItemFarFromTheUserIsUsedAfterTheWalkBack) {
    // The third value of an entry is how many are left. The first slot is empty, the second holds
    // two torches.
    situation_.actor.skillInfo.tapItems = {{1, SkillDefs::Kind::None, 0, {}},
                                           {2, SkillDefs::Kind::TapItemTorch, 2, {}}};
    const std::optional<Vector3> d = WalkableDirection({15.0f, 16.0f});
    ASSERT_TRUE(d.has_value());
    // One unit beyond the 15 within which an item is used, so a walk of 1 unit has to come first.
    situation_.actor.actorInfo.ActorPosition = user_ + *d * 16.0f;
    // The parameter 1 picks the second entry, as the UseTapItem2 below shows.
    const auto walk = Begin(ID::UseTapItem, 1, 1);
    ASSERT_EQ(StepOnce(*walk), CommandID::Move) << "16 units away: back to 15 first";
    EXPECT_NEAR((*last_.GoalPosition - Flat(user_)).magnitude(), 15.0f, 0.01f);
    situation_.actor.actorInfo.ActorPosition = *last_.GoalPosition;
    // This step only finishes the walk; the item is used in the following one.
    StepOnce(*walk);
    EXPECT_EQ(StepOnce(*walk), CommandID::UseTapItem2);
    EXPECT_TRUE(walk->IsFinished());
    // Exactly at the limit, which still counts as near: the first step gives no command at all,
    // not even a cancel, and the second uses the item.
    situation_.actor.actorInfo.ActorPosition = user_ + Vector3(15.0f, 0, 0);
    const auto near = Begin(ID::UseTapItem, 1, 2);
    EXPECT_EQ(StepOnce(*near), std::nullopt) << "at 15 units: no walk";
    EXPECT_EQ(StepOnce(*near), CommandID::UseTapItem2);
    EXPECT_TRUE(near->IsRunning()) << "a second execution after its wait";
}

TEST_F(ActionKindBattleTest, ARescueOfAPlayerWhoIsNotDownEndsWithoutAMove) {
    // The parameter is the id of the player to rescue. SetUp waited until this player was in
    // Control, so there is nobody to pick up.
    const auto rescue = Begin(ID::RescuePlayer, PlayerManager::Instance()->CurrentPlayerId, 1);
    EXPECT_EQ(StepOnce(*rescue), CommandID::CancelMove);
    EXPECT_TRUE(rescue->IsFinished());
}

TEST(AttackSignShapeTest, TheCircleAndRectRulesPointOutOfTheSign) {
    using Avoid = ActionSequence_AvoidAttackSign;
    AttackSignInfo circle;
    circle.shapeKind = AttackSignInfo::ShapeKind::Circle;
    circle.fanShapeRadius = 3.0f;
    // The centre is at the origin and the actor 1 unit to the right of it, so the way out is +x.
    // The rule alone stops 0.5 beyond the edge; the further unit seen in the battle test is not
    // part of it.
    const Avoid::Escape out = Avoid::CalcAvoidAttackSignPosition_CircleShape(circle, Vector3(1, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(out.distance, 3.0f) << "0.5 + (3 - 1) + 0.5";
    EXPECT_FLOAT_EQ(out.direction.x, 1.0f);

    AttackSignInfo rect;
    rect.shapeKind = AttackSignInfo::ShapeKind::Rect;
    // The distance is the actor's radius, the way left to the long side and a margin of 0.5. On
    // the axis of the 2 x 5 sign that way is half the width: 0.25 + 1 + 0.5 = 1.75. In the 5 x 2
    // sign the actor is already 0.5 off the axis: 0.25 + 0.5 + 0.5 = 1.25.
    const struct {
        float width, height;
        Vector3 actor;
        Vector3 direction;
        float distance;
    } cases[] = {
        // Angle 0, taller than wide: the axis (0, -1); the actor on it moves along the right normal.
        {2, 5, Vector3(0, -2, 0), Vector3(-1, 0, 0), 0.25f + 1.0f + 0.5f},
        // Wider than tall: the axis (1, 0); an actor above it (to the left) moves up.
        {5, 2, Vector3(2, 0.5f, 0), Vector3(0, 1, 0), 0.25f + (1.0f - 0.5f) + 0.5f},
    };
    for (const auto& c : cases) {
        rect.rectShapeWidth = c.width;
        rect.rectShapeHeight = c.height;
        const Avoid::Escape escape = Avoid::CalcAvoidAttackSignPosition_RectShape(rect, c.actor, 0.25f);
        EXPECT_NEAR(escape.direction.x, c.direction.x, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(escape.direction.y, c.direction.y, 1e-5f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(escape.distance, c.distance) << c.width << "x" << c.height;
    }
    // The point (1, 3) dropped onto the x axis lands on (1, 0).
    const Vector3 foot =
        Avoid::CalcPerpendicularFootPoint(Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(1, 3, 0));
    EXPECT_FLOAT_EQ(foot.x, 1.0f);
    EXPECT_FLOAT_EQ(foot.y, 0.0f);
    // Both ends of the line are the same point, so it has no direction and a projection would
    // divide by zero. The result expected is that point itself.
    EXPECT_FLOAT_EQ(Avoid::CalcPerpendicularFootPoint(Vector3(2, 2, 0), Vector3(2, 2, 0), Vector3(9, 9, 0)).x,
                    2.0f);
}

TEST(UseSpecifyTapItemTest, TheNamedKindInSlotTwoIsUsedOnceAndNothingElse) {
    Situation situation;
    situation.actor.actorInfo.CanMove = true;
    // Both slots hold the named kind but the first has none left, so the choice must look at the
    // count as well as the kind.
    situation.actor.skillInfo.tapItems = {{1, SkillDefs::Kind::TapItemTorch, 0, {}},
                                          {2, SkillDefs::Kind::TapItemTorch, 3, {}}};
    ActionSequence::CommandCache cache;
    const auto use = ActionSequenceFactory::CreteActionSequence(ID::UseSpecifyTapItem);
    // Unlike UseTapItem, this kind is given the item's kind and not a slot.
    use->SetActionParameter1(static_cast<std::uint32_t>(SkillDefs::Kind::TapItemTorch));
    use->SetNumOfExecutions(1);
    // The map is null because this kind is used on the spot and the test needs no walk.
    use->Initialize(&situation, nullptr, &cache);
    use->BeginSequence();
    use->UpdateSequence(30.0f);
    // The sequence is finished by the update, yet its command is still waiting to be fetched; a
    // caller that stopped at IsFinished would lose it.
    EXPECT_TRUE(use->IsFinished()) << "one step";
    const Command* command = use->GetNextCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Action, Command::ActionID::UseTapItem2) << "slot 1 holds none of it";
    // Fetching takes the command away, so the same use cannot be sent twice.
    EXPECT_EQ(use->GetNextCommand(), nullptr) << "once, and never a cancel";
}

}  // namespace
}  // namespace questtest
