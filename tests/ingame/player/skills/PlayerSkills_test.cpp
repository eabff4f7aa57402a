// PlayerSkills on the sample rows: learnability, level-ups with in-place replacement, the two
// evolution rules, the five-entry limits, direct levels, the copy, bullet erasing, and the order
// of the maps' events.
#include "ingame/player/skills/PlayerSkills.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Refusal.h"
#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "ingame/player/support/OwnedSkillsFixture.h"
#include "stats/StatErrors.h"

using skilltest::OwnedSkills;
using Kind = Skill::Kind;
using Kinds = std::vector<Kind>;

namespace {

// The attack map's events as text: "+Kind=level", "-Kind=level", "Kind:old>new".
struct EventLog {
    // Both handlers capture this, and nothing here unsubscribes them, so a log must stay at its
    // address for as long as its map can still publish.
    explicit EventLog(PlayerSkills::SkillMap& map) {
        // One event may carry an addition, a removal or both. When both are set the addition is
        // written first, so a "-" entry standing before a "+" entry proves that the removal came
        // in an earlier event of its own.
        map.OnCollectionChanged.Add([this](const auto& added, const auto& removed) {
            if (added) events.push_back("+" + NameOf(added->first) + "=" + std::to_string(added->second));
            if (removed)
                events.push_back("-" + NameOf(removed->first) + "=" + std::to_string(removed->second));
        });
        map.OnValueChanged.Add([this](const auto& change) {
            // The entry is written without comparing the two values, so a change to the same level
            // shows up too, for example as "Thunder:2>2".
            events.push_back(NameOf(change.first) + ":" + std::to_string(change.second.OldValue) + ">" +
                             std::to_string(change.second.NewValue));
        });
    }
    std::vector<std::string> events;
};

}  // namespace

// Checks the weapon evolution rule: the root has to be at its maximum and the support skill owned,
// then the evolved weapon takes over the root's position. The current weapon changes with it while
// the first weapon stays the one the player began with.
TEST_F(OwnedSkills, TheEvolvedSpearTakesTheSpearsPlaceAndTheFirstWeaponStays) {
    auto player = Make({Kind::Thunder}, {Kind::SupportSkillMaxHPUp});
    StartWith(*player, Kind::ExSpear);
    // Thunder is taken after the spear so that the position can be told apart: replacement in
    // place gives {ExEvolvedSpear, Thunder}, while removing and appending would give {Thunder,
    // ExEvolvedSpear}.
    player->SkillLevelUp(Kind::Thunder);
    // The spear starts at level 1, so four level-ups bring it to 5, the level that the removal
    // event reports below. The support skill is then the one condition still open.
    LevelUp(*player, Kind::ExSpear, 4);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ExEvolvedSpear))
        << "the max-HP support skill is not owned";
    player->SkillLevelUp(Kind::SupportSkillMaxHPUp);
    ASSERT_TRUE(player->IsPossibleLearnSkill(Kind::ExEvolvedSpear));

    // Attached only now, so the level-ups that prepared the evolution are not among the expected
    // events.
    EventLog log(player->AttackSkills());
    player->SkillLevelUp(Kind::ExEvolvedSpear);
    EXPECT_EQ(Attack(*player), (Kinds{Kind::ExEvolvedSpear, Kind::Thunder}));
    EXPECT_EQ(player->GetAttackSkillLevel(Kind::ExEvolvedSpear), 1);
    EXPECT_EQ(player->GetCurrentEquipmentSkill(), Kind::ExEvolvedSpear);
    EXPECT_EQ(player->GetFirstEquipmentSkill(), Kind::ExSpear);
    EXPECT_EQ(player->GetEquipmentSkillKind(), Kind::ExEvolvedSpear);
    // Two separate events are expected. A single event carrying both sides would have been logged
    // with the addition first.
    EXPECT_EQ(log.events, (std::vector<std::string>{"-ExSpear=5", "+ExEvolvedSpear=1"}))
        << "the removal is seen before the addition";
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ExSpear))
        << "a root never comes back beside its evolution";
}

