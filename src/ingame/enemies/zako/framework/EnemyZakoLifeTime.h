#pragma once
// The life of the limited-time kinds: a count of enemy frames against the monster row's life_time,
// taken as a plain number of frames; in network play the frames of the battle clock, as an
// enemy's liveTime, and from the age the monster was made at.
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemySpriteSmallObject;

class EnemyZakoLifeTime {
  public:
    // life_time, at least one frame.
    static EnemyZakoMonsterField Field();

    void Restart(const EnemySpriteSmallObject& monster);
    // Once the count before this step is above life_time the monster leaves the field without a
    // death (Disappear) and the answer is false; otherwise the step's enemy time is counted.
    bool Step(EnemySpriteSmallObject& monster);
    float Count() const { return count_; }

  private:
    float count_ = 0.0f;
};
