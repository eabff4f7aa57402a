#pragma once
// The difficulty badge of a quest title. Partial: hidden for level 0, else the difficulty level's
// name; the frame sprites of the levels from 2 on come with the quest selection screens.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}

class QuestDifficultyTitleFrame : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> difficultyText;

    // The name of the MasterDifficultyLevel row of the level (empty without one).
    void Setup(int difficultyLevel);
    int DifficultyLevel() const { return difficultyLevel_; }

  private:
    int difficultyLevel_ = 0;
};
