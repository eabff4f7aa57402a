#pragma once
// A walking-bomb tap skill (the decoy, the time-stop rabbit) on the tap-skill fixture: the kind, its
// bomb class and its explosion's pool; a cast that answers the one bomb it lent.
#include <vector>

#include "TapSkillKindFixture.h"

namespace movestest {

template <class Bomb, SkillKind BombKind, Kind ExplosionKind>
class WalkingBombTest : public TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return BombKind; }

    // The bomb of a cast aimed at the angle, or null.
    Bomb* CastBomb(float angle) {
        if (!this->Cast(angle)) return nullptr;
        const std::vector<Bomb*> bombs = this->template Active<Bomb>();
        return bombs.size() == 1 ? bombs.front() : nullptr;
    }
    // The frames until the bomb stands at its goal (-1: not within the limit).
    int FramesUntilAtGoal(Bomb& bomb, int limit) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (bomb.HasReachedGoal()) return frame;
            this->Step();
        }
        return -1;
    }
    int ExplosionsLent() const { return this->LentOfOne(ExplosionKind); }
};

}  // namespace movestest
