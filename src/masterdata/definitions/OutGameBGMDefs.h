#pragma once
// Out-game music kinds; a kind's value is the id of its row in master_out_game_bgms.

namespace KorvoAudioDefinition::OutGameBGMDefs {

enum class Kind : int {
    None = 0,
    OpeningMovie = 1,
    Home = 2,
    DamageRankingTop = 3,
    HomeMyRoom = 4,
    AssistGacha = 5,
};

}  // namespace KorvoAudioDefinition::OutGameBGMDefs
