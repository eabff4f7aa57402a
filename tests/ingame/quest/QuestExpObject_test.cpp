// The experience pieces of a started quest: laid by the enemy manager from the quest's pools on the
// current map, claimed by a player's pick-up trigger or pulled in by the party's magnet, flown to
// their player and collected, or expired; the drop-item registry is a stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "QuestFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/ExpObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

using Kind = EnemyManager::ExpPieceKind;
using Loaded = IngameManagerDefs::LoadedObjects;
using DropKind = IDropItemRegistry::Kind;

// Runs experience pieces through their phases, Wait while lying and Move while flying, by stepping
// whole frames of a solo quest started with enemies off. Tests lay a piece, then have it claimed
// either by a picker's trigger or by writing its ownerPlayerId directly, and compare the phase,
// the player's experience, the map's count and the registry before and after. A finished piece
// goes back to its pool and is not destroyed, so tests may still read its fields afterwards.
// Experience totals are read before the drop, because the checks are on differences.
class ExpObjectTest : public QuestTest {
  protected:
    // The fatal-failure check is needed because an ASSERT in the base set-up only returns from
    // that function. The sound players are installed before the quest starts, so a pick-up can be
    // recognised by a playing source.
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        InstallAudioPlayers();
        ASSERT_TRUE(StartQuest(90001, 7));
        registry_ = DropItemObjecctManager::Instance();
        ASSERT_NE(registry_, nullptr) << "the scene's drop-item registry";
        players_ = PlayerManager::Instance();
        map_ = MapManager::Instance()->GetCurrentMapObject();
        ASSERT_NE(map_, nullptr);
        user_ = players_->CurrentPlayer();
        ASSERT_NE(user_, nullptr);
        // There is no break, so with several other members the last one visited becomes other_.
        // Null entries are skipped.
        for (const auto& [id, player] : players_->Players())
            if (id != user_->PlayerId && player) other_ = player.Get();
        ASSERT_NE(other_, nullptr);
    }

    // A piece laid by the enemy manager on the current map at `at`.
    ExpObject* Drop(Kind kind, engine::Vector3 at, int additionalPoint = 0) {
        // Returns null when the manager gives no piece or one of another type, so callers that
        // expect a failure must check. The piece is laid first and moved afterwards; no frame runs
        // in between, so its first step already sees `at`.
        auto* piece = dynamic_cast<ExpObject*>(
            EnemyManager::Instance()->InstantiateExpObject(map_, kind, additionalPoint));
        if (piece) piece->transform()->SetPosition(at);
        return piece;
    }
    // The pick-up trigger of the quest's template under the player, as its set-up makes it.
    PlayerItemPicker* AddPicker(Player& player) {
        auto* picker = Manager()->InstantiateLoadedObject<PlayerItemPicker>(
            Loaded::PlayerItemPicker, engine::Vector3::zero, engine::Quaternion(0, 0, 0, 0),
            player.transform());
        // The position is local to the player, so the trigger stays centred on the offset as the
        // player moves. Without a picker no trigger claims a piece in these tests, which is why
        // some of them set ownerPlayerId by hand.
        picker->transform()->SetLocalPosition(player.GetCenterOffset());
        picker->Setup(player.PlayerId, player.GetItemPickUpRadius());
        return picker;
    }
    // True in both Wait and Move, so a piece in flight still counts as lying. It turns false once
    // the piece is collected, expired or released.
    static bool Lying(const ExpObject& piece) {
        return piece.gameObject()->activeSelf() && piece.phase != ExpObject::Phase::None;
    }
    // Matches part of the clip's name, and tests the clip for null first because a source may have
    // none.
    static bool PickupSoundPlaying() {
        for (const engine::AudioSource* source : engine::FindObjectsByType<engine::AudioSource>())
            if (source->isPlaying() && source->clip() &&
                source->clip()->name().find("AcquisitionExperienceChips") != std::string::npos)
                return true;
        return false;
    }
    // Counts per pool, not per kind: small and big pieces of one colour share a pool.
    int IdlePieces(Loaded kind) { return Manager()->Pool()->loadedObjectPools().CountInactive(kind); }
    // The request is followed by one frame, so the new pause state has been through a step when
    // this returns.
    void Pause(bool paused) {
        GameManager::Instance()->RequestPauseStatus(paused);
        Step();
    }

    // Hides the base fixture's registry_, the component registry. Base methods such as
    // BuildIngameScene still use their own; inside this class the name means the drop items.
    DropItemObjecctManager* registry_ = nullptr;
    PlayerManager* players_ = nullptr;
    MapObject* map_ = nullptr;
    Player* user_ = nullptr;
    Player* other_ = nullptr;
};

