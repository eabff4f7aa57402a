#pragma once
// Kind 6: the monster travels right whatever its target, bobbing up and down (one cycle in about
// 133 frames of enemy time), until its life (life_time frames) ends; it then leaves the field
// without a death.
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessUpDownMove final : public EnemyZakoProcessBase {
  public:
    // Its life.
    static EnemyZakoProcessRequirements Requirements();
    static constexpr float FREQUENCY_VALUE = 0.75f;
    static constexpr float TIMER_ADD_VALUE = 0.01f;
    static constexpr float DIZZY_VALUE = 0.05f;

    void Enter() override;
    void Update() override;

    float LifeTimeCount() const { return lifeTime.Count(); }
    float Timer() const { return timer; }

  private:
    EnemyZakoLifeTime lifeTime;
    float timer = 0.0f;
};
