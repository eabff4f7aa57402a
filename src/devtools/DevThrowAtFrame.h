#pragma once
// Developer option --dev-throw-at-frame N: a component of the root scene whose Update throws in
// frame N, so the exception reaches the engine log as an unexpected failure would.
#include "engine/object/Behaviour.h"

class DevThrowAtFrame : public engine::Behaviour {
  public:
    explicit DevThrowAtFrame(long long frame) : frame_(frame) {}

    // Adds the component on an object of its own in the active scene.
    static void Start(long long frame);

  protected:
    void Update() override;

  private:
    long long frame_;
};