// The extra points are added to the kind's own worth, and the sum selects the look. Blue with 3
// more is worth 4 and takes the big scale; Purple with 500 more is worth 510 and comes from the
// red pool as a big piece. A negative extra adds nothing: Red with -3 stays at 100.
TEST_F(ExpObjectTest, TheEnemyManagerLaysAPieceOfTheKindItsWorthSelectsAtThatKindsScale) {
    struct Case {
        Kind kind;
        int additionalPoint;
        Loaded pool;
        int exp;
        float scale;
    };
    // Sample rows: exp 1, 5, 10, 50, 100, 500 for Blue..BigRed; scales 1.0 and 1.5 (Big).
    const std::vector<Case> cases = {{Kind::Blue, 0, Loaded::ExpBlue, 1, 1.0f},
                                     {Kind::BigBlue, 0, Loaded::ExpBlue, 5, 1.5f},
                                     {Kind::Red, -3, Loaded::ExpRed, 100, 1.0f},
                                     {Kind::Blue, 3, Loaded::ExpBlue, 4, 1.5f},
                                     {Kind::Purple, 500, Loaded::ExpRed, 510, 1.5f}};
    // Running totals, because no frame passes in the loop and earlier pieces stay on the map. The
    // worth goes 1, 6, 106, 110, 620.
    int lying = 0, worth = 0;
    for (const Case& c : cases) {
        ExpObject* piece =
            Drop(c.kind, user_->GetCenterPosition() + engine::Vector3(30, 0, 0), c.additionalPoint);
        ASSERT_NE(piece, nullptr);
        ++lying;
        EXPECT_EQ(piece->Exp, c.exp) << static_cast<int>(c.kind);
        EXPECT_EQ(piece->myLoadedObjectsKind, c.pool);
        EXPECT_EQ(piece->transform()->localScale(), engine::Vector3(c.scale, c.scale, c.scale));
        EXPECT_EQ(piece->phase, ExpObject::Phase::Wait);
        EXPECT_EQ(piece->mapObj.Get(), map_);
        EXPECT_EQ(map_->ExpObjectCount, lying);
        EXPECT_EQ(registry_->GetObject(DropKind::ExpItem, piece->dropItemUUID), piece);
        worth += c.exp;
        EXPECT_EQ(registry_->GetDropedTotalExp(), worth) << "the pieces lying on the map";
        EXPECT_EQ(piece->gameObject()->layer(), static_cast<int>(InGameLayer::Value::DropItem));
        EXPECT_NE(piece->rigidBody.Get(), nullptr);
        const auto* trigger = piece->GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
    }
    // A kind without a worth must throw before the map's count is raised, or the count would stay
    // too high.
    EXPECT_THROW(EnemyManager::Instance()->InstantiateExpObject(map_, Kind::None, 0), std::out_of_range);
    EXPECT_EQ(map_->ExpObjectCount, lying);
}

TEST_F(ExpObjectTest, AnUnclaimedPieceLiesItsLifetimeOfActionTimeThenGoesBackWithoutExperience) {
    EXPECT_FLOAT_EQ(players_->ExpObjectLifeTimeFrame, 600.0f) << "10 s of master data";
    players_->ExpObjectLifeTimeFrame = 40.0f;
    const int userExp = user_->GetExp(), otherExp = other_->GetExp();
    ExpObject* piece = Drop(Kind::Blue, user_->GetCenterPosition() + engine::Vector3(30, 0, 0));
    // Counted after the drop, when this piece is already out of the pool, so its return shows as
    // exactly one more.
    const int idle = IdlePieces(Loaded::ExpBlue);
    for (int i = 0; i < 10; ++i)
        Step();
    Pause(true);
    // Both counters are read after the pausing frame, so the thirty frames that follow must leave
    // them exactly as they are.
    const float timer = piece->timer, elapsed = piece->elapsedFrame;
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FLOAT_EQ(piece->timer, timer) << "no time passes in the action pause";
    EXPECT_FLOAT_EQ(piece->elapsedFrame, elapsed);
    Pause(false);
    // Ten of the forty frame units were used before the pause, so about thirty remain and sixty
    // frames leave a margin.
    ASSERT_TRUE(StepUntil([&] { return !Lying(*piece); }, 60));
    EXPECT_GE(piece->timer, 40.0f);
    EXPECT_EQ(IdlePieces(Loaded::ExpBlue), idle + 1) << "back in its pool, not destroyed";
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_EQ(map_->ExpObjectCount, 0);
    EXPECT_EQ(registry_->GetCount(DropKind::ExpItem, 0), 0);
    EXPECT_EQ(user_->GetExp(), userExp);
    EXPECT_EQ(other_->GetExp(), otherExp);
}

