#pragma once
// The flashing sign where a breakable is about to appear (LoadedObjects::BreakableObjectAppearSign,
// made beside its breakable). Each frame of its map's wave battle it adds the enemy clock (held
// while the enemies are stopped by a level-up), flashes (alpha 1 -> 0 every 30 frames) and, once it
// has run 90 frames, activates the breakable registered under its ids and destroys itself. It also
// destroys itself when its map is gone or has left its wave battle (the breakable then stays
// hidden).
#include <cstdint>

#include "engine/object/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/enemies/core/EnemyActionObject.h"

class BreakableObjectAppearSign : public EnemyActionObject {
  public:
    static constexpr float totalTime = 90.0f;
    static constexpr float flashTime = 30.0f;

    engine::ObjectRef<engine::SpriteRenderer> myRenderer;

    void Setup(int map, int spawner, std::uint16_t breakableId);
    float Timer() const { return timer; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    float timer = 0.0f;
    int mapId = 0;
    std::uint16_t breakableObjectId = 0;
    int spawnerId = 0;
};
