/*
 * Turns a rank into the one badge object left active.
 */
#include "outgame/characters/NftIcon.h"

#include <cstddef>

#include "engine/object/GameObject.h"

void NftIcon::Setup(int rank) {
    // The check for rank 1 runs first, so no negative rank reaches the unsigned cast.
    const bool shown = rank >= 1 && static_cast<std::size_t>(rank) <= rankBadges.size();
    gameObject()->SetActive(shown);
    if (!shown) return;
    for (std::size_t index = 0; index < rankBadges.size(); ++index)
        if (engine::GameObject* badge = rankBadges[index].Get())
            badge->SetActive(index == static_cast<std::size_t>(rank - 1));
}
