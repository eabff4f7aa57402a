#pragma once
// The difficulty badge of a quest title: hidden for level 0; else shown with the name of the
// level's MasterDifficultyLevel row (a level without a row leaves the title and the frame as they
// are) and, from level 2 on, the frame sprite of the level when frameSprites holds one (level 1
// keeps the frame image's own sprite).
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class QuestDifficultyTitleFrame : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> difficultyText;
    engine::ObjectRef<engine::Image> frameImage;
    // The frame of each level, level 1 first.
    std::vector<std::shared_ptr<const engine::Sprite>> frameSprites;

    void Setup(int difficultyLevel);
    int DifficultyLevel() const { return difficultyLevel_; }

  private:
    int difficultyLevel_ = 0;
};
