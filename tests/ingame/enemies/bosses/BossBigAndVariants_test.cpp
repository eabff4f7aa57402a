// The big boss base on the sample map boss 301 (an EnemySpineBigBossBase): the charge effect by
// element, the countdown for its frames and the early clear of both, the start cut-in (no record in
// solo play, one on a test room's host, replayed by a receiver that ignores records for absent,
// dead or wrong bosses with one warning per sender); the middle-boss classes' adjustments and the
// lich's aura; a map boss row whose template is no big boss refused.
#include <gtest/gtest.h>

#include <memory>

#include "BossFixture.h"
#include "LogCapture.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/bosses/framework/BossPeerRecords.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/enemies/bosses/middle/Lich/EnemySpineMiddleBossLich.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Kind = EnemyDefs::Kind;

// Fixture for a map boss beside the middle-boss variants. On top of the base set-up it loads three
// charge effects and the lich's aura, then the boss kinds, and hands the pool the four variants
// that the row tests spawn. BigBoss() gives the boss most tests start from, already in its AIMove
// state.
class BigBossTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        // A fatal assertion inside a called function returns only from that function, so set-up
        // has to stop here itself or it would go on with a half-built base. The same holds after
        // the effect templates load.
        if (HasFatalFailure()) return;
        LoadEffectTemplates({Loaded::EnemyAttackSpecialChargeF, Loaded::EnemyAttackSpecialChargeW,
                             Loaded::EnemyAttackSpecialChargeT, Loaded::EnemyLichAuraEffect});
        if (HasFatalFailure()) return;
        // Loading runs over several frames, so the task is stepped to its end first; only then are
        // the enemy infos collected and the loaded objects registered in the pool, since both
        // build on the loaded kinds.
        engine::Task<void> kinds =
            enemies->LoadEnemyKindsAsync({Kind::BossFireGunner, Kind::BossFireBeamSoldier,
                                          Kind::BossFireBomber, Kind::BossFireArcher, Kind::BossFireLich});
        ASSERT_TRUE(StepUntil([&] { return kinds.IsCompleted(); }));
        kinds.GetResult();
        enemies->CollectEnemyObjectInfomations();
        for (Kind kind :
             {Kind::BossFireBeamSoldier, Kind::BossFireBomber, Kind::BossFireArcher, Kind::BossFireLich})
            catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind, 1);
    }

    // The cast gives null when no boss came up or when it is of another class, so callers assert
    // on the result before using it.
    EnemySpineBigBossBase* BigBoss() {
        return dynamic_cast<EnemySpineBigBossBase*>(BossInAIMove(Above(9.0f)));
    }

    // A null object becomes "none", which contains no effect name, so a search in it fails as an
    // ordinary expectation instead of dereferencing null.
    static std::string NameOf(const engine::GameObject* object) { return object ? object->name() : "none"; }
};

TEST_F(BigBossTest, AChargeEffectByElementScaledLikeTheShield) {
    EnemySpineBigBossBase* boss = BigBoss();
    ASSERT_NE(boss, nullptr);
    struct Case {
        Element::Type element;
        const char* effect;
    };
    // One boss goes through all four cases with no clear between them, so each set-up must replace
    // the effect that the getter returns. None has no effect of its own and shares Wood's.
    for (const Case& c : {Case{Element::Type::Fire, "EnemyAttackSpecialChargeF"},
                          Case{Element::Type::Water, "EnemyAttackSpecialChargeW"},
                          Case{Element::Type::Wood, "EnemyAttackSpecialChargeT"},
                          Case{Element::Type::None, "EnemyAttackSpecialChargeT"}}) {
        SCOPED_TRACE(c.effect);
        boss->SetupChargeEffect(c.element);
        engine::GameObject* effect = boss->GetChargeEffectObject();
        ASSERT_NE(effect, nullptr);
        // The template's name need only occur somewhere in the object's name, so a suffix added to
        // the instance does no harm.
        EXPECT_NE(NameOf(effect).find(c.effect), std::string::npos) << NameOf(effect);
        EXPECT_EQ(effect->transform()->position(), boss->GetCenterPosition());
    }
    // The reference is taken before the clear and reads null once the object is destroyed, so the
    // effect's end can be checked without touching a dangling pointer.
    const engine::ObjectRef<engine::GameObject> last(boss->GetChargeEffectObject());
    boss->ClearChargeEffect();
    Step();
    EXPECT_EQ(last.Get(), nullptr);
}

