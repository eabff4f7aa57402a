// The registration table of a kind family: entries serving several forms, errors by kind name,
// plain and component families.
#include "ingame/core/KindTable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/LoopFixture.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "masterdata/definitions/SkillDefs.h"

namespace {

using Kind = SkillDefs::Kind;

// Create's result is deleted through this base, hence the virtual destructor.
struct Process {
    virtual ~Process() = default;
    virtual std::string Name() const = 0;
};
struct KettleProcess : Process {
    std::string Name() const override { return "kettle"; }
};
struct BalloonProcess : Process {
    std::string Name() const override { return "balloon"; }
};
using ProcessTable = KindTable<Kind, Process>;

// Builds a new table on each call, so a test that changes its copy cannot affect another. Add
// returns the table, which allows the chained calls.
ProcessTable KettleAndBalloon() {
    ProcessTable table("PlayerSkillProcesser");
    table.Add({Kind::Kettle, Kind::EvolvedKettle}, &ProcessTable::New<KettleProcess>)
        .Add({Kind::Balloon}, &ProcessTable::New<BalloonProcess>);
    return table;
}

TEST(KindTable, OneEntryServesEachOfItsForms) {
    const ProcessTable table = KettleAndBalloon();
    EXPECT_EQ(table.Create(Kind::Kettle)->Name(), "kettle");
    EXPECT_EQ(table.Create(Kind::EvolvedKettle)->Name(), "kettle");
    EXPECT_EQ(table.Create(Kind::Balloon)->Name(), "balloon");
    // The vectors are compared element by element, so the order of the kinds counts as well as
    // their presence.
    EXPECT_EQ(table.Kinds(), (std::vector<Kind>{Kind::Kettle, Kind::EvolvedKettle, Kind::Balloon}));
    EXPECT_TRUE(table.Contains(Kind::EvolvedKettle));
    // Forms are registered one by one: an entry for Balloon does not bring in EvolvedBalloon.
    EXPECT_FALSE(table.Contains(Kind::EvolvedBalloon));
}

// A refused entry adds none of its kinds.
TEST(KindTable, AKindRegisteredTwiceIsRefusedByNameAndChangesNothing) {
    // The arrays behind these lists live as long as cases because it is an aggregate initialised
    // in place with braces. Giving Case a constructor that takes the list would leave kinds
    // dangling.
    struct Case {
        std::initializer_list<Kind> kinds;
        const char* message;
    };
    // The first case puts a new kind before the clashing one, so a table that added kinds as it
    // checked them would keep EvolvedBalloon. The second repeats a kind within a single call,
    // where the table alone would show no clash.
    const Case cases[] = {
        {{Kind::EvolvedBalloon, Kind::Kettle}, "PlayerSkillProcesser: Kettle is registered twice"},
        {{Kind::Egg, Kind::EvolvedEgg, Kind::Egg}, "PlayerSkillProcesser: Egg is registered twice"},
    };
    for (const Case& c : cases) {
        ProcessTable table = KettleAndBalloon();
        try {
            table.Add(c.kinds, &ProcessTable::New<BalloonProcess>);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The three are Kettle, EvolvedKettle and Balloon from the starting table.
        EXPECT_EQ(table.Kinds().size(), 3u);
        EXPECT_FALSE(table.Contains(Kind::EvolvedBalloon));
        EXPECT_FALSE(table.Contains(Kind::Egg));
    }
    ProcessTable table("PlayerSkillProcesser");
    // A null factory is refused at registration, before any Create could call it, and its kind
    // stays unregistered.
    EXPECT_THROW(table.Add({Kind::Egg}, nullptr), ArgumentException);
    EXPECT_FALSE(table.Contains(Kind::Egg));
}

TEST(KindTable, CreatingAKindWithoutEntryNamesIt) {
    const ProcessTable table = KettleAndBalloon();
    try {
        table.Create(Kind::EvolvedBalloon);
        ADD_FAILURE() << "no error";
    } catch (const KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "PlayerSkillProcesser: no class is registered for EvolvedBalloon");
    }
    // Only the exception type is checked here, since the value has no member name to expect in the
    // message.
    EXPECT_THROW(table.Create(static_cast<Kind>(1)), KeyNotFoundException) << "a value of no member";
}

// Factories take the family's parameters.
struct LeveledProcess : Process {
    explicit LeveledProcess(int level) : level(level) {}
    std::string Name() const override { return "level " + std::to_string(level); }
    int level;
};

// Template arguments after the process type become extra parameters of Create, which New hands to
// the constructor: Create(Kind::Stone, 3) builds LeveledProcess(3).
TEST(KindTable, AFactoryIsGivenTheFamilysParameters) {
    using Table = KindTable<Kind, Process, int>;
    Table table("LeveledProcesser");
    table.Add({Kind::Stone}, &Table::New<LeveledProcess>);
    EXPECT_EQ(table.Create(Kind::Stone, 3)->Name(), "level 3");
}

// A component family: the factory adds the kind's class to the object it is given.
class SkillBehaviour : public engine::Behaviour {
  public:
    virtual std::string Name() const = 0;
};
class KettleBehaviour : public SkillBehaviour {
  public:
    std::string Name() const override { return "kettle"; }
};

class KindTableComponents : public looptest::LoopTest {};

// With a game object as the parameter, Create returns a plain pointer to a component that belongs
// to that object, so the test must not delete it. The reference parameter keeps the owner from
// being copied.
TEST_F(KindTableComponents, AComponentKindIsAddedToTheObjectItIsGiven) {
    using Table = KindTable<Kind, SkillBehaviour, engine::GameObject&>;
    Table table("PlayerSkillProcesser");
    table.Add({Kind::Kettle, Kind::EvolvedKettle}, &Table::New<KettleBehaviour>);
    engine::GameObject* owner = engine::GameObject::Create("Player");
    SkillBehaviour* made = table.Create(Kind::EvolvedKettle, *owner);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "kettle");
    // The lookup goes by the base type, which shows that the component really sits on the owner.
    EXPECT_EQ(owner->GetComponent<SkillBehaviour>(), made);
}

}  // namespace