// The same replacement for a skill that is not a weapon, this time in the middle of the list, so
// that the neighbours on both sides have to keep their places.
TEST_F(OwnedSkills, TheBigRockTakesTheRocksPlaceAndAThirdSkillStaysThird) {
    auto player = Make({Kind::Thunder, Kind::Rock}, {Kind::SupportSkillAttackPowerUp});
    StartWith(*player, Kind::ExSpear);
    // The rock is not owned yet, so the first of the five calls adds it at level 1 and the other
    // four take it to 5. The spear needed only four because StartWith had already given it one
    // level.
    LevelUp(*player, Kind::Rock, 5);
    player->SkillLevelUp(Kind::Thunder);
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    ASSERT_TRUE(player->IsPossibleLearnSkill(Kind::EvolvedBigRock));
    player->SkillLevelUp(Kind::EvolvedBigRock);
    EXPECT_EQ(Attack(*player), (Kinds{Kind::ExSpear, Kind::EvolvedBigRock, Kind::Thunder}));
    EXPECT_EQ(player->GetCurrentEquipmentSkill(), Kind::ExSpear)
        << "an attack skill's evolution is no weapon change";
}

// Thunder has two possible evolutions that exclude each other: both need Thunder at its maximum
// and the support skill, and the owner's grant decides which of the two is offered.
TEST_F(OwnedSkills, ThunderEvolvesNormallyUnlessTheAssistEvolutionIsGranted) {
    auto player = Make({Kind::Thunder}, {Kind::SupportSkillAttackPowerUp});
    LevelUp(*player, Kind::Thunder, 5);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ThunderStorm)) << "the needed support skill is not owned";
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::AssistEvolvedThunder));
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::ThunderStorm));
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::AssistEvolvedThunder)) << "not granted";

    // The grant is changed after the player was made and still takes effect, so the learnability
    // query has to ask the owner at each call and must not keep an earlier answer.
    owner.grantedAssistEvolutions = {Kind::AssistEvolvedThunder};
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ThunderStorm))
        << "the granted assist evolution replaces it";
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::AssistEvolvedThunder));
    player->SkillLevelUp(Kind::AssistEvolvedThunder);
    EXPECT_EQ(Attack(*player), (Kinds{Kind::AssistEvolvedThunder}));
    // The root stays refused after this evolution as well, although Thunder itself is no longer in
    // the map.
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::Thunder));
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::AssistEvolvedThunder)) << "at its maximum level";
}

TEST_F(OwnedSkills, AnAttackSkillBelowItsMaximumCannotEvolve) {
    auto player = Make({Kind::Thunder}, {Kind::SupportSkillAttackPowerUp});
    // Four level-ups from nothing end at level 4, one short of the maximum of 5. With the support
    // skill owned as well, the level is the only reason left for the refusal.
    LevelUp(*player, Kind::Thunder, 4);
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ThunderStorm));
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::EvolvedBigRock)) << "its root is not owned";
}

// The limit counts entries, so it blocks a new kind but not an evolution, which removes its root
// and adds one entry: five stay five.
TEST_F(OwnedSkills, FiveAttackSkillsRefuseANewOneButNotAnEvolution) {
    auto player = Make({Kind::Thunder, Kind::Rock, Kind::Cutter, Kind::Blaze, Kind::Shotgun},
                       {Kind::SupportSkillAttackPowerUp});
    for (Kind kind : {Kind::Cutter, Kind::Blaze, Kind::Shotgun})
        player->SkillLevelUp(kind);
    // Five level-ups on one kind still fill one place, so four places are taken here and the rock
    // may have the last.
    LevelUp(*player, Kind::Thunder, 5);
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::Rock));
    player->SkillLevelUp(Kind::Rock);
    ASSERT_EQ(player->GetAttackSkills().Count(), 5);
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ExSpear)) << "a sixth skill";
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::ThunderStorm));
    // Levelling up a kind there is no room for is ignored without an exception. The checks below
    // make sure that neither the map nor the current weapon was touched on the way.
    player->SkillLevelUp(Kind::ExSpear);
    EXPECT_EQ(player->GetAttackSkills().Count(), 5) << "a sixth level-up changes nothing";
    EXPECT_FALSE(player->HasAttackSkill(Kind::ExSpear));
    EXPECT_EQ(player->GetCurrentEquipmentSkill(), Kind::None) << "a refused weapon is not the current one";
    player->SkillLevelUp(Kind::ThunderStorm);
    // Thunder was the fourth kind taken, so its evolution stands fourth, before the rock, even
    // though it was learned last.
    EXPECT_EQ(Attack(*player),
              (Kinds{Kind::Cutter, Kind::Blaze, Kind::Shotgun, Kind::ThunderStorm, Kind::Rock}));
}

