#pragma once
// The archer middle boss: the base's states, lottery and movement as they stand.
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineMiddleBossArcher final : public EnemySpineMiddleBossObject {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossArcher";
};
