#pragma once
// The UI's particle host: draws the particles of its particle systems inside its canvas, in the
// canvas's draw order (their own world drawing is switched off when it wakes). A particle at its
// world position is drawn where the canvas shows that point, as a square of its start size in canvas
// units with its colour, faded with the canvas groups.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
}

class UIParticle : public engine::Graphic {
  public:
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;

    void Play();
    void Draw(const engine::GraphicDrawContext& context) override;
    // Nothing to hit.
    bool Raycast(engine::Vector2) const override { return false; }

  protected:
    void Awake() override;
};