TEST_F(OwnedSkills, FiveSupportSkillsRefuseASixthAndLevelsStopAtTheMaximum) {
    const Kinds supports = {Kind::SupportSkillMoveSpeedUp, Kind::SupportSkillCoolTimeIncrease,
                            Kind::SupportSkillRegenerate, Kind::SupportSkillItemPickupRangeUp,
                            Kind::SupportSkillShieldDamageUp};
    // The sixth kind is put on the learnable list on purpose, so that its refusal can only come
    // from the limit of five.
    Kinds learnable = supports;
    learnable.push_back(Kind::SupportSkillAttackPowerUp);
    auto player = Make({}, learnable);
    for (Kind kind : supports)
        player->SkillLevelUp(kind);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::SupportSkillAttackPowerUp));
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    EXPECT_EQ(Support(*player), supports);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::SupportSkillMoveSpeedUp)) << "at its maximum";
    // The one level already owned is this skill's maximum, so a further level-up leaves it at 1
    // and throws nothing.
    player->SkillLevelUp(Kind::SupportSkillMoveSpeedUp);
    EXPECT_EQ(player->GetSupportSkillLevel(Kind::SupportSkillMoveSpeedUp), 1);
}

// Separates the three sources of an answer: attack skills are checked against the attack list,
// support skills against the support list, and a weapon passes without being on either.
TEST_F(OwnedSkills, OnlyLearnableKindsMayBeTaken) {
    auto player = Make({Kind::Thunder}, {Kind::SupportSkillMaxHPUp});
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::Thunder));
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::Rock));
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::ExSpear))
        << "weapons are not restricted by the attack list";
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::SupportSkillMaxHPUp));
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::SupportSkillAttackPowerUp));
    EXPECT_TRUE(player->IsAttackSkillLearnable(Kind::Thunder));
    EXPECT_FALSE(player->IsSupportSkillLearnable(Kind::SupportSkillAttackPowerUp));
}

TEST_F(OwnedSkills, TheTutorialNeverAllowsTheEvolvedWeapon) {
    // The last argument switches the tutorial on, which shows in the limit mode the player starts
    // with.
    auto player = Make({}, {Kind::SupportSkillMaxHPUp}, true);
    EXPECT_EQ(player->GetSkillUpLimitMode(), PlayerSkills::SkillUpLimitMode::WithoutEquipmentEvolutionSkill);
    StartWith(*player, Kind::ExSpear);
    LevelUp(*player, Kind::ExSpear, 4);
    player->SkillLevelUp(Kind::SupportSkillMaxHPUp);
    EXPECT_FALSE(player->IsPossibleLearnSkill(Kind::ExEvolvedSpear));
    // Nothing but the mode changes between the two checks, so the earlier refusal came from the
    // mode and not from a missing level or support skill.
    player->SetSkillUpLimitMode(PlayerSkills::SkillUpLimitMode::None);
    EXPECT_TRUE(player->IsPossibleLearnSkill(Kind::ExEvolvedSpear));
}