// Pins the limit as inclusive. Each 1/60 s step adds 1.0 to the timer: after 39 steps it is 39 and
// the piece lies, and the fortieth step reaches 40 and ends it.
TEST_F(ExpObjectTest, APieceExpiresAtTheStepItsTimerReachesTheLifetime) {
    players_->ExpObjectLifeTimeFrame = 40.0f;
    ExpObject* piece = Drop(Kind::Blue, user_->GetCenterPosition() + engine::Vector3(30, 0, 0));
    for (int i = 0; i < 39; ++i)
        Step();
    EXPECT_TRUE(Lying(*piece));
    EXPECT_FLOAT_EQ(piece->timer, 39.0f);
    Step();
    EXPECT_FALSE(Lying(*piece));
}

// The first round is the control: with a long lifetime the claimed piece starts to fly. The second
// round makes the lifetime run out on the very step that would start the flight, and the expiry
// must win, giving no experience.
TEST_F(ExpObjectTest, APieceClaimedOnTheStepItExpiresGoesByTheExpiry) {
    AddPicker(*user_);
    for (bool expires : {false, true}) {
        const int userExp = user_->GetExp();
        ExpObject* piece = Drop(Kind::Purple, user_->GetCenterPosition());
        ASSERT_TRUE(StepUntil([&] { return piece->ownerPlayerId != 0; }, 5));
        EXPECT_EQ(piece->ownerPlayerId, user_->PlayerId);
        EXPECT_EQ(piece->phase, ExpObject::Phase::Wait) << "the switch comes at the next step";
        // The lifetime is changed while the piece is already lying, and the change still counts,
        // so it is not fixed at the drop. Timer plus one is reached on exactly the next step.
        players_->ExpObjectLifeTimeFrame = expires ? piece->timer + 1.0f : 600.0f;
        Step();
        if (expires) {
            EXPECT_FALSE(Lying(*piece));
            EXPECT_EQ(user_->GetExp(), userExp);
        } else {
            EXPECT_EQ(piece->phase, ExpObject::Phase::Move);
            // The first piece is seen through to its end, so its experience is already in the
            // total that the second round reads as its start.
            ASSERT_TRUE(StepUntil([&] { return !Lying(*piece); }, 100));
        }
    }
}

TEST_F(ExpObjectTest, APlayersPickerNamesItsPlayerAndSizesItsTrigger) {
    PlayerItemPicker* picker = AddPicker(*user_);
    EXPECT_EQ(picker->GetPlayer(), user_);
    EXPECT_EQ(picker->GetPlayerId(), user_->PlayerId);
    EXPECT_EQ(picker->gameObject()->layer(), static_cast<int>(InGameLayer::Value::PlayerItemPicker));
    ASSERT_NE(picker->myCollider.Get(), nullptr);
    EXPECT_TRUE(picker->myCollider->isTrigger());
    EXPECT_FLOAT_EQ(picker->myCollider->radius(), user_->GetItemPickUpRadius());
    // The stored radius and the collider's radius must change together; the collider's is the one
    // physics uses.
    picker->UpdateRadius(0.25f);
    EXPECT_FLOAT_EQ(picker->radius, 0.25f);
    EXPECT_FLOAT_EQ(picker->myCollider->radius(), 0.25f);
    // The player is looked up by id at each call, so a changed id takes effect at once and an
    // unknown one gives null.
    picker->playerId = 4;
    EXPECT_EQ(picker->GetPlayer(), nullptr) << "no fourth player in the sample party";
}

