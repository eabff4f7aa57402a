// The network records' wire forms, their packing and their refusals, and the type-code table.
#include "multiplayer/records/RPCRecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/serializer/CustomTypeTable.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

using Vesko::Serializer::Bytes;
using Vesko::Serializer::CustomTypeTable;
using Vesko::Serializer::Serializer;

namespace {

// The sample hit behind the packing, extreme-value, too-wide and gateway tests; changing a value
// here means recomputing their literal bytes. EnemyId has two different bytes, so a swapped byte
// order would show.
RPCEnemyDamageInfoNetworkObject WorkedDamage() {
    RPCEnemyDamageInfoNetworkObject damage;
    damage.MapId = 3;
    damage.IsDead = 1;
    damage.Angle = -90.0f;
    damage.KnockbackType = EnemyObjectDefs::KnockbackType::Medium;
    damage.DamageType = DamageDefs::Enemy::Direct;
    damage.SpawnerId = 4;
    damage.EnemyId = 0x0102;
    damage.Damage = 500;
    damage.DamageBuffId = static_cast<InGameBuffDefs::Kind>(9);
    return damage;
}

// The first byte holds IsDead in its top bit and MapId in the low five: 0x80 | 3 = 0x83. The
// second holds the knockback in its top three bits and the angle code in the low five: Medium, 2,
// gives 2 << 5 = 0x40, and with code 8 that is 0x48.
TEST(NetworkRecords, TheDamageRecordPacksMapDeathAngleAndKnockback) {
    const Bytes bytes = RPCEnemyDamageInfoNetworkObject::Serialize(WorkedDamage());
    // After the two packed bytes come DamageType, SpawnerId, EnemyId in two bytes, Damage in four
    // (500 = 0x01F4) and DamageBuffId in two, high byte first, which makes twelve.
    EXPECT_EQ(bytes, (Bytes{0x83, 0x48, 0x01, 0x04, 0x01, 0x02, 0x00, 0x00, 0x01, 0xF4, 0x00, 0x09}));
    const RPCEnemyDamageInfoNetworkObject back = RPCEnemyDamageInfoNetworkObject::Deserialize(bytes);
    EXPECT_EQ(back.MapId, 3);
    EXPECT_EQ(back.IsDead, 1);
    // The angle is lossy on the wire: -90 is the same direction as 270, 270 / 32 rounds down to
    // code 8, and 8 * 32 reads back as 256.
    EXPECT_EQ(back.Angle, 256.0f);
    EXPECT_EQ(back.KnockbackType, EnemyObjectDefs::KnockbackType::Medium);
    EXPECT_EQ(back.DamageType, DamageDefs::Enemy::Direct);
    EXPECT_EQ(back.SpawnerId, 4);
    EXPECT_EQ(back.EnemyId, 0x0102);
    EXPECT_EQ(back.Damage, 500);
    EXPECT_EQ(static_cast<int>(back.DamageBuffId), 9);
}

// The angle is brought into one turn, then cut down to a multiple of 32, so the codes run from 0
// to 11 and the largest angle that can arrive is 352.
TEST(NetworkRecords, TheDamageAngleTravelsInStepsOf32Degrees) {
    struct Case {
        float angle;
        int code;
        float arrives;
    };
    // The edges of the rule: a full turn, or two, is 0 again, while a hair below zero wraps to
    // just under 360 and so lands in the last step, 11. NaN and the infinities have no direction
    // and must yield code 0, since converting such a float to an integer is undefined in C++.
    const Case cases[] = {{359.9f, 11, 352.0f}, {360.0f, 0, 0.0f},      {-90.0f, 8, 256.0f}, {31.9f, 0, 0.0f},
                          {32.0f, 1, 32.0f},    {-0.0001f, 11, 352.0f}, {720.0f, 0, 0.0f},   {NAN, 0, 0.0f},
                          {INFINITY, 0, 0.0f},  {-INFINITY, 0, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(RPCEnemyDamageInfoNetworkObject::AngleCode(c.angle), c.code) << c.angle;
        RPCEnemyDamageInfoNetworkObject damage;
        damage.Angle = c.angle;
        const auto back =
            RPCEnemyDamageInfoNetworkObject::Deserialize(RPCEnemyDamageInfoNetworkObject::Serialize(damage));
        // Exact comparison of floats works here because multiples of 32 in this range are
        // represented without rounding.
        EXPECT_EQ(back.Angle, c.arrives) << c.angle;
    }
}

// HatePlayerId takes bits 0 to 2, MoveLeft bit 3 and BlowUpPlayerId bits 4 to 6. With 2, 1 and 3
// that is 2 + 8 + 48 = 58, or 0x3A.
TEST(NetworkRecords, TheBossStateFirstBytePacksHateMoveAndBlowUpPlayers) {
    RPCBossEnemyStateNetworkObject state;
    state.HatePlayerId = 2;
    state.MoveLeft = 1;
    state.BlowUpPlayerId = 3;
    const Bytes bytes = RPCBossEnemyStateNetworkObject::Serialize(state);
    // The size is asserted, not just expected, so that a wrong length ends the test before a byte
    // is indexed.
    ASSERT_EQ(bytes.size(), 34u);
    EXPECT_EQ(bytes[0], 0x3A);
    const auto back = RPCBossEnemyStateNetworkObject::Deserialize(bytes);
    EXPECT_EQ(back.HatePlayerId, 2);
    EXPECT_EQ(back.MoveLeft, 1);
    EXPECT_EQ(back.BlowUpPlayerId, 3);
}

TEST(NetworkRecords, EveryRecordHasItsFixedSize) {
    // This record carries a string, so its size is only meaningful for a given name; 212 below is
    // the size with "abc".
    InitialPlayerParamNetworkObject slot;
    slot.PlayerName = "abc";
    const std::pair<const char*, std::size_t> sizes[] = {
        {"MatchingInfo", MatchingInfoNetworkObject::Serialize({}).size()},
        {"RoomStatus", RoomStatusNetworkObject::Serialize({}).size()},
        {"RoomStamp", RoomStampNetworkObject::Serialize({}).size()},
        {"PlayerInfo", RPCPlayerInfoNetworkObject::Serialize({}).size()},
        {"Skill", RPCSkillNetworkObject::Serialize({}).size()},
        {"TapSkill", RPCTapSkillNetworkObject::Serialize({}).size()},
        {"TapSkillCutIn", RPCTapSkillCutInNetworkObject::Serialize({}).size()},
        {"Stamp", RPCStampNetworkObject::Serialize({}).size()},
        {"EnemyDamage", RPCEnemyDamageInfoNetworkObject::Serialize({}).size()},
        {"BossState", RPCBossEnemyStateNetworkObject::Serialize({}).size()},
        {"AttackProcess", RPCEnemyAttackProcessNetworkObject::Serialize({}).size()},
        {"AppearEnemy", RPCAppearEnemyNetworkObject::Serialize({}).size()},
        {"HealHp", RPCEnemyHealHpNetworkObject::Serialize({}).size()},
        {"ShieldDamage", RPCEnemyShieldDamageNetworkObject::Serialize({}).size()},
        {"BurstDamage", RPCBurstDamageNetworkObject::Serialize({}).size()},
        {"SpecialAttackCutIn", RPCBossEnemySpecialAttackCutInNetworkObject::Serialize({}).size()},
        {"Slot abc", InitialPlayerParamNetworkObject::Serialize(slot).size()},
    };
    // Matched to the table above by position alone. The loop runs over the length of that table,
    // so a record added there needs its size added here at the same place, or the read goes past
    // the end.
    const std::size_t expected[] = {1, 25, 8, 9, 27, 35, 1, 2, 12, 34, 18, 14, 12, 8, 9, 8, 212};
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first;
}

// Literal bytes pin the field order, which a round trip cannot: two fields swapped in both writing
// and reading would still come back equal.
TEST(NetworkRecords, ThePlainRecordsKeepTheirDeclaredWireOrder) {
    RoomStatusNetworkObject status;
    status.Phase = KorvoPhotonManagerDefs::RoomPhase::InitializeInGame;
    status.InitialActorCount = 2;
    status.MaxCom = 3;
    status.EnableEnemy = 1;
    status.QuestKind = KorvoPhotonManagerDefs::QuestKind::Multi;
    status.QuestId = 10002;
    status.AreaId = 1;
    status.WaveId = 2;
    status.RandomSeed = -1;
    status.ServerTime = 0x01020304;
    // Five single bytes, then five 32-bit integers with the high byte first: QuestId 10002 is 00
    // 00 27 12, and the seed -1 is four times FF. That makes 5 + 20 = 25 bytes.
    EXPECT_EQ(
        RoomStatusNetworkObject::Serialize(status),
        (Bytes{3, 2, 3, 1, 2, 0, 0, 0x27, 0x12, 0, 0, 0, 1, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}));
    RPCEnemyHealHpNetworkObject heal;
    heal.MapId = 1;
    heal.EnemyId = 0xABCD;
    heal.SpawnerId = 2;
    heal.HeapHp = -2;
    // HeapHp is a signed 64-bit value, so -2 fills eight bytes, and EnemyId keeps its high byte,
    // AB, in front.
    EXPECT_EQ(RPCEnemyHealHpNetworkObject::Serialize(heal),
              (Bytes{1, 0xAB, 0xCD, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
}

// Writes, reads back and writes again: the same bytes, for records of extreme values.
template <class T>
void ExpectRoundTrip(const T& record, const char* what) {
    // Comparing bytes instead of fields needs no equality operator on the records, tells -0.0 from
    // 0.0, and tolerates the rounded damage angle, since 256 packs to code 8 again just as -90
    // did. A value already cut short by the first write would go unnoticed here.
    const Bytes bytes = T::Serialize(record);
    EXPECT_EQ(T::Serialize(T::Deserialize(bytes)), bytes) << what;
}

TEST(NetworkRecords, RecordsOfExtremeValuesRoundTrip) {
    RoomStatusNetworkObject status;
    status.Phase = KorvoPhotonManagerDefs::RoomPhase::Ingame;
    status.InitialActorCount = 255;
    status.QuestId = INT_MIN;
    status.RandomSeed = INT_MAX;
    status.ServerTime = -1;
    ExpectRoundTrip(status, "room status");
    // The brace lists here and below fill the records by position, so reordering a record's fields
    // changes which value each one gets.
    ExpectRoundTrip(MatchingInfoNetworkObject{{}, KorvoPhotonManagerDefs::MatchingStatus::PreparedResultAPI},
                    "mi");
    ExpectRoundTrip(RoomStampNetworkObject{{}, INT_MAX, INT_MIN}, "room stamp");
    RPCSkillNetworkObject skill;
    skill.PlayerId = 255;
    skill.StartTimeStamp = INT_MIN;
    skill.Direction = -3.4e38f;
    // The smallest positive float, a negative zero and a value near the float maximum: a detour
    // through text or a rounding step would change their bits.
    skill.Position = {1e-45f, -0.0f, 3.4e38f};
    skill.VersatileInt = INT_MAX;
    ExpectRoundTrip(skill, "skill");
    RPCTapSkillNetworkObject tap;
    tap.TapSkillKind = 65535;
    tap.SubPosition = {-1, -2, -3};
    ExpectRoundTrip(tap, "tap skill");
    ExpectRoundTrip(RPCStampNetworkObject{{}, 255, static_cast<InGameStampDefs::Id>(255)}, "stamp");
    RPCEnemyAttackProcessNetworkObject attack;
    attack.EnemyId = 65535;
    attack.ProcessSequenceId = 65535;
    attack.Kind = INT_MIN;
    ExpectRoundTrip(attack, "attack process");
    ExpectRoundTrip(RPCEnemyHealHpNetworkObject{{}, 255, 65535, 255, LLONG_MAX}, "heal");
    ExpectRoundTrip(RPCEnemyShieldDamageNetworkObject{{}, 65535, 255, INT_MIN, 255}, "shield");
    ExpectRoundTrip(RPCBurstDamageNetworkObject{{}, 255, 65535, 255, 255, -1.0f}, "burst");
    ExpectRoundTrip(
        RPCBossEnemySpecialAttackCutInNetworkObject{
            {}, 255, 255, 65535, static_cast<EnemyDefs::Kind>(INT_MAX)},
        "cut-in");
    RPCEnemyDamageInfoNetworkObject damage = WorkedDamage();
    // 31 and, below, 7 are the largest values that fit MapId's five bits and KnockbackType's
    // three, so nothing is cut off here.
    damage.MapId = 31;
    damage.KnockbackType = static_cast<EnemyObjectDefs::KnockbackType>(7);
    damage.Damage = INT_MIN;
    damage.DamageType = static_cast<DamageDefs::Enemy>(255);
    damage.DamageBuffId = static_cast<InGameBuffDefs::Kind>(65535);
    ExpectRoundTrip(damage, "damage");
    RPCBossEnemyStateNetworkObject boss;
    // Both player ids have three bits in the first byte, so 7 is the largest each can carry.
    boss.HatePlayerId = 7;
    boss.BlowUpPlayerId = 7;
    boss.StateEventId = SHRT_MIN;
    boss.ActionId = SHRT_MAX;
    boss.StateTimeStamp = INT_MIN;
    boss.EventStateSequenceId = 65535;
    boss.HatePlayerPosition2D = {-1e30f, 1e30f};
    ExpectRoundTrip(boss, "boss state");
}

// The error's offset is where the unreadable field begins, not where the bytes ran out. ServerTime
// needs bytes 21 to 24, so an array of 24 fails at 21; ActionId needs 19 and 20, so an array of 20
// fails at 19.
TEST(NetworkRecords, AShortRecordNamesRecordFieldAndOffset) {
    struct Case {
        std::function<void(const Bytes&)> read;
        Bytes bytes;
        const char* record;
        const char* field;
        int offset;
    };
    // In the last case the four-byte length announces nine bytes of name and one follows; the
    // offset still points at the start of the string field, its length included.
    const Case cases[] = {
        {[](const Bytes& b) { RoomStatusNetworkObject::Deserialize(b); }, Bytes(24, 0),
         "RoomStatusNetworkObject", "ServerTime", 21},
        {[](const Bytes& b) { RPCEnemyDamageInfoNetworkObject::Deserialize(b); }, Bytes(11, 0),
         "RPCEnemyDamageInfoNetworkObject", "DamageBuffId", 10},
        {[](const Bytes& b) { RPCBossEnemyStateNetworkObject::Deserialize(b); }, Bytes(20, 0),
         "RPCBossEnemyStateNetworkObject", "ActionId", 19},
        {[](const Bytes& b) { MatchingInfoNetworkObject::Deserialize(b); }, Bytes{},
         "MatchingInfoNetworkObject", "Status", 0},
        {[](const Bytes& b) { InitialPlayerParamNetworkObject::Deserialize(b); }, Bytes{0, 0, 0, 9, 1},
         "InitialPlayerParamNetworkObject", "PlayerName", 0},
    };
    for (const Case& c : cases) {
        try {
            c.read(c.bytes);
            ADD_FAILURE() << c.record << " was read from short bytes";
        } catch (const NetworkRecordError& error) {
            EXPECT_EQ(error.Record(), c.record);
            EXPECT_EQ(error.Field(), c.field) << c.record;
            EXPECT_EQ(error.Offset(), c.offset) << c.record;
        }
    }
}

// Only missing bytes are an error. Bytes after the last field are ignored, so a longer array still
// yields its leading record.
TEST(NetworkRecords, ALongerByteArrayIsReadUpToTheRecordsSize) {
    Bytes bytes =
        RPCStampNetworkObject::Serialize(RPCStampNetworkObject{{}, 2, static_cast<InGameStampDefs::Id>(5)});
    bytes.push_back(0xEE);
    const auto stamp = RPCStampNetworkObject::Deserialize(bytes);
    EXPECT_EQ(stamp.PlayerId, 2);
    EXPECT_EQ(static_cast<int>(stamp.StampId), 5);
}

// A value too wide keeps its low bits and must not spill into its neighbours: MapId 35 & 31 = 3,
// KnockbackType 9 & 7 = 1, HatePlayerId 9 & 7 = 1 and BlowUpPlayerId 8 & 7 = 0.
TEST(NetworkRecords, ValuesTooWideForTheirBitsKeepThePackingAndWarnOnce) {
    testsupport::LogCapture log;
    RPCEnemyDamageInfoNetworkObject damage = WorkedDamage();
    damage.MapId = 35;
    damage.KnockbackType = static_cast<EnemyObjectDefs::KnockbackType>(9);
    const Bytes bytes = RPCEnemyDamageInfoNetworkObject::Serialize(damage);
    RPCEnemyDamageInfoNetworkObject::Serialize(damage);
    EXPECT_EQ(bytes[0], 0x80 | 3);
    // The angle code 8 in the low five bits stays intact beside the cut knockback.
    EXPECT_EQ(bytes[1], (1 << 5) | 8);
    RPCBossEnemyStateNetworkObject boss;
    boss.HatePlayerId = 9;
    boss.BlowUpPlayerId = 8;
    EXPECT_EQ(RPCBossEnemyStateNetworkObject::Serialize(boss)[0], 0x01);
    RPCBossEnemyStateNetworkObject::Serialize(boss);
    // Each record was written twice with two values too wide, so a warning on every write would
    // give eight. The texts name the value before the cut, such as 35, not the 3 that is sent.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 4u);
    for (const char* fragment : {"MapId 35", "KnockbackType 9", "HatePlayerId 9", "BlowUpPlayerId 8"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, fragment)) << fragment;
    }
}

class GatewayTypes : public looptest::LoopTest {};

// The codes leave gaps at 74, 80 and 81. They travel with the values, so a shifted code would make
// a peer read a record as another type.
TEST_F(GatewayTypes, TheGatewayRegistersTheSixteenCodesInOrderWhenItStarts) {
    KorvoPhotonManager& gateway =
        *engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    // The table is read only after a frame has run, which gives the new component its start.
    Frame();
    const auto& types = gateway.GetCustomTypes().Types();
    const std::pair<int, const char*> expected[] = {
        {65, "MatchingInfoNetworkObject"},          {66, "RoomStatusNetworkObject"},
        {67, "RPCPlayerInfoNetworkObject"},         {68, "RPCEnemyDamageInfoNetworkObject"},
        {69, "InitialPlayerParamNetworkObject"},    {70, "RPCBossEnemyStateNetworkObject"},
        {71, "RPCTapSkillNetworkObject"},           {72, "RPCSkillNetworkObject"},
        {73, "RPCTapSkillCutInNetworkObject"},      {75, "RPCBurstDamageNetworkObject"},
        {76, "RPCEnemyAttackProcessNetworkObject"}, {77, "RPCAppearEnemyNetworkObject"},
        {78, "RPCEnemyHealHpNetworkObject"},        {79, "RPCBossEnemySpecialAttackCutInNetworkObject"},
        {82, "RPCEnemyShieldDamageNetworkObject"},  {83, "RPCStampNetworkObject"}};
    // The loop indexes the expected list by the number of registered types, so a differing count
    // has to stop the test first.
    ASSERT_EQ(types.size(), std::size(expected));
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].code, expected[i].first);
        EXPECT_EQ(types[i].typeName, expected[i].second);
    }
    // The callbacks carry one value each way.
    const auto* damage = gateway.GetCustomTypes().Find(68);
    ASSERT_NE(damage, nullptr);
    // The callbacks pass the record inside std::any, and the any_cast must name exactly the
    // record's type or it throws. The angle 256 shows that the value really went through the
    // packed form.
    const Bytes bytes = damage->write(std::any(WorkedDamage()));
    EXPECT_EQ(bytes.size(), 12u);
    EXPECT_EQ(std::any_cast<RPCEnemyDamageInfoNetworkObject>(damage->read(bytes)).Angle, 256.0f);
    // A code inside the range that nobody registered gives a null pointer, so callers have to
    // check before they use the result.
    EXPECT_EQ(gateway.GetCustomTypes().Find(74), nullptr);
}

// Serialize is a member that needs an object and there is no Deserialize, so the static pair that
// the records offer is absent. Registering this type compiles and leaves the table as it was.
struct WithoutOperations {
    static constexpr const char* RecordName = "WithoutOperations";
    Bytes Serialize(const WithoutOperations&) const { return {}; }
};

// A refused registration throws std::invalid_argument naming the new type and the code, and for a
// taken code also its holder. 64 and 84 are the neighbours just outside the accepted range.
TEST(CustomTypeTable, RefusesATakenCodeAndCodesOutside65To83AndSkipsTypesWithoutOperations) {
    CustomTypeTable table;
    Serializer::RegisterCustomType<RPCStampNetworkObject>(table, 83);
    struct Case {
        std::uint8_t code;
        const char* fragment;
    };
    for (const Case& c :
         {Case{83, "code 83: RPCStampNetworkObject holds it"}, Case{64, "code 64"}, Case{84, "code 84"}}) {
        try {
            Serializer::RegisterCustomType<RPCTapSkillCutInNetworkObject>(table, c.code);
            ADD_FAILURE() << "code " << int(c.code) << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("RPCTapSkillCutInNetworkObject"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
    Serializer::RegisterCustomType<WithoutOperations>(table, 70);
    // Only the stamp record is left: neither the three refused registrations nor the skipped type
    // added an entry.
    EXPECT_EQ(table.Types().size(), 1u);
}

}  // namespace
