#pragma once
// An NFT rank badge: the badge object of the rank (Silver 1, Gold 2, Diamond 3 at index rank - 1)
// shown alone; the whole icon hidden for rank 0 or a rank beyond its badges.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class NftIcon : public engine::Behaviour {
  public:
    std::vector<engine::ObjectRef<engine::GameObject>> rankBadges;

    void Setup(int rank);
};
