/*
 * Checks the lookups of the assist character tables on small hand-made lists: the level curve, the
 * tap voices, the materials of a level step and the search by id. The helpers below build rows
 * with just the columns these lookups need. Several lists hold repeated ids, foreign rows or rows
 * out of order on purpose, since the results must depend on the matching columns and, for
 * duplicates, on which row comes first.
 */
#include "masterdata/tables/AssistCharacterTables.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KorvoMasterData;

namespace {

// The rarity is the raw column number; 3 reads back as SS in the last test.
MasterAssistCharacter Assist(int id, int rarity) {
    MasterAssistCharacter assist;
    assist.id = id;
    assist.enable = 1;
    assist.rarity = rarity;
    return assist;
}

// A row describes one segment of a curve: level is the segment's last level, hp and attack are its
// offsets, and max_hp and max_attack are what it gains in total, not the value reached at its end.
MasterAssistCharacterLevelStatus Status(int type, int level, int hp, int maxHp, int attack, int maxAttack) {
    MasterAssistCharacterLevelStatus status;
    status.type = type;
    status.level = level;
    status.hp = hp;
    status.max_hp = maxHp;
    status.attack = attack;
    status.max_attack = maxAttack;
    return status;
}

// An assist's voice becomes available once the level reaches unlockValue.
MasterAssistUnlockRandomVoice Unlock(int assistId, int voice, int unlockValue) {
    MasterAssistUnlockRandomVoice row;
    row.assist_id = assistId;
    row.outgame_voice_id = voice;
    row.unlock_type = 1;
    row.unlock_value = unlockValue;
    return row;
}

MasterAssistCharacterLevelMaterial AssistMaterial(int id, int level, int materialType, int typeValue) {
    MasterAssistCharacterLevelMaterial material;
    material.id = id;
    material.level = level;
    material.material_type = materialType;
    material.type_value = typeValue;
    return material;
}

}  // namespace

// A level's value is the full gain of the earlier segments, plus its own segment's offset, plus
// its share of that segment's gain. For level 13 the attack is 90 from the first segment, 5 as
// offset and 3 levels of 30, which makes 185.
TEST(MasterAssistCharacterLevelStatus, TheCurveGrowsLinearlyOverEachSegmentAndEndsAfterTheLast) {
    // Table order does not matter; rows of other curves are ignored.
    const MasterList<MasterAssistCharacterLevelStatus> statuses = {Status(1, 20, 0, 1000, 5, 300),
                                                                   Status(2, 15, 7777, 7777, 7777, 7777),
                                                                   Status(1, 10, 100, 900, 10, 90)};
    struct Case {
        int level;
        int hp;
        int attack;
    };
    const Case cases[] = {
        {1, 190, 19},     // 90 per level over 1..10, from the offset 100 (attack: 9 per level from 10)
        {10, 1000, 100},  // the segment's end: its gain and offset
        {15, 1400, 245},  // 900 + 100 x 5 (attack 90 + 5 + 30 x 5)
        {20, 1900, 395}, {21, 0, 0},  // beyond the last segment; the offset of a segment is not carried on
        {13, 1200, 185},              // 900 + 300 (attack: 30 x 3 + 95)
        {3, 370, 37},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MasterAssistCharacterLevelStatus::GetHpAtLevel(statuses, 1, c.level), c.hp) << c.level;
        EXPECT_EQ(MasterAssistCharacterLevelStatus::GetAttackAtLevel(statuses, 1, c.level), c.attack)
            << c.level;
    }
    // No row has type 3, and a curve without rows gives 0.
    EXPECT_EQ(MasterAssistCharacterLevelStatus::GetHpAtLevel(statuses, 3, 5), 0);
}

