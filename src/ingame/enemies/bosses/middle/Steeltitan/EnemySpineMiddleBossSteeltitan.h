#pragma once
// The steel titan middle boss: the base's states, lottery and movement as they stand.
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineMiddleBossSteeltitan final : public EnemySpineMiddleBossObject {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossSteeltitan";
};
