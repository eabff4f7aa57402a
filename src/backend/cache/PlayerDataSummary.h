#pragma once
// The figures of the cached player state that the log and the out-game stand-in show after Home:
// level, stamina, wallet and the counts of what the player owns. A section the cache lacks counts 0.
#include <cstdint>
#include <string>

class PlayerDataManager;

struct PlayerDataFigures {
    std::int32_t level = 0;
    // The player's experience (not in the line).
    std::int32_t exp = 0;
    std::int32_t ap = 0;
    std::int32_t maxAp = 0;
    std::int32_t gold = 0;
    std::int32_t gemsPaid = 0;
    std::int32_t gemsUnpaid = 0;
    // Owned characters and assist characters (isOpen).
    int characters = 0;
    int assists = 0;
    int decks = 0;
    // Entries of the item list, pieces of equipment.
    int items = 0;
    int equipment = 0;
    // Stages open to the player, over every stage type.
    int openStages = 0;

    static PlayerDataFigures Of(const PlayerDataManager& cache);
    // "level L, ap A/M, gold G, gems P+U, characters C, assists S, decks D, items I, equipment E,
    // open stages O".
    std::string ToString() const;
};
