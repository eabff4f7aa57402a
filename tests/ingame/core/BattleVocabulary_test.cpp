// Damage kinds, the element rule and the in-game layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "ingame/core/Damage.h"
#include "ingame/core/Element.h"
#include "ingame/core/InGameLayer.h"

namespace {

using Type = Element::Type;
using Rel = Element::Relationship;

// Checks each target against each attack, with 7 cast into the enum as a value outside the four
// elements. It must act as None does and come out Even on both sides.
TEST(Element, TheRelationshipTableAndItsDamageRates) {
    const Type types[] = {Type::None, Type::Fire, Type::Water, Type::Wood, static_cast<Type>(7)};
    // rows: target None, Fire, Water, Wood, other; columns: attack in the same order.
    const Rel E = Rel::Even, A = Rel::Advantageous, D = Rel::Disadvantageous;
    // The relationship is told from the target's side. Row Fire, column Water is Disadvantageous,
    // so a Fire target takes 1.3 times the damage from Water; row Water, column Fire is
    // Advantageous and gives 0.7. Swapping the two arguments would swap the rates.
    const Rel table[5][5] = {
        {E, E, E, E, E}, {E, E, D, A, E}, {E, A, E, D, E}, {E, D, A, E, E}, {E, E, E, E, E},
    };
    for (int t = 0; t < 5; ++t) {
        for (int a = 0; a < 5; ++a) {
            EXPECT_EQ(Element::CheckRelationship(types[t], types[a]), table[t][a]) << t << " " << a;
            EXPECT_EQ(Element::IsWeak(types[t], types[a]), table[t][a] == D);
        }
    }
    EXPECT_FLOAT_EQ(Element::DamageRateByRelationship(Element::CheckRelationship(Type::Fire, Type::Water)),
                    1.3f);
    EXPECT_FLOAT_EQ(Element::DamageRateByRelationship(Element::CheckRelationship(Type::Water, Type::Fire)),
                    0.7f);
    EXPECT_FLOAT_EQ(Element::DamageRateByRelationship(Element::CheckRelationship(Type::Fire, Type::Fire)),
                    1.0f);
    EXPECT_FLOAT_EQ(Element::DamageRateByRelationship(Element::CheckRelationship(Type::None, Type::Water)),
                    1.0f);
    // A zero cast into the relationship enum gets the neutral rate, so damage is left as it was
    // and not multiplied by 0.
    EXPECT_FLOAT_EQ(Element::DamageRateByRelationship(static_cast<Rel>(0)), 1.0f);
    EXPECT_EQ(Element::GetRecommendElement(Type::Fire), 2);
    EXPECT_EQ(Element::GetRecommendElement(Type::Water), 3);
    EXPECT_EQ(Element::GetRecommendElement(Type::Wood), 1);
    EXPECT_EQ(Element::GetRecommendElement(Type::None), 0);
}

// Each predicate is tried on the whole list of kinds, so a kind wrongly accepted fails just as one
// wrongly refused does.
TEST(Damage, EachPredicateHoldsForItsKindsOnly) {
    using Enemy = Damage::Enemy;
    struct Case {
        bool (*predicate)(Enemy);
        std::initializer_list<int> kinds;
    };
    // The sets overlap: 8 is both an action and a water barrier kind, and 10 both an action and a
    // hit-stop kind. IsActionEnemyDamage leaves out 1, 2 and 5 from the list below. A caller
    // cannot treat the predicates as exclusive.
    const Case cases[] = {
        {&Damage::IsActionEnemyDamage, {0, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 255}},
        {&Damage::IsEnemyBurnDamage, {5}},
        {&Damage::IsEnemyWaterBarrierDamage, {8}},
        {&Damage::IsEnemyHitStopDamage, {1, 2, 10}},
        {&Damage::IsBlowupByChargingHorseDamage, {17}},
        {&Damage::IsEnemyPushUpStateDamage, {6}},
        {&Damage::IsEnemyFearStateDamage, {12}},
        {&Damage::IsEnemyBittenStateDamage, {13}},
        {&Damage::IsEnemyTatsumakiDamage, {14}},
        {&Damage::IsEnemyAttractionDamage, {18}},
        {&Damage::IsRPCGatherableType, {0, 1, 2}},
    };
    // The numbers have gaps, with no 15 and then a jump from 18 to 255, so they are listed rather
    // than looped over. A new kind must be added here to be tested.
    const int all[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 255};
    for (const Case& c : cases) {
        for (const int kind : all) {
            const bool expected = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(c.predicate(static_cast<Enemy>(kind)), expected) << kind;
        }
    }
}

// A mask is 1 shifted left by the layer number: Wall at 256 is layer 8, and 2 is layer 1.
TEST(InGameLayer, MasksAreTheLayerBitsAndThePredicatesPickTheirLayers) {
    EXPECT_EQ(static_cast<int>(InGameLayer::Mask::Wall), 256);
    EXPECT_EQ(static_cast<int>(InGameLayer::Mask::TransparantFX), 2);
    EXPECT_EQ(static_cast<int>(InGameLayer::Mask::BurstEnemyBlowup), 1 << 30);
    // Covers each bit of a 32-bit mask, including layer numbers that may have no name, so neither
    // predicate can accept an extra layer unnoticed.
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_EQ(InGameLayer::IsHitWallEnemy(layer), layer == 6);
        EXPECT_EQ(InGameLayer::IsFlying(static_cast<InGameLayer::Value>(layer)), layer == 10 || layer == 26);
    }
}

}  // namespace