TEST_F(OwnedSkills, TheFirstAndFifthSupportSkillsStartWithTheOwnersBonusCapped) {
    // One row of the table: the two bonuses the owner gives, and the level expected for the kind
    // taken first and the kind taken fifth.
    struct BonusCase {
        int firstBonus, lastBonus;
        Kind first;
        int firstLevel;
        Kind fifth;
        int fifthLevel;
    };
    // A support skill starts at 1 plus its bonus, cut to its own maximum. Bonus 2 gives 1 + 2 = 3,
    // and bonus 9 gives 10, cut to 5. A last bonus of 3 gives the fifth skill 1 + 3 = 4, but a
    // skill whose maximum is 1 stays at 1.
    const BonusCase cases[] = {
        {2, 0, Kind::SupportSkillAttackPowerUp, 3, Kind::SupportSkillMaxHPUp, 1},
        {9, 0, Kind::SupportSkillAttackPowerUp, 5, Kind::SupportSkillMaxHPUp, 1},
        {0, 3, Kind::SupportSkillMoveSpeedUp, 1, Kind::SupportSkillMaxHPUp, 4},
        {2, 3, Kind::SupportSkillAttackPowerUp, 3, Kind::SupportSkillShieldDamageUp, 1},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstBonus) + "/" + std::to_string(c.lastBonus));
        // The owner is shared by all rounds of the loop, so both bonuses are set again each time,
        // including the zeros, or a value from the round before would leak in.
        owner.firstSupportBonus = c.firstBonus;
        owner.lastSupportBonus = c.lastBonus;
        const Kinds middle = {Kind::SupportSkillCoolTimeIncrease, Kind::SupportSkillRegenerate,
                              Kind::SupportSkillItemPickupRangeUp};
        Kinds learnable = middle;
        learnable.insert(learnable.end(), {c.first, c.fifth});
        auto player = Make({}, learnable);
        player->SkillLevelUp(c.first);
        // These three become the second to fourth support skills. They must start at 1 whatever
        // the bonuses are, which shows that the position decides and not the kind.
        for (Kind kind : middle)
            player->SkillLevelUp(kind);
        player->SkillLevelUp(c.fifth);
        EXPECT_EQ(player->GetSupportSkillLevel(c.first), c.firstLevel);
        for (Kind kind : middle)
            EXPECT_EQ(player->GetSupportSkillLevel(kind), 1);
        EXPECT_EQ(player->GetSupportSkillLevel(c.fifth), c.fifthLevel);
    }
}

TEST_F(OwnedSkills, DirectLevelsAreCappedAndANewKindNeedsRoom) {
    auto player = Make({}, {});
    EventLog log(player->AttackSkills());
    // Three direct settings in a row: 9 is cut to the maximum and arrives as an addition at 5, 2
    // lowers the level, and the repeated 2 is still published as a change.
    player->SetAttackSkillLevel(Kind::Thunder, 9);
    player->SetAttackSkillLevel(Kind::Thunder, 2);
    player->SetAttackSkillLevel(Kind::Thunder, 2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"+Thunder=5", "Thunder:5>2", "Thunder:2>2"}));
    // Together with Thunder these are six kinds. The first four fill the map to five, and the
    // spear, being last, is dropped without an exception.
    for (Kind kind : {Kind::Cutter, Kind::Blaze, Kind::Shotgun, Kind::Rock, Kind::ExSpear})
        player->SetAttackSkillLevel(kind, 1);
    EXPECT_EQ(Attack(*player), (Kinds{Kind::Thunder, Kind::Cutter, Kind::Blaze, Kind::Shotgun, Kind::Rock}));
    player->SetSupportSkillLevel(Kind::SupportSkillAttackPowerUp, 4);
    EXPECT_EQ(player->GetSupportSkillLevel(Kind::SupportSkillAttackPowerUp), 4);
    // Zero is not a way to remove a skill: it is refused, and the level owned before stays as it
    // was.
    EXPECT_THROW(player->SetAttackSkillLevel(Kind::Rock, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(player->GetAttackSkillLevel(Kind::Rock), 1);
}

// A kind missing from the master table is an error and not a plain "no", even for the queries. The
// six calls must give the same text, and none may leave an entry behind in either map.
TEST_F(OwnedSkills, KindsWithoutRowAreRefusedNamingTheKind) {
    auto player = Make({}, {});
    const std::string refusal = "master_skills: no row for kind TapSkillHealingFollowBarrier";
    const Kind kind = Kind::TapSkillHealingFollowBarrier;
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([&] { player->SkillLevelUp(kind); }),
              refusal);
    EXPECT_EQ(
        testsupport::RefusalOf<MasterRowMissingException>([&] { player->SetAttackSkillLevel(kind, 1); }),
        refusal);
    EXPECT_EQ(
        testsupport::RefusalOf<MasterRowMissingException>([&] { player->SetSupportSkillLevel(kind, 1); }),
        refusal);
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([&] { player->GetSkillLevel(kind); }),
              refusal);
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([&] { player->IsPossibleLearnSkill(kind); }),
              refusal);
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [&] { player->SetPossibleLearnSupportSkills({kind}); }),
              refusal);
    EXPECT_TRUE(player->GetAttackSkills().empty());
    EXPECT_TRUE(player->GetSupportSkills().empty());
}

