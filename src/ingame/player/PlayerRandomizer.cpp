/*
 * Draws a target from the living players, leaving out the one registered last while another lives.
 * Drawing records nothing, so the caller must register the chosen player before the next draw for
 * the exclusion to work.
 */
#include "ingame/player/PlayerRandomizer.h"

#include <algorithm>

#include "ingame/player/PlayerManager.h"

Player* PlayerRandomizer::GetRandomPlayer() {
    const PlayerManager* manager = PlayerManager::Instance();
    std::map<int, Player*> alive = manager ? manager->GetAlivedPlayers() : std::map<int, Player*>{};
    if (alive.empty()) return nullptr;
    if (targettedPlayers.empty()) return LotInPlayerTable(alive);
    Player* latest = targettedPlayers.back();
    std::map<int, Player*> others = alive;
    std::erase_if(others, [latest](const auto& entry) { return entry.second == latest; });
    // A sole survivor is returned again without a draw, so the generator does not advance.
    if (others.empty()) return latest;
    return LotInPlayerTable(others);
}

void PlayerRandomizer::ResisterLatestTargettedPlayer(Player* player) {
    // Removing the older entry first keeps a player in the history at most once.
    std::erase(targettedPlayers, player);
    targettedPlayers.push_back(player);
}

Player* PlayerRandomizer::LotInPlayerTable(const std::map<int, Player*>& table) {
    const int index = myRand.Range(0, static_cast<int>(table.size()));
    auto it = table.begin();
    std::advance(it, index);
    return it->second;
}

std::string PlayerRandomizer::ToString() const {
    std::string text;
    for (const Player* player : targettedPlayers) {
        if (!text.empty()) text += ' ';
        text += player ? player->PlayerName : std::string();
    }
    return text;
}