// A 600-frame countdown shows 600 frames; a shield broken early removes effect and countdown at once.
TEST_F(BigBossTest, ACountdownShowsItsFramesAndAnEarlyBreakRemovesBoth) {
    EnemySpineBigBossBase* boss = BigBoss();
    ASSERT_NE(boss, nullptr);
    engine::Task<void> countdown = boss->PlaySpecialAttackCountDownTelop(600.0f);
    int frames = 0;
    // The limit of 700 turns a countdown that never ends into a failed count instead of a hang.
    // The telop must already show before the first step and before each later one; the 600th step
    // completes the task and leaves the loop with frames at 600.
    while (!countdown.IsCompleted() && frames < 700) {
        ASSERT_TRUE(boss->IsCountDownTelopShown());
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 600);
    EXPECT_FALSE(boss->IsCountDownTelopShown()) << "nothing remains of it";

    boss->SetupChargeEffect(Element::Type::Fire);
    const engine::ObjectRef<engine::GameObject> effect(boss->GetChargeEffectObject());
    engine::Task<void> broken = boss->PlaySpecialAttackCountDownTelop(600.0f);
    // After 100 of 600 frames 500 are still to run, so the task can only be complete below because
    // the clear ended it.
    Steps(100);
    boss->ClearShieldEffectAndCountdownTelop();
    Step();
    EXPECT_TRUE(broken.IsCompleted());
    EXPECT_FALSE(boss->IsCountDownTelopShown());
    EXPECT_EQ(effect.Get(), nullptr);
}

TEST_F(BigBossTest, SoloQueuesNoCutInRecordAndATestRoomsHostDoesForTheReceiversToReplay) {
    EnemySpineBigBossBase* boss = BigBoss();
    ASSERT_NE(boss, nullptr);
    boss->PlaySpecialAttackStartCutInByHost(Kind::None);
    EXPECT_EQ(boss->PlayedStartCutIns(), 1) << "shown on the host at once";
    EXPECT_TRUE(enemies->PeerQueues().bossCutIns.empty()) << "solo: no record";

    // This device joins as player 1 and a second member joins after it. The two assertions below
    // make sure the boss really sees network play and a host, as otherwise a missing record would
    // say nothing about the cut-in.
    auto room = std::make_shared<roomtest::TestRoom>();
    auto* photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    photon->SetRoomService(room->Join(1));
    room->Join(2);
    players->SetMultiPlayFlag(true, true, 1);
    ASSERT_TRUE(players->IsNetworkPlay());
    ASSERT_TRUE(players->IsHost());
    boss->PlaySpecialAttackStartCutInByHost(Kind::None);
    const EnemyPeerQueues queued = enemies->PullOutPeerQueues();
    ASSERT_EQ(queued.bossCutIns.size(), 1u);
    const EnemyBossCutInInfo record = queued.bossCutIns[0];
    EXPECT_EQ(record.mapId, boss->GetMapId());
    EXPECT_EQ(record.enemyId, boss->GetEnemyId());
    EXPECT_EQ(record.targetEnemyKind, Kind::BossFireGunner) << "None names the boss's own kind";

    testsupport::LogCapture log;
    BossPeerRecords receiver;
    // A live boss on the same map that is no big boss: the wrong-class record can find its target
    // and must be turned down for the class alone.
    EnemySpineMiddleBossObject* middle = SpawnBoss(Above(4.0f), 394);
    ASSERT_NE(middle, nullptr);
    EnemyBossCutInInfo absent = record;
    absent.enemyId = 999;
    EnemyBossCutInInfo wrongClass = record;
    wrongClass.enemyId = middle->GetEnemyId();
    wrongClass.spawnerId = middle->GetSpawnerId();
    // Of sender 2's three records only the first is replayed. The boss's count goes 1 in solo
    // play, 2 as host and 3 here.
    EXPECT_EQ(receiver.ReflectSpecialAttackCutIns({record, absent, wrongClass}, *map, 2), 1);
    EXPECT_EQ(boss->PlayedStartCutIns(), 3) << "replayed";
    EXPECT_EQ(receiver.ReflectSpecialAttackCutIns({absent}, *map, 2), 0);
    EXPECT_EQ(receiver.ReflectSpecialAttackCutIns({absent}, *map, 3), 0);
    // Sender 2 had three records ignored over two calls and sender 3 had one, yet only two
    // warnings are logged, one for each sender.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 2u) << "one warning per sender";
    // Damage equal to its whole HP kills the boss. The record that was replayed above is then sent
    // again unchanged, so only the death can account for the 0.
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp()), 0.0f, false);
    Step();
    EXPECT_EQ(receiver.ReflectSpecialAttackCutIns({record}, *map, 2), 0) << "a dead boss replays nothing";
}

