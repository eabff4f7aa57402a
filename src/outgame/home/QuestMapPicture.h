#pragma once
// The quest map picture of a quest (its cell_bg) for the stage cells, the quest frame and the stage
// information panel: loaded under the out-game release label into an image of the owner, and
// ended with the owner. A picture that does not load leaves the image's old one, with a warning.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class Behaviour;
class Image;
}  // namespace engine

// Bound to owner: its destruction cancels the load.
engine::Task<void> LoadQuestMapPicture(engine::Behaviour& owner, engine::ObjectRef<engine::Image> image,
                                       std::string cellBg);
