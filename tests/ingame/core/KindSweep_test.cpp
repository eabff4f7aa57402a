// The sweep walks the enumeration, not the table: a forgotten table line fails it by name.
#include "ingame/core/InGameFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ingame/core/KindTable.h"

namespace sweeptest {

// A test family: None and the count marker have no class.
enum class Fruit : int { None = 0, Apple = 1, Pear = 2, Plum = 3, NumFruits = 4 };

}  // namespace sweeptest

// The specialisation sits in the global namespace, where the primary template lives, and must
// precede the first sweep of Fruit. It lists None and NumFruits too, so that the tests have
// members to excuse.
template <>
struct EnumMembers<sweeptest::Fruit> {
    static std::span<const EnumMember<sweeptest::Fruit>> List() {
        using F = sweeptest::Fruit;
        // The returned span only points at this array, so it must be static to outlive the call.
        static constexpr EnumMember<F> members[] = {
            {F::None, "None"}, {F::Apple, "Apple"},         {F::Pear, "Pear"},
            {F::Plum, "Plum"}, {F::NumFruits, "NumFruits"},
        };
        return members;
    }
};

namespace sweeptest {
namespace {

// The virtual destructor is needed because made_ deletes the processes through this base.
struct FruitProcess {
    virtual ~FruitProcess() = default;
};
struct Ripe : FruitProcess {};
using FruitTable = KindTable<Fruit, FruitProcess>;

class KindSweepTest : public ingametest::InGameTest {
  protected:
    // The step creates from table_, not from the parameter, so a test must set table_ to the same
    // table before it calls this.
    ingametest::KindSweepResult Sweep(const FruitTable& table, std::initializer_list<Fruit> withoutClass) {
        return SweepKinds(table, withoutClass, [this](Fruit kind) { made_.push_back(table_->Create(kind)); });
    }
    const FruitTable* table_ = nullptr;
    // Owns what the sweep created until the fixture goes, so its size counts the creations.
    std::vector<std::unique_ptr<FruitProcess>> made_;
};

TEST_F(KindSweepTest, ACompleteTableIsSweptKindByKind) {
    FruitTable table("FruitProcesser");
    table.Add({Fruit::Apple, Fruit::Pear}, &FruitTable::New<Ripe>).Add({Fruit::Plum}, &FruitTable::New<Ripe>);
    table_ = &table;
    const int frame = engine::Time::frameCount();
    const ingametest::KindSweepResult result = Sweep(table, {Fruit::None, Fruit::NumFruits});
    ingametest::ExpectSweptAll(result);
    EXPECT_EQ(result.swept, (std::vector<std::string>{"Apple", "Pear", "Plum"}));
    EXPECT_EQ(made_.size(), 3u);
    // The two excused members are skipped before the frame step, so five members give only three
    // frames.
    EXPECT_EQ(engine::Time::frameCount(), frame + 3) << "one step after each kind";
}

TEST_F(KindSweepTest, AForgottenTableLineFailsTheSweepNamingTheKind) {
    FruitTable table("FruitProcesser");
    table.Add({Fruit::Apple, Fruit::Pear}, &FruitTable::New<Ripe>);
    table_ = &table;
    const ingametest::KindSweepResult result = Sweep(table, {Fruit::None, Fruit::NumFruits});
    // Plum is a member, is not excused and has no entry, so it is reported as missing and its step
    // is not run.
    EXPECT_EQ(result.missing, (std::vector<std::string>{"Plum"}));
    // The macro absorbs the expected failure and looks for this text within its message. The
    // nonfatal form may use the local result, which the fatal form could not.
    EXPECT_NONFATAL_FAILURE(ingametest::ExpectSweptAll(result),
                            "no table line (add one, or list the kind as having "
                            "no class): Plum");
}

TEST_F(KindSweepTest, AStaleListAStrayKindAndAFailingKindAreNamed) {
    FruitTable table("FruitProcesser");
    // One table carries three faults: Apple is also excused below, Pear throws in its step, and 7
    // is no member of Fruit.
    table.Add({Fruit::Apple, Fruit::Pear, Fruit::Plum, static_cast<Fruit>(7)}, &FruitTable::New<Ripe>);
    const ingametest::KindSweepResult result =
        SweepKinds(table, {Fruit::None, Fruit::Apple, Fruit::NumFruits}, [](Fruit kind) {
            if (kind == Fruit::Pear) throw std::runtime_error("it logged an error");
        });
    EXPECT_EQ(result.listedButRegistered, (std::vector<std::string>{"Apple"}));
    // The walk over the members cannot meet 7. It is found by the closing pass over the table's
    // own kinds, and having no name it is reported by its number.
    EXPECT_EQ(result.notMembers, (std::vector<std::string>{"7"}));
    EXPECT_EQ(result.failed, (std::vector<std::string>{"Pear: it logged an error"}));
    // Plum comes after Pear, so its presence shows that a throwing kind does not end the sweep.
    // Apple is absent because an excused kind is not swept even when registered.
    EXPECT_EQ(result.swept, (std::vector<std::string>{"Plum"}));
    EXPECT_FALSE(result.Passed());
}

}  // namespace
}  // namespace sweeptest