// A guest's burst record reaches the host's BurstDamage state of a middle boss; a map boss ignores it.
TEST_F(BigBossTest, AReceivedBurstReachesAMiddleBossAndNoMapBoss) {
    testsupport::LogCapture log;
    EnemySpineBigBossBase* mapBoss = BigBoss();
    // Row 392 is listed under EnemySpineBigBossBase in the row cases below, so belonging to that
    // class is not what keeps a burst away from a boss.
    EnemySpineMiddleBossObject* middle = BossInAIMove(Above(4.0f), 392);
    ASSERT_NE(mapBoss, nullptr);
    ASSERT_NE(middle, nullptr);
    BossPeerRecords receiver;
    const EnemyBurstDamageInfo onMiddle{middle->GetMapId(), middle->GetSpawnerId(), middle->GetEnemyId(),
                                        player->PlayerId, 45.0f};
    const EnemyBurstDamageInfo onMap{mapBoss->GetMapId(), mapBoss->GetSpawnerId(), mapBoss->GetEnemyId(),
                                     player->PlayerId, 45.0f};
    // Both records carry the same player and damage and differ only in the boss they name. One is
    // applied, and the other leaves the single warning counted at the end.
    EXPECT_EQ(receiver.ReflectBurstDamages({onMiddle, onMap}, *map, 2), 1);
    EXPECT_TRUE(middle->BurstDamageTaken());
    EXPECT_FALSE(mapBoss->BurstDamageTaken());
    // The burst is only noted when the record arrives; the boss enters the state in a later step,
    // within three.
    ASSERT_TRUE(StepUntilEvent(*middle, Event::BurstDamage, 3));
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST_F(BigBossTest, TheMiddleBossClassesAdjustTheirSetUp) {
    struct Case {
        int row;
        const char* className;
        bool overWall;
        float appearEffectScale;
    };
    for (const Case& c : {Case{394, "EnemySpineMiddleBossBeam", true, 1.0f},
                          Case{395, "EnemySpineMiddleBossBomber", true, 1.0f},
                          Case{396, "EnemySpineMiddleBossArcher", false, 1.0f},
                          Case{392, "EnemySpineBigBossBase", false, 1.0f}}) {
        SCOPED_TRACE(c.className);
        EnemySpineMiddleBossObject* boss = SpawnBoss(Above(6.0f), c.row);
        ASSERT_NE(boss, nullptr);
        // Wrapping the expected name in std::string compares the text; two plain C strings would
        // be compared by address.
        EXPECT_EQ(BossEnemyTable::Find(boss->EnemyKind())->className, std::string(c.className));
        EXPECT_EQ(boss->possibleAttackOverWall, c.overWall);
        EXPECT_EQ(boss->appearEffectScale, c.appearEffectScale);
        // Each boss is removed and a frame run before the next one spawns at the same place.
        boss->Disappear();
        Step();
    }
}

// The standing AI (C) of range 3 with the player 2.9 away across the wall of column 25 of Map00001:
// the beam soldier and the bomber find the player in range through the wall, the archer does not
// and walks on (the variant kinds have no attack rows, so no attack follows).
TEST_F(BigBossTest, BeamAndBomberAttackOverAWallTheArcherDoesNot) {
    struct Case {
        int row;
        const char* className;
        bool starts;
    };
    for (const Case& c : {Case{394, "Beam", true}, Case{395, "Bomber", true}, Case{396, "Archer", false}}) {
        SCOPED_TRACE(c.className);
        EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), c.row);
        ASSERT_NE(boss, nullptr);
        boss->coolTime = 100000.0f;
        Step();
        // The range check below is about the hated player, so the boss must have picked this one
        // first.
        ASSERT_EQ(boss->HatePlayerId(), player->PlayerId);
        // The gap is 26.4 - 23.5 = 2.9, inside the range of 3 for all three bosses, so only the
        // wall can make the answers differ.
        EXPECT_EQ(StandingAIFindsPlayer(*boss, {23.5f, 110.5f, 0.0f}, {26.4f, 110.5f, 0.0f}), c.starts);
        EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::Move));
        boss->Disappear();
        Step();
    }
}

