// The boss attack family against the rows: every attack kind has its process or waits in the list
// of kinds not built yet, which only shrinks; every built kind attacks on each sample boss row that
// names it; every sample boss row and its attack rows meet their requirements, but for the bosses
// not built yet; a boss whose attack's kind is not built yet has no attack rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/core/EnemyBulletManager.h"

namespace bosstest {
namespace {

using AttackKind = EnemyAttackDefs::Kind;

// The kinds that name bullets of other attacks, never a process.
const std::set<AttackKind> kBulletKinds = {AttackKind::FireBalls, AttackKind::ChasingWaterBalls};

// The kinds without a process yet: a kind leaves the list when its process lands.
const std::set<AttackKind> kNotBuiltYet = {
    AttackKind::NWayShot,
    AttackKind::BearSlash,
    AttackKind::MultiBites,
    AttackKind::MultiDash,
    AttackKind::WoodBearBossSpecial,
    AttackKind::MultiBoundBalls,
    AttackKind::JumpAndFallingRocks,
    AttackKind::WoodBearBossMultiSlash,
    AttackKind::JumpAndBoundBalls,
    AttackKind::OmnidirectionalBullet,
    AttackKind::GravityBullet,
    AttackKind::DashAndSlash,
    AttackKind::OddToEvenArea,
    AttackKind::DungeonBossSummonTentacles,
    AttackKind::DungeonBossVineAttack,
    AttackKind::DungeonBossRandomBomb,
    AttackKind::DungeonBossRotatingBeam,
    AttackKind::DungeonBossThrowingBomb,
    AttackKind::DungeonBossWipDashAttack,
    AttackKind::DungeonBossSpecialAttack,
    AttackKind::RollingCrossBar,
    AttackKind::RollingBall,
    AttackKind::HomingAreaAttack,
    AttackKind::FireLastBossSpecial,
    AttackKind::ComboStub,
    AttackKind::Pressure,
    AttackKind::DesertShortBossSpecial,
    AttackKind::DesertLongBossSpecial,
    AttackKind::HatchedGrowEgg,
    AttackKind::PandaBossJumpAndCrossTire,
};

// The kinds that hurt by the boss's body or help the bosses: they lend no shot. The heal casts only
// for a damaged boss: the sweep halves its caster's HP first.
const std::set<AttackKind> kLendNoShots = {AttackKind::DashAttack, AttackKind::TargetHealMagic,
                                           AttackKind::HealMagic};
// The summons of a boss whose spawner row links no spawners: nothing to summon.
const std::set<AttackKind> kEndAtOnceWithoutSpawners = {AttackKind::SnowMtBossSummonCrystal,
                                                        AttackKind::SnowMtBossSummonGeyser};
// The kinds whose shots outlive the attack: the snowfall goes on for its row's life, the ice
// bullets and the special's snowfall fly out their own, and the city bosses' bullets fly on after
// the hand-back until their life ends; a thrown bomb flies on and bursts after its thrower's motion,
// the poison pools last their life, the homing balls fly out theirs and the meteors fall on after
// the motion.
const std::set<AttackKind> kShotsOutliveTheAttack = {AttackKind::SnowMtBossSnowBall,
                                                     AttackKind::SnowMtBossIceMachinegun,
                                                     AttackKind::SnowMtBossSpecialAttack,
                                                     AttackKind::CityBossOmniDirectionBullet,
                                                     AttackKind::CityBossStarBitAttack,
                                                     AttackKind::CityBossTargetBullet,
                                                     AttackKind::Bomb,
                                                     AttackKind::PoisonBomb,
                                                     AttackKind::HomingBullet,
                                                     AttackKind::Meteor};
// The city bosses' special runs four of their attacks after its charge.
const std::map<AttackKind, int> kLongAttacks = {{AttackKind::CityBossSpecialAttack, 2400}};
// The kinds that end their boss: a geyser dies after its last eruption.
const std::set<AttackKind> kEndTheirBoss = {AttackKind::GeyserEruption};

// The sample bosses without their class yet, with their attack rows: a boss leaves the list when its
// class lands.
const std::map<int, std::set<int>> kBossesNotBuiltYet = {};
// The sample bosses of a built class whose attack's kind is not built yet: they stand without
// attack rows. A boss leaves the list when its kind lands with its row (the yellow crystal's bars).
const std::map<int, AttackKind> kBossesAwaitingTheirAttack = {{324, AttackKind::RollingCrossBar}};

TEST(BossAttackKinds, EveryKindHasItsProcessOrIsListedAsNotBuiltYet) {
    int built = 0;
    for (const EnumMember<AttackKind>& member : EnumMembers<AttackKind>::List()) {
        const AttackKind kind = member.value;
        if (kind == AttackKind::None) continue;
        SCOPED_TRACE(member.name);
        const bool hasProcess = EnemyAttack::IsExistProcesser(kind);
        const bool listed = kNotBuiltYet.contains(kind) || kBulletKinds.contains(kind);
        EXPECT_NE(hasProcess, listed) << (hasProcess ? "built: take it off the list" : "list it or build it");
        EXPECT_EQ(EnemyAttack::FindEntry(kind) != nullptr, hasProcess);
        built += hasProcess;
    }
    EXPECT_EQ(built, static_cast<int>(EnemyAttack::Entries().size()));
    EXPECT_FALSE(EnemyAttack::IsExistProcesser(AttackKind::None));
    EXPECT_FALSE(EnemyAttack::IsExistProcesser(static_cast<AttackKind>(9)));
}

// Two creations give two processes; None and 9 (no member) give none.
TEST(BossAttackKinds, CreateProcesserMakesANewProcessEachTime) {
    const auto first = EnemyAttack::CreateProcesser(AttackKind::StraightBullet);
    const auto second = EnemyAttack::CreateProcesser(AttackKind::StraightBullet);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Context(), nullptr) << "unbound";
    EXPECT_EQ(EnemyAttack::CreateProcesser(AttackKind::None), nullptr);
    EXPECT_EQ(EnemyAttack::CreateProcesser(static_cast<AttackKind>(9)), nullptr);
    EXPECT_EQ(EnemyAttack::CreateProcesser(AttackKind::FireBalls), nullptr);
}

class BossAttackSweep : public BossTest {
  protected:
    // The sample's built bosses beside 301: the lich 302, the steel titan 311, the beam soldier 312,
    // the monk 313, the archer 314, the red cap 105, the snow mountain's boss 321, its crystals
    // 322-324 and geyser 325, the city bosses 331-333 (their bullets from the enemy bullet manager) and
    // the water bomber 346.
    std::vector<EnemyDefs::Kind> MoreBossKinds() const override {
        return {EnemyDefs::Kind::BossFireLich,         EnemyDefs::Kind::BossFireSteeltitan,
                EnemyDefs::Kind::BossWoodBeamSoldier,  EnemyDefs::Kind::BossFireMonk,
                EnemyDefs::Kind::BossWoodArcher,       EnemyDefs::Kind::BossFireRedCap,
                EnemyDefs::Kind::BossSnowMountainBoss, EnemyDefs::Kind::BossWaterGreenCrystal,
                EnemyDefs::Kind::BossWaterRedCrystal,  EnemyDefs::Kind::BossFireYellowCrystal,
                EnemyDefs::Kind::BossFireGeyser,       EnemyDefs::Kind::BossWaterCityBoss,
                EnemyDefs::Kind::BossWoodCityBoss,     EnemyDefs::Kind::BossWaterRareCityBoss,
                EnemyDefs::Kind::BossWaterBomber};
    }
    void SetUp() override {
        BossTest::SetUp();
        if (HasFatalFailure()) return;
        pooledBullets = engine::GameObject::Create("EnemyBulletManager")->AddComponent<EnemyBulletManager>();
    }
    void Pause(bool pause) {
        GameManager::Instance()->RequestPauseStatus(pause);
        Step();
    }
    int LentShots() const {
        int lent = 0;
        for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
            if (entry.pooled) lent += LentAttacks(entry.kind);
        return lent + pooledBullets->GetActiveBulletCount();
    }
    EnemyBulletManager* pooledBullets = nullptr;
    // The sample's attack row of the id; none for the rows the test tables add.
    static const KorvoMasterData::MasterEnemyAttack* SampleAttack(int id) {
        for (const auto& row : *Sample().GetEnemyAttacks())
            if (row.id == id) return &row;
        return nullptr;
    }
    // The sample boss rows of a built boss class.
    std::vector<const KorvoMasterData::MasterEnemy*> BuiltBossRows() const {
        std::vector<const KorvoMasterData::MasterEnemy*> rows;
        for (const auto& row : *Sample().GetEnemies())
            if (BossEnemyTable::IsBossRow(row) && BossEnemyTable::Find(row.EnemyKind()))
                rows.push_back(&enemies->GetEnemyData(row.id));
        return rows;
    }
};

// Each built kind on each sample attack row of a built boss that names it: the boss enters Attack,
// stands in the action pause, lends its shots, returns to AIMove, its shots go back to their pools
// and nothing is logged.
TEST_F(BossAttackSweep, EveryBuiltKindAttacksOnItsSampleRows) {
    std::set<AttackKind> swept;
    for (const KorvoMasterData::MasterEnemy* bossRow : BuiltBossRows()) {
        const EnemyManager::BossAttackTable* attacks =
            enemies->GetEnemyAttackDictionaryByKind(bossRow->EnemyKind());
        if (kBossesAwaitingTheirAttack.contains(bossRow->id)) {
            EXPECT_EQ(attacks, nullptr) << "boss " << bossRow->id << " has attack rows: take it off the list";
            continue;
        }
        ASSERT_NE(attacks, nullptr);
        for (const auto& [actionId, attack] : *attacks) {
            if (!SampleAttack(attack->id)) continue;
            SCOPED_TRACE(testing::Message() << "boss " << bossRow->id << ", row " << attack->id << " ("
                                            << NameOf(attack->AttackKind()) << ")");
            ASSERT_TRUE(EnemyAttack::IsExistProcesser(attack->AttackKind()));
            swept.insert(attack->AttackKind());
            testsupport::LogCapture log;
            EnemySpineMiddleBossObject* boss = BossInAIMove(Above(7.0f), bossRow->id);
            ASSERT_NE(boss, nullptr);
            boss->coolTime = 100000.0f;
            Step();
            boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
            if (attack->AttackKind() == AttackKind::TargetHealMagic)
                boss->ReduceHpByDamage(static_cast<int>(boss->GetHp() / 2), 0.0f, false);
            // The city special lands on the start: the player stands clear of its converging stars,
            // whose break effects have no templates yet.
            PlacePlayer(player,
                        attack->AttackKind() == AttackKind::CityBossSpecialAttack ? Above(10.0f) : start());
            boss->ChangeAttackState(static_cast<std::int16_t>(actionId));
            Step();
            if (kEndAtOnceWithoutSpawners.contains(attack->AttackKind())) {
                EXPECT_TRUE(boss->IsMoving()) << "nothing to summon: back to AIMove at once";
                EXPECT_EQ(LentShots(), 0);
                boss->Disappear();
                Step();
                EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
                continue;
            }
            ASSERT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AttackState");
            ASSERT_NE(boss->ActionProcesser(), nullptr);
            Steps(10);
            Pause(true);
            const engine::Vector3 paused = boss->transform()->position();
            const int signs =
                boss->ActionProcesser()->Signs().RectCount() + boss->ActionProcesser()->Signs().CircleCount();
            Steps(120);
            EXPECT_LT((boss->transform()->position() - paused).magnitude(), 5e-3f)
                << "it stands in the pause";
            ASSERT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AttackState")
                << "nothing runs on";
            EXPECT_EQ(
                boss->ActionProcesser()->Signs().RectCount() + boss->ActionProcesser()->Signs().CircleCount(),
                signs);
            Pause(false);
            int mostLent = 0;
            const bool endsBoss = kEndTheirBoss.contains(attack->AttackKind());
            const auto over = [&] {
                return endsBoss ? boss->LastEventId() == BossEnemyObject::Id(Event::Dead) : boss->IsMoving();
            };
            const int frames =
                kLongAttacks.contains(attack->AttackKind()) ? kLongAttacks.at(attack->AttackKind()) : 900;
            for (int step = 0; step < frames && !over(); ++step) {
                Step();
                mostLent = std::max(mostLent, LentShots());
            }
            EXPECT_TRUE(over()) << (endsBoss ? "dead" : "back to AIMove");
            // A cut ends its own short life after the boss has moved on (at most 30 frames); the city
            // bosses' bullets end theirs (at most 4 s). The shots lent meanwhile count too.
            for (int step = 0; step < 40; ++step) {
                Step();
                mostLent = std::max(mostLent, LentShots());
            }
            // The snowfall (6 s of the sample row) ends, then its balls at their life (5 s); the city
            // bullets end within 4 s.
            if (kShotsOutliveTheAttack.contains(attack->AttackKind()))
                for (int step = 0; step < 900 && LentShots() > 0; ++step)
                    Step();
            if (kLendNoShots.contains(attack->AttackKind()))
                EXPECT_EQ(mostLent, 0) << "it lends no shot";
            else
                EXPECT_GT(mostLent, 0) << "it lends its shots";
            EXPECT_EQ(LentShots(), 0) << "its shots are back in their pools";
            boss->Disappear();
            Step();
            // A boss that dies logs its death line only.
            for (const auto& entry : log.Entries())
                EXPECT_TRUE(endsBoss && entry.message.find("died at frame") != std::string::npos)
                    << entry.message;
        }
    }
    for (const EnemyAttackEntry& entry : EnemyAttack::Entries())
        EXPECT_TRUE(swept.contains(entry.kind)) << NameOf(entry.kind) << " has no sample row of a built boss";
}

// Every sample boss row and each of its attack rows meet their requirements, but for the bosses
// not built yet, whose rows the preload refuses.
TEST_F(BossAttackSweep, EverySampleBossRowMeetsItsRequirements) {
    std::set<int> bossRows;
    for (const auto& sample : *Sample().GetEnemies()) {
        if (!BossEnemyTable::IsBossRow(sample)) continue;
        bossRows.insert(sample.id);
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(sample.id);
        SCOPED_TRACE(testing::Message() << "row " << row.id << " (" << NameOf(row.EnemyKind()) << ")");
        const BossEnemyEntry* entry = BossEnemyTable::Find(row.EnemyKind());
        const bool listed = kBossesNotBuiltYet.contains(row.id);
        EXPECT_NE(entry != nullptr, listed)
            << (listed ? "built: take it off the list" : "list it or build it");
        std::set<int> attackRows;
        for (const auto& attack : *Sample().GetEnemyAttacks())
            if (attack.enemy_kind == row.kind &&
                attack.AttackProcessType() == KorvoMasterData::MasterEnemyAttack::ProcessType::Boss)
                attackRows.insert(attack.id);
        if (listed) {
            EXPECT_EQ(attackRows, kBossesNotBuiltYet.at(row.id));
            EXPECT_TRUE(BossEnemyTable::Check(row, *enemies, nullptr).has_value());
            continue;
        }
        engine::GameObject* copy =
            enemies->GetLoadedEnemyObject(row.EnemyKind())->Instantiate(registry_, nullptr);
        // The test tables add row 109 (Pressure) to 301's kind: its sample rows are checked one by one.
        const std::optional<std::string> unmet = BossEnemyTable::Check(row, *enemies, copy);
        engine::Destroy(copy);
        if (row.EnemyKind() == EnemyDefs::Kind::BossFireGunner) {
            ASSERT_TRUE(unmet.has_value());
            EXPECT_NE(unmet->find("row 109"), std::string::npos) << *unmet;
        } else {
            EXPECT_EQ(unmet, std::nullopt);
        }
        if (const auto awaiting = kBossesAwaitingTheirAttack.find(row.id);
            awaiting != kBossesAwaitingTheirAttack.end()) {
            EXPECT_TRUE(attackRows.empty()) << "it has attack rows: take it off the list";
            EXPECT_TRUE(kNotBuiltYet.contains(awaiting->second))
                << NameOf(awaiting->second) << " is built: give the boss its row";
        } else {
            EXPECT_FALSE(attackRows.empty());
        }
        for (int id : attackRows) {
            SCOPED_TRACE(id);
            const KorvoMasterData::MasterEnemyAttack* attack = SampleAttack(id);
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(BossEnemyTable::CheckAttackRow(*attack, entry->attackClass), std::nullopt);
        }
    }
    const std::set<int> sampleBosses = {105, 301, 302, 311, 312, 313, 314, 321,
                                        322, 323, 324, 325, 331, 332, 333, 346};
    EXPECT_EQ(bossRows, sampleBosses) << "a new sample boss row is listed here";
}

}  // namespace
}  // namespace bosstest