TEST_F(ExpObjectTest, AClaimedPieceFliesToItsPickerAndGivesItsExperienceWithTheSound) {
    AddPicker(*user_);
    const int userExp = user_->GetExp(), otherExp = other_->GetExp();
    ExpObject* piece = Drop(Kind::BigPurple, user_->GetCenterPosition() + engine::Vector3(1.0f, 0.5f, 0));
    ASSERT_TRUE(StepUntil([&] { return piece->phase == ExpObject::Phase::Move; }, 5));
    // A claim does not lower the registry's total; the 50 leaves it only when the piece is gone.
    EXPECT_EQ(registry_->GetDropedTotalExp(), 50) << "claimed, still on the map";
    EXPECT_EQ(piece->ownerPlayerId, user_->PlayerId);
    // A picker's claim leaves this flag off, and the experience goes to the owner. The magnet
    // turns it on, and the credit then goes elsewhere.
    EXPECT_FALSE(piece->onlyAvailableToHost);
    EXPECT_FALSE(PickupSoundPlaying());
    ASSERT_TRUE(StepUntil([&] { return !Lying(*piece); }, 90));
    EXPECT_EQ(user_->GetExp(), userExp + 50);
    EXPECT_EQ(other_->GetExp(), otherExp);
    EXPECT_TRUE(PickupSoundPlaying());
    EXPECT_EQ(map_->ExpObjectCount, 0);
    EXPECT_EQ(registry_->GetCount(DropKind::ExpItem, 0), 0);
    EXPECT_EQ(registry_->GetDropedTotalExp(), 0);
    // The body is reused with the pooled piece, so a velocity left over from the flight would
    // carry into its next use.
    EXPECT_EQ(piece->rigidBody->velocity(), engine::Vector2(0.0f, 0.0f)) << "no drift when lent again";
}

TEST_F(ExpObjectTest, APieceFlyingToAPlayerNowOnAnotherMapIsReleasedWithoutExperience) {
    const int userExp = user_->GetExp();
    ExpObject* piece = Drop(Kind::Red, user_->GetCenterPosition() + engine::Vector3(20, 0, 0));
    // Writing the owner stands in for a picker's claim. The piece is 20 units off, so it is still
    // flying after the two steps below.
    piece->ownerPlayerId = user_->PlayerId;
    Step();
    Step();
    ASSERT_EQ(piece->phase, ExpObject::Phase::Move);
    const int mapId = user_->CurrentMapId;
    // The player's map differs for a single step, which is enough to release the piece. The id is
    // put back before the checks.
    user_->CurrentMapId = mapId + 1;
    Step();
    user_->CurrentMapId = mapId;
    EXPECT_FALSE(Lying(*piece));
    EXPECT_EQ(user_->GetExp(), userExp);
    EXPECT_FALSE(PickupSoundPlaying());
    EXPECT_EQ(map_->ExpObjectCount, 0);
}

// The distance is far too great to cover in time, so only the flight limit can end this piece.
TEST_F(ExpObjectTest, APieceThatCannotReachItsPlayerInNinetyFrameUnitsOfFlightIsCollectedAnyway) {
    const int userExp = user_->GetExp();
    ExpObject* piece = Drop(Kind::Blue, user_->GetCenterPosition() + engine::Vector3(2000, 0, 0));
    piece->ownerPlayerId = user_->PlayerId;
    Step();
    ASSERT_EQ(piece->phase, ExpObject::Phase::Move);
    for (int i = 0; i < 90; ++i)
        Step();
    ASSERT_TRUE(Lying(*piece));
    // The timer counts the flight alone; the waiting step before it is not included. At exactly 90
    // the piece still flies and the next step collects it, so this limit is exclusive, unlike the
    // lifetime's.
    EXPECT_FLOAT_EQ(piece->timer, 90.0f);
    // Speed starts at 0.1 and gains 0.6 per frame unit, which makes 54.1 after ninety.
    EXPECT_NEAR(piece->speed, 0.1f + 90 * 0.6f, 1e-3f);
    const engine::Vector2 velocity = piece->rigidBody->velocity();
    EXPECT_LT(velocity.x, 0.0f) << "towards the player";
    EXPECT_NEAR(velocity.magnitude(), piece->speed, 1e-2f);
    Step();
    EXPECT_FALSE(Lying(*piece));
    EXPECT_EQ(user_->GetExp(), userExp + 1);
    EXPECT_TRUE(PickupSoundPlaying());
}

