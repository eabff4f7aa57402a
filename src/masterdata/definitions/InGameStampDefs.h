/*
 * Numbers the chat stamps from 1 to 12, with 0 for none, in one byte, so no value can exceed 255.
 */
#pragma once
// The in-game chat stamps.
#include <cstdint>

namespace InGameStampDefs {

enum class Id : std::uint8_t {
    None = 0,
    Elsk_Greeting = 1,
    Ivret_Greeting = 2,
    Fennic_DidIt = 3,
    Gavro_Gather = 4,
    Halder_Thank = 5,
    Jorum_Ok = 6,
    Kessa_Wonderful = 7,
    Lunde_Sorry = 8,
    Mavik_GoodJob = 9,
    Pelko_Question = 10,
    Norrel_HelpMe = 11,
    Tavri_Victory = 12,
};

}  // namespace InGameStampDefs
