#pragma once
// The elite spider's thread: a straight shot that never hurts a player. A player's hurt box that
// stays in contact with it erases it (once); walls act by the row's wall action and its life ends
// it. Its end runs the creator's destroy callback with its last position (the web).
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

class EnemyAttackEliteSpiderBullet final : public EnemyAttackStraightBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackEliteSpiderBullet";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};
