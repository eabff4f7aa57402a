#pragma once
// A two-state blocking sprite: Close(timer) and Open(timer) show the closed or the open sprite
// once timer frame units of the action clock have passed.
#include <array>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"

class BlockingBlock : public engine::Behaviour {
  public:
    enum class SpriteKind : int { Open = 0, Close = 1, NumSprite = 2 };
    enum class Phase : int { None = 0, Close = 1, Open = 2 };

    std::array<std::shared_ptr<const engine::Sprite>, static_cast<int>(SpriteKind::NumSprite)> sprites;
    engine::ObjectRef<engine::SpriteRenderer> sprite;
    Phase phase = Phase::None;
    float timer = 0.0f;

    void Close(float delay);
    void Open(float delay);

  protected:
    void Start() override;
    void Update() override;
};