TEST_F(OwnedSkills, StatusEffectAndMissingMaterialFollowTheOwnedLevels) {
    auto player = Make({Kind::Rock}, {Kind::SupportSkillAttackPowerUp});
    // A kind that has a row but is not owned reads as level 0 and has no effect row, so callers
    // have to expect a null pointer here. An exception is kept for kinds without a row.
    EXPECT_EQ(player->GetSkillStatus(Kind::Rock).level, 0);
    EXPECT_FALSE(player->GetSkillStatus(Kind::Rock).reachedMaxLevel);
    EXPECT_EQ(player->GetSkillEffectMasterByCurrentLevel(Kind::Rock), nullptr);
    LevelUp(*player, Kind::Rock, 5);
    EXPECT_TRUE(player->GetSkillStatus(Kind::Rock).reachedMaxLevel);
    EXPECT_FALSE(player->GetSkillStatus(Kind::Rock).evolved);
    EXPECT_EQ(player->GetSkillEffectMasterByCurrentLevel(Kind::Rock)->id, 3005);
    // Names the support skill still missing for the evolution. Once that skill is owned, the
    // answer turns to None.
    EXPECT_EQ(player->GetDontHaveEvoMaterialSupportSkill(Kind::Rock), Kind::SupportSkillAttackPowerUp);
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    EXPECT_EQ(player->GetDontHaveEvoMaterialSupportSkill(Kind::Rock), Kind::None);
    EXPECT_EQ(player->GetSkillLevel(Kind::SupportSkillAttackPowerUp), 1);
    player->SkillLevelUp(Kind::EvolvedBigRock);
    EXPECT_TRUE(player->GetSkillStatus(Kind::EvolvedBigRock).evolved);
    // A single level-up is enough here, because the evolved rock's maximum level is 1.
    EXPECT_TRUE(player->GetSkillStatus(Kind::EvolvedBigRock).reachedMaxLevel);
    // The spear was not taken in this test, and the rock and its evolution do not count as
    // equipment, so there is no weapon to name.
    EXPECT_EQ(player->GetEquipmentSkillKind(), Kind::None);
}

TEST_F(OwnedSkills, TheCopyChangesNeitherTheSourceNorPublishes) {
    auto player = Make({Kind::Thunder}, {Kind::SupportSkillAttackPowerUp});
    // Activated before copying so that there is something to leave out: the copy takes over
    // skills, weapons and learnable lists but starts without resonance skills.
    player->ActivateResonanceSkill(Kind::ResonanceSkillExSpear);
    StartWith(*player, Kind::ExSpear);
    // Thunder at 5 and the support skill prepare the evolution, so the copy can go through a
    // replacement, the change most likely to show a map shared with the source.
    LevelUp(*player, Kind::Thunder, 5);
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    const auto copy = player->CreateCopyInstance();
    EXPECT_FALSE(copy->IsMultiplaySync());
    EXPECT_EQ(Attack(*copy), Attack(*player));
    EXPECT_EQ(copy->GetAttackSkillLevel(Kind::Thunder), 5);
    EXPECT_EQ(copy->GetSupportSkillLevel(Kind::SupportSkillAttackPowerUp), 1);
    EXPECT_EQ(copy->GetCurrentEquipmentSkill(), Kind::ExSpear);
    EXPECT_EQ(copy->GetFirstEquipmentSkill(), Kind::ExSpear);
    EXPECT_TRUE(copy->ResonanceSkills().empty());
    EXPECT_TRUE(copy->IsAttackSkillLearnable(Kind::Thunder));

    // Listens to the source and not to the copy, so any entry would mean that a change of the copy
    // reached the source's map.
    EventLog sourceEvents(player->AttackSkills());
    copy->SkillLevelUp(Kind::ThunderStorm);
    copy->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    // The spear is owned already, so this raises a level where the evolution above swapped an
    // entry. The source must still read level 1.
    copy->SkillLevelUp(Kind::ExSpear);
    EXPECT_EQ(Attack(*copy), (Kinds{Kind::ExSpear, Kind::ThunderStorm}));
    EXPECT_EQ(Attack(*player), (Kinds{Kind::ExSpear, Kind::Thunder}));
    EXPECT_EQ(player->GetSupportSkillLevel(Kind::SupportSkillAttackPowerUp), 1);
    EXPECT_EQ(player->GetAttackSkillLevel(Kind::ExSpear), 1);
    EXPECT_TRUE(sourceEvents.events.empty());
}

