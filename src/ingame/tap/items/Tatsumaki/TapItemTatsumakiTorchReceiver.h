#pragma once
// The tornado item's torch receiver (a trigger on a child of the tornado): the first torch's
// flames that touch it mark the tornado hit, leave (back to their pool) and switch the receiver's
// object off, so a tornado takes one torch.
#include "engine/object/Behaviour.h"
#include "engine/physics2d/ContactHandlers2D.h"

class TapItemTatsumakiTorchReceiver final : public engine::Behaviour, public engine::ITriggerEnter2DHandler {
  public:
    bool IsHitTorch() const { return hitTorch; }
    void Reset() { hitTorch = false; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    void Start() override { hitTorch = false; }

  private:
    bool hitTorch = false;
};
