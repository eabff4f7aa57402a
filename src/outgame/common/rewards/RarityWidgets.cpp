/*
 * Switches star objects on or off by comparing each index with the rarity; a rarity of 0 or less
 * reaches no star.
 */
#include "outgame/common/rewards/RarityWidgets.h"

#include "engine/object/GameObject.h"

namespace {

void ShowStar(const std::vector<engine::ObjectRef<engine::GameObject>>& row, std::size_t i, bool shown) {
    // Lets emptyStars be shorter than stars: the surplus indices are ignored.
    if (i >= row.size()) return;
    if (engine::GameObject* star = row[i].Get()) star->SetActive(shown);
}

}  // namespace

void RarityStars::SetRarity(int rarity) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        ShowStar(stars, i, static_cast<int>(i) < rarity);
}

void RarityStarsWithEmpty::SetRarity(int rarity) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const bool reached = static_cast<int>(i) < rarity;
        ShowStar(stars, i, reached);
        ShowStar(emptyStars, i, !reached);
    }
}
