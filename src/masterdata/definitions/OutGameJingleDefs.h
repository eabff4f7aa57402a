#pragma once
// Out-game jingle kinds. Out-game jingles exist only as master ids (rows of master_out_game_bgms in
// folder "Jingle"); such ids work like any named kind.

namespace KorvoAudioDefinition::OutGameJingleDefs {

enum class Kind : int {
    None = 0,
};

}  // namespace KorvoAudioDefinition::OutGameJingleDefs