TEST_F(ExpObjectTest, TheMagnetPullsEveryLyingPieceToItsNearestPlayerAndTheHostCreditsItsOwnPlayer) {
    // Moving the other player 40 units away makes it clearly the nearest one to all three pieces
    // laid below.
    other_->transform()->SetPosition(user_->transform()->position() + engine::Vector3(40, 0, 0));
    Step();
    ASSERT_TRUE(other_->IsTargetable());
    const int userExp = user_->GetExp(), otherExp = other_->GetExp();
    ExpObject* nearOther = Drop(Kind::Red, other_->GetCenterPosition());
    ExpObject* farAway = Drop(Kind::Blue, other_->GetCenterPosition() + engine::Vector3(900, 0, 0));
    Step();
    players_->StartExpMagnet(false);
    EXPECT_FALSE(players_->ExpMagnetActivate().Value()) << "a pulse";
    EXPECT_FALSE(players_->ExpMagnetActivateForRPC) << "solo play tells no peer";
    // Laid between the pulse and the next step, and closer to a player than the far piece. It must
    // stay in Wait, which shows that the pulse picks its pieces when it is called.
    ExpObject* later = Drop(Kind::Blue, other_->GetCenterPosition() + engine::Vector3(3, 0, 0));
    Step();
    EXPECT_EQ(nearOther->phase, ExpObject::Phase::Move);
    EXPECT_EQ(farAway->phase, ExpObject::Phase::Move) << "no radius limit";
    EXPECT_TRUE(nearOther->onlyAvailableToHost);
    EXPECT_EQ(nearOther->ownerPlayerId, other_->PlayerId);
    EXPECT_EQ(later->phase, ExpObject::Phase::Wait) << "laid after the pulse";
    ASSERT_TRUE(StepUntil([&] { return !Lying(*nearOther); }, 60));
    // The piece flew to the other player, yet its 100 goes to the host's player. The far piece
    // cannot add its 1 yet, as it is 900 units off and has not reached its ninety units of flight.
    EXPECT_EQ(user_->GetExp(), userExp + 100) << "the host's own player";
    EXPECT_EQ(other_->GetExp(), otherExp);
    EXPECT_TRUE(PickupSoundPlaying());
    EXPECT_TRUE(Lying(*later));
}

TEST_F(ExpObjectTest, AWonLastWavePullsALyingPieceToTheNearestPlayerCreditedByTheHost) {
    // The default 600 frame units could run out within the 900 frames waited below, and an expired
    // piece would also leave Wait.
    players_->ExpObjectLifeTimeFrame = 100000.0f;
    ASSERT_TRUE(map_->IsLastWave()) << "enemies off: the area's one wave";
    ExpObject* piece = Drop(Kind::Blue, user_->GetCenterPosition() + engine::Vector3(30, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return piece->phase != ExpObject::Phase::Wait; }, 900));
    EXPECT_TRUE(map_->IsCompleteConditionCurrentWave()) << "the wave's 3 s are over";
    // The wait above ends on any phase other than Wait, so this check rules out a piece that
    // simply went away.
    EXPECT_EQ(piece->phase, ExpObject::Phase::Move);
    EXPECT_TRUE(piece->onlyAvailableToHost);
    EXPECT_NE(piece->ownerPlayerId, 0);
}

TEST_F(ExpObjectTest, ThePauseStopsAFlyingPieceAtOnceAndItFliesOnAfterwards) {
    ExpObject* piece = Drop(Kind::Blue, user_->GetCenterPosition() + engine::Vector3(500, 0, 0));
    piece->ownerPlayerId = user_->PlayerId;
    // One step starts the flight and five carry it on, so timer and speed are past their starting
    // values when the pause comes.
    for (int i = 0; i < 6; ++i)
        Step();
    ASSERT_EQ(piece->phase, ExpObject::Phase::Move);
    // Taken before the pausing frame, so that frame too must add nothing to either value.
    const float timer = piece->timer, speed = piece->speed;
    Pause(true);
    EXPECT_EQ(piece->rigidBody->velocity(), engine::Vector2(0.0f, 0.0f));
    const engine::Vector3 stopped = piece->transform()->position();
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(piece->transform()->position(), stopped);
    EXPECT_EQ(piece->phase, ExpObject::Phase::Move);
    EXPECT_FLOAT_EQ(piece->timer, timer);
    EXPECT_FLOAT_EQ(piece->speed, speed);
    Pause(false);
    Step();
    // The flight goes on from the kept speed and does not start again from 0.1. The piece lies to
    // the player's right, so a smaller x means it is approaching.
    EXPECT_GT(piece->speed, speed);
    EXPECT_LT(piece->transform()->position().x, stopped.x);
}

// Covers the end that bypasses the pool: destroying the object must take it off both the registry
// and the map's count. The piece pointer is not used after the step, since the object is gone,
// unlike a pooled piece.
TEST_F(ExpObjectTest, APieceDestroyedWhileLyingLeavesTheRegistryAndItsMapsCount) {
    ExpObject* piece = Drop(Kind::Blue, user_->GetCenterPosition() + engine::Vector3(30, 0, 0));
    ASSERT_EQ(registry_->GetCount(DropKind::ExpItem, 0), 1);
    EXPECT_FALSE(piece->IsDestroyed());
    engine::Destroy(piece->gameObject());
    Step();
    EXPECT_EQ(registry_->GetCount(DropKind::ExpItem, 0), 0);
    EXPECT_EQ(map_->ExpObjectCount, 0);
}

}  // namespace
}  // namespace questtest
