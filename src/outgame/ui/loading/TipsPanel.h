#pragma once
// Gameplay tips of the loading overlay, an image with a text each, shown one after another for
// displayIntervalSec seconds of game time, in a random order fixed when the panel starts; after
// the last tip the same order begins again. The rotation lives as long as the panel. The two tip
// lists need at least one entry each and the same length; otherwise no tip is shown (error).
// The images come from code (they have no template form yet).
#include <memory>
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TipsPanel : public engine::Behaviour {
  public:
    // --- settings ---
    engine::ObjectRef<engine::Image> tipImage;
    engine::ObjectRef<engine::Text> description;
    std::vector<std::shared_ptr<const engine::Sprite>> tipSprites;
    // Same length and order as tipSprites.
    std::vector<engine::LocalizedString> descriptionStrings;
    float displayIntervalSec = 5.0f;

    // Shows the tips in this order, round and round, until cancelled (fire and forget).
    engine::Task<void> StartDisplay(std::vector<int> orderIndexes, engine::CancellationToken cancellation);
    void ChangeDisplay(int index);

    // The order the panel shows its tips in (empty until it starts).
    const std::vector<int>& Order() const { return order_; }

  protected:
    void Start() override;

  private:
    std::vector<int> order_;
};
