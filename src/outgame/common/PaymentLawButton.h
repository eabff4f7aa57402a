#pragma once
// Placed beside a KorvoButton in a screen's template: when its object is created, the button's
// tap opens the legal information popup.
#include "engine/object/Behaviour.h"

class PaymentLawButton : public engine::Behaviour {
  protected:
    void Awake() override;
};
