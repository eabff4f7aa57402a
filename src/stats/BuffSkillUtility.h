#pragma once
// The buff-list builders that client code calls, forwarded to SharedBuffSkillUtility; the
// all-character list is built over the player's owned equipment.
#include "stats/SharedBuffSkillUtility.h"

class BuffSkillUtility : private SharedBuffSkillUtility {
  public:
    using SharedBuffSkillUtility::GetBuffInfoListByDeck;
    using SharedBuffSkillUtility::GetBuffSkillListByTreasure;
    using SharedBuffSkillUtility::IsSkillBuffTarget;
    using SharedBuffSkillUtility::TryParseNftCharacterBuffSkillValue;

    static std::vector<BuffInfo> GetAllCharacterBuffList(
        const std::vector<KorvoFunctionApp::CharacterData>& characterDataList);
};