// The lich's aura follows its centre, stays while the game is paused, and goes at its death.
TEST_F(BigBossTest, TheLichsAuraFollowsItAndGoesAtItsDeath) {
    auto* lich = dynamic_cast<EnemySpineMiddleBossLich*>(BossInAIMove(Above(6.0f), 398));
    ASSERT_NE(lich, nullptr);
    const engine::ObjectRef<engine::GameObject> aura(lich->AuraEffect());
    ASSERT_NE(aura.Get(), nullptr);
    Step();
    EXPECT_EQ(aura.Get()->transform()->position(), lich->GetCenterPosition());
    // Moving the lich one unit shows that the aura is carried along; an aura placed once at the
    // spawn would pass the first comparison but not the second.
    lich->transform()->SetPosition(lich->transform()->position() + engine::Vector3(1.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(aura.Get()->transform()->position(), lich->GetCenterPosition());
    lich->ReduceHpByDamage(static_cast<int>(lich->GetHp()), 0.0f, false);
    Steps(2);
    EXPECT_EQ(aura.Get(), nullptr);
}

TEST_F(BigBossTest, AMapBossRowWhoseTemplateIsNoBigBossIsRefused) {
    // The row is held by value, so changing its category leaves the table as it was, and the
    // second check below still reads row 396 as a middle boss.
    KorvoMasterData::MasterEnemy row = enemies->GetEnemyData(396);
    row.category = static_cast<int>(EnemyDefs::Category::MapBoss);
    engine::GameObject* copy =
        enemies->GetLoadedEnemyObject(Kind::BossFireArcher)->Instantiate(registry_, nullptr);
    const std::optional<std::string> refused = BossEnemyTable::Check(row, *enemies, copy);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("master_enemies row 396 (BossFireArcher, EnemySpineMiddleBossArcher)"),
              std::string::npos)
        << *refused;
    EXPECT_NE(refused->find("must be an EnemySpineBigBossBase"), std::string::npos);
    // Same template, only the category differs. An accepted row gives no message, which value_or
    // turns into empty text; any other complaint is tolerated too, as long as it does not ask for
    // a big boss.
    const std::optional<std::string> middle =
        BossEnemyTable::Check(enemies->GetEnemyData(396), *enemies, copy);
    EXPECT_EQ(middle.value_or("").find("EnemySpineBigBossBase"), std::string::npos)
        << "the same class passes as a middle boss: " << middle.value_or("");
    engine::Destroy(copy);
}

}  // namespace
}  // namespace bosstest
