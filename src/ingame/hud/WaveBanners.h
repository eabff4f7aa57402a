#pragma once
// The self-timed banners of a quest's rhythm, each created from the catalogue for one use and gone
// when its time is over; their times are action frames, standing still in the action pause.
// InGameWaveNoticeUI: the wave number (one or two digit images) for its animator's state length.
// RoomClearText: the area clear text, zooming in, swinging and fading out.
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"

namespace engine {
class Image;
class RectTransform;
class SpriteAnimator;
struct Sprite;
}  // namespace engine

class InGameWaveNoticeUI : public ActionObject {
  public:
    // Index = digit; taken from the in-game UI atlas ("WaveNumber0".."WaveNumber9") when the
    // template leaves it empty.
    std::vector<std::shared_ptr<const engine::Sprite>> numberSprite;
    engine::ObjectRef<engine::Image> firstDigitImage;
    engine::ObjectRef<engine::Image> secondDigitImage;
    engine::ObjectRef<engine::SpriteAnimator> myAnimator;
    int currentWave = 0;

    void Setup(int wave) { currentWave = wave; }

  protected:
    void Start() override;

  private:
    engine::Task<void> ActAsync();
    void ShowDigits();
    std::shared_ptr<const engine::Sprite> Digit(int digit) const;
};

class RoomClearText : public ActionObject {
  public:
    engine::ObjectRef<engine::Image> textImage;
    engine::ObjectRef<engine::Image> maskImage;

    int Phase() const { return phase; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::ObjectRef<engine::RectTransform> myRectTransform;
    float scale = 1.5f;
    float alpha = 1.5f;
    float rotTimer = 0.0f;
    float rotZPower = 0.0f;
    // 1 zoom, 2 swing, 3 fade.
    int phase = 1;
};