TEST(MasterAssistCharacterLevelStatus, ASegmentsValueIsRoundedUp) {
    // 100 over 3 levels: 33.33 per level.
    const MasterList<MasterAssistCharacterLevelStatus> statuses = {Status(1, 3, 0, 100, 0, 10)};
    // Rounding applies to the value at the level and not to the gain per level: level 2 is 66.67
    // and becomes 67, where rounding each level first would give 68.
    EXPECT_EQ(MasterAssistCharacterLevelStatus::GetHpAtLevel(statuses, 1, 1), 34);
    EXPECT_EQ(MasterAssistCharacterLevelStatus::GetHpAtLevel(statuses, 1, 2), 67);
    EXPECT_EQ(MasterAssistCharacterLevelStatus::GetAttackAtLevel(statuses, 1, 1), 4);
}

TEST(MasterAssistCharacter, TapVoicesAreTheAudioVoicesUnlockedAtTheCurrentLevel) {
    constexpr int A = 301, B = 302, C = 303;
    // C is unlocked at 0 but for assist 8, so it must not appear for assist 7. If the later row
    // for A counted, A would stay locked until 50 and drop out at levels 5 and 10.
    const MasterList<MasterAssistUnlockRandomVoice> unlocks = {
        Unlock(7, A, 1),   Unlock(7, B, 10),
        Unlock(8, C, 0),   Unlock(7, A, 50),  // a repeated row: the first counts
        Unlock(7, 304, 0), Unlock(7, 305, -1)};
    const MasterAssistCharacter assist = Assist(7, 1);
    struct Case {
        std::vector<int> audio;
        int level;
        std::vector<int> voices;
    };
    // The result keeps the order of the audio list and not that of the unlock rows, as the third
    // case shows.
    const Case cases[] = {
        {{A, B, C}, 5, {A}},
        {{A, B, C}, 10, {A, B}},
        {{B, A, C}, 10, {B, A}},
        {{A, B, C, 304, 305}, 0, {304, 305}},  // not held: only voices unlocked at 0 or less
        {{}, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assist.GetTapRandomVoice(c.audio, c.level, unlocks), c.voices) << c.level;
}

TEST(MasterAssistCharacterLevel, AStepsMaterialsAreThoseForAllThenTheAssistsRarity) {
    const MasterList<MasterAssistCharacter> assists = {Assist(1, 2), Assist(2, 3)};
    // For step 4, the rows of type 99 come first, whatever their type value: 3 and 6. Then come
    // the rows of type 1 whose value equals the assist's rarity: row 2 for assist 1 with rarity 2,
    // row 1 for assist 2 with rarity 3. Row 4 has another type and row 5 another level.
    const MasterList<MasterAssistCharacterLevelMaterial> materials = {
        AssistMaterial(1, 4, 1, 3), AssistMaterial(2, 4, 1, 2),  AssistMaterial(3, 4, 99, 0),
        AssistMaterial(4, 4, 2, 2), AssistMaterial(5, 5, 99, 0), AssistMaterial(6, 4, 99, 1)};
    MasterAssistCharacterLevel step;
    step.id = 4;
    struct Case {
        int assistId;
        std::vector<int> ids;
    };
    // Assist 9 is not in the list and gets nothing, not even the materials meant for all.
    for (const Case& c : {Case{1, {3, 6, 2}}, Case{2, {3, 6, 1}}, Case{9, {}}}) {
        std::vector<int> ids;
        for (const MasterAssistCharacterLevelMaterial* material :
             step.GetUseMaterial(c.assistId, assists, materials))
            ids.push_back(material->id);
        EXPECT_EQ(ids, c.ids) << c.assistId;
    }
    // This call filters by level alone, so just row 5 is left out.
    EXPECT_EQ(step.GetAllMaterial(materials).size(), 5u);
}

TEST(MasterAssistCharacter, GetFindsTheFirstAssistWithTheId) {
    const MasterList<MasterAssistCharacter> assists = {Assist(1, 2), Assist(2, 3), Assist(2, 1)};
    ASSERT_NE(MasterAssistCharacter::Get(assists, 2), nullptr);
    EXPECT_EQ(MasterAssistCharacter::Get(assists, 2)->Rarity(), AssistDefineDefs::Rarity::SS);
    EXPECT_EQ(MasterAssistCharacter::Get(assists, 3), nullptr);
}
