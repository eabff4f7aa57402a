#pragma once
// The template address of every enemy kind, relative to "InGameEnemy/": skeletal bosses under
// "Spine/Enemy", sprite enemies under "Sprite/Enemy", each followed by the kind's name, and six
// kinds whose templates are named otherwise.
#include <string>
#include <unordered_map>

#include "masterdata/definitions/EnemyDefs.h"

class EnemyObjectNames {
  public:
    static constexpr const char* enemyResoucesPathPrefix = "InGameEnemy/";

    // One row for every member of Enemy.Kind but None.
    static const std::unordered_map<EnemyDefs::Kind, std::string>& Table();
    // The relative address of a kind; empty for None or a value that is no member.
    static std::string PathOf(EnemyDefs::Kind kind);
};
