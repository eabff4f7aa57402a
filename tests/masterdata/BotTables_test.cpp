/*
 * Checks how a quest bot gets its class, first on hand-made rows and then on the sample tables.
 * Initialize follows two links, from the quest bot to its bot user and from there to a character,
 * and stores that character's class in the row. ClassType is therefore meaningful after Initialize
 * has run. The sample test also checks that bot equipment rows agree with the equipment table.
 */
#include "masterdata/tables/BotTables.h"

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"

using namespace KorvoMasterData;

namespace {

// The class is the raw column number; 1 reads as Tank and 2 as Support in the cases below.
MasterCharacter Character(int id, int classType) {
    MasterCharacter character;
    character.id = id;
    character.class_type = classType;
    return character;
}

MasterBotUser BotUser(int id, int characterId) {
    MasterBotUser user;
    user.id = id;
    user.character_id = characterId;
    return user;
}

}  // namespace

TEST(MasterQuestBot, TheClassIsTheBotCharactersOrCommon) {
    // Character 2 and bot user 12 each appear twice with different contents, so the results show
    // which of the two rows is taken.
    const MasterList<MasterCharacter> characters = {Character(1, 1), Character(2, 2), Character(2, 3)};
    const MasterList<MasterBotUser> botUsers = {BotUser(10, 1), BotUser(11, 2), BotUser(12, 9),
                                                BotUser(12, 1)};
    struct Case {
        int botUserId;
        ClassType expected;
    };
    // Bot user 11 leads to character 2, whose first row has class 2, hence Support. Bot user 12
    // leads to character 9, which does not exist; the search does not go on to the second row for
    // 12, which would have given Tank.
    const Case cases[] = {
        {10, ClassType::Tank},
        {11, ClassType::Support},  // the first character with the id
        {12, ClassType::Common},   // the first bot user with the id names no character
        {99, ClassType::Common},   // no bot user
    };
    for (const Case& c : cases) {
        MasterQuestBot bot;
        bot.bot_user_id = c.botUserId;
        // No case expects Attacker, so an Initialize that left the field untouched would fail in
        // every case.
        bot.ClassType = ClassType::Attacker;
        bot.Initialize(characters, botUsers);
        EXPECT_EQ(bot.ClassType, c.expected) << c.botUserId;
    }
}

TEST(MasterQuestBot, TheSampleBotsOfTheForestQuestCoverEveryClassWithTheirWeapons) {
    const MasterList<MasterCharacter> characters =
        masterdatatest::ReadSampleTable<MasterCharacter>("master_characters");
    const MasterList<MasterBotUser> botUsers =
        masterdatatest::ReadSampleTable<MasterBotUser>("master_bot_users");
    const MasterList<MasterEquipment> equipments =
        masterdatatest::ReadSampleTable<MasterEquipment>("master_equipments");
    const MasterList<MasterBotEquipment> botEquipments =
        masterdatatest::ReadSampleTable<MasterBotEquipment>("master_bot_equipments");
    // The list is not const because Initialize writes the class into each row.
    MasterList<MasterQuestBot> bots = masterdatatest::ReadSampleTable<MasterQuestBot>("master_quest_bots");
    std::vector<ClassType> classes;
    for (MasterQuestBot& bot : bots) {
        bot.Initialize(characters, botUsers);
        if (bot.quest_id == 10002) classes.push_back(bot.ClassType);
    }
    // The vector keeps table order, so the order of the three bots is checked along with their
    // classes.
    EXPECT_EQ(classes, (std::vector<ClassType>{ClassType::Tank, ClassType::Support, ClassType::Attacker}));
    for (const MasterBotEquipment& piece : botEquipments)
        EXPECT_TRUE(std::any_of(equipments.begin(), equipments.end(),
                                [&](const MasterEquipment& e) {
                                    // Both columns must match in the same equipment row; a known
                                    // id listed under another type is an error.
                                    return e.id == piece.equipment_id &&
                                           e.equipment_type == piece.equipment_type;
                                }))
            << "bot equipment " << piece.id;
}
