#pragma once
// The screen that introduces a character just received (NewCharacterDetail): it gathers the
// character's class, voice actor and element and loads the scene "NewCharacter", whose
// controller presents it and ends on the Home screen.
#include "outgame/core/OutGameControllerBase.h"

class NewCharacterDetailController : public OutGameControllerBase {
  public:
    // With a NewCharacterDetailParam; any other record completes at once.
    engine::Task<void> Setup(OutGameMenuParam param) override;
};
