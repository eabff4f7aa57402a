#pragma once
// One stamp of the stamp window's page (catalogue kind StampIconFrame): its picture, and a click
// that raises the model's tap with the model's stamp.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/hud/stamp/InGameStampWindow.h"

namespace engine {
class Image;
}

class InGameStampIconFrame : public engine::Behaviour {
  public:
    void Setup(InGameStampWindow::StampModel& model);
    // The click of the frame's button.
    void OnClick();
    const InGameStampWindow::StampModel* Model() const { return model; }

    // Template fields.
    engine::ObjectRef<engine::Image> icon;
    engine::ObjectRef<KorvoButton> button;

  private:
    // The window owns the models and destroys its frames with it.
    InGameStampWindow::StampModel* model = nullptr;
};