TEST_F(OwnedSkills, BulletErasingLooksAtOwnedSkillsTheirSubEffectsAndTheTapSkill) {
    auto player = Make({Kind::Rock}, {Kind::SupportSkillAttackPowerUp});
    EXPECT_FALSE(player->HasEraseEnemyBulletSkill(2));
    // The direct setter gives the evolution although its root is not owned, which spares the test
    // the whole evolution path.
    player->SetAttackSkillLevel(Kind::EvolvedBigRock, 1);
    EXPECT_TRUE(player->HasEraseEnemyBulletSkill(2)) << "through the shards";
    EXPECT_FALSE(player->HasEraseEnemyBulletSkill(3));
    // The tap skill belongs to the owner and is not in the player's maps. Setting it after the
    // player was made is enough, so the query looks it up when called.
    owner.tapSkill = Kind::TapSkillShout;
    EXPECT_TRUE(player->HasEraseEnemyBulletSkill(3));
    EXPECT_FALSE(player->HasEraseEnemyBulletSkill(4));
}

TEST_F(OwnedSkills, ResonanceSkillsActivateOnceWhileTheirAttackIsEffective) {
    PlayerSkills player(&owner, nullptr, true,
                        {Kind::ResonanceSkillExSpear, Kind::ResonanceSkillExPenetratingArrow}, false);
    // Only one of the two resonance skills handed to the constructor is effective, so activation
    // has to pick that one and leave out the other.
    owner.effectiveResonances = {Kind::ResonanceSkillExPenetratingArrow};
    player.ActivateResonanceSkills();
    // The repeated call must neither add a second entry nor raise the level, which is why both the
    // count and the level are compared with 1.
    player.ActivateResonanceSkills();
    ASSERT_EQ(player.ResonanceSkills().Count(), 1);
    EXPECT_EQ(player.ResonanceSkills().Get(Kind::ResonanceSkillExPenetratingArrow), 1);
    // Gives the reset a weapon to remove, so that the empty map and the current weapon None are a
    // result of the reset.
    player.SetAttackSkillLevel(Kind::ExSpear, 1);
    player.DebugResetAttackSkills();
    EXPECT_TRUE(player.ResonanceSkills().empty());
    EXPECT_TRUE(player.GetAttackSkills().empty());
    EXPECT_EQ(player.GetCurrentEquipmentSkill(), Kind::None);
}

TEST_F(OwnedSkills, TheCharacterRowGivesTheLearnableLists) {
    const auto* elsk = manager->GetCharacter(1);
    ASSERT_NE(elsk, nullptr);
    // The lists come from the character row here, with no later call to set them. The ASSERT above
    // stops the test first if the row is absent.
    PlayerSkills player(&owner, elsk, true, {}, false);
    EXPECT_TRUE(player.IsAttackSkillLearnable(Kind::Thunder));
    EXPECT_TRUE(player.IsAttackSkillLearnable(Kind::Rock));
    EXPECT_FALSE(player.IsAttackSkillLearnable(Kind::Cutter));
    EXPECT_TRUE(player.IsSupportSkillLearnable(Kind::SupportSkillMaxHPUp));
    EXPECT_TRUE(player.IsSupportSkillLearnable(Kind::SupportSkillAttackPowerUp));
    EXPECT_EQ(player.GetSkillUpLimitMode(), PlayerSkills::SkillUpLimitMode::None);
}
