/*
 * Finds a quest bot's class by following its bot user id to a character id and then to that
 * character's class.
 */
#include "masterdata/tables/BotTables.h"

#include "masterdata/tables/CharacterTables.h"

namespace KorvoMasterData {

void MasterQuestBot::Initialize(const MasterList<MasterCharacter>& characterList,
                                const MasterList<MasterBotUser>& botUserList) {
    for (const MasterBotUser& botUser : botUserList) {
        if (botUser.id != bot_user_id) continue;
        for (const MasterCharacter& character : characterList) {
            if (character.id != botUser.character_id) continue;
            ClassType = character.ClassType();
            return;
        }
        // Only the first bot user with the id is tried; if its character is missing, the fallback
        // below applies.
        break;
    }
    ClassType = ::ClassType::Common;
}

}  // namespace KorvoMasterData
