/*
 * Numbers the voice moments in two separate sets, one for play and one for the screens outside it.
 * The sets overlap: 1 is InGameStart in the first and TapStrat in the second, so a stored number
 * needs its set.
 */
#pragma once
// When character voices play.

namespace KorvoAudioDefinition::AudioManagerDefs {

enum class InGameVoicePlayTiming : int {
    None = 0,
    InGameStart = 1,
    TapSkill = 2,
    TakeDamage = 3,
    LowHp = 4,
    Dead = 5,
    StartBossBattle = 6,
    BurstAttack = 7,
    AreaClear = 8,
    QuestClear = 9,
    GameOver = 10,
    Stamp = 11,
};

enum class OutGameVoicePlayTiming : int {
    None = 0,
    TapStrat = 1,
    StationaryLoginBonus = 2,
    TapQuestButton = 3,
    TapJoinMultiButton = 4,
    CharaTapRandom = 5,
    PartyDeck_SetChara = 6,
    CharaEvolution = 7,
    CharaRelease = 8,
    OpenShopWindow = 9,
    AssistCharaTapRandom = 10,
    AssistCharaEvolution = 11,
    GetAssistCharacter = 12,
};

}  // namespace KorvoAudioDefinition::AudioManagerDefs
