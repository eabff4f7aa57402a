#pragma once
// In-game jingle kinds; a kind's value is the id of its row in master_in_game_bgms (sub-folder
// "Jingle").

namespace KorvoAudioDefinition::InGameJingleDefs {

enum class Kind : int {
    None = 0,
    BattleVictory = 300,
    GameOver = 302,
    AreaClear = 303,
};

}  // namespace KorvoAudioDefinition::InGameJingleDefs
