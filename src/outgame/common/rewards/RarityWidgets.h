#pragma once
// The small rarity widgets of reward and character screens: a row of stars shown up to the
// rarity, and the same with an empty star in place of each star not reached.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
}

class RarityStars : public engine::Behaviour {
  public:
    std::vector<engine::ObjectRef<engine::GameObject>> stars;

    // Star i (from 0) is shown exactly when i < rarity.
    void SetRarity(int rarity);
};

class RarityStarsWithEmpty : public engine::Behaviour {
  public:
    std::vector<engine::ObjectRef<engine::GameObject>> stars;
    // As many as stars.
    std::vector<engine::ObjectRef<engine::GameObject>> emptyStars;

    // For every star i: the star shown and its empty star hidden when i < rarity, the reverse
    // otherwise.
    void SetRarity(int rarity);
};
