#pragma once
// The confirmation before retiring from a quest: ConfirmResult stays None until the retire or the
// cancel button (or the back key, as the cancel button) is tapped. Its opener polls the result
// once per frame and destroys it. Main thread.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class KorvoButton;

class InGameRetireConfirmPopup : public engine::Behaviour {
  public:
    enum class Result : std::int32_t { None = 0, Retire = 1, Cansel = 2 };

    // Template fields.
    engine::ObjectRef<KorvoButton> retireButton;
    engine::ObjectRef<KorvoButton> canselButton;

    Result ConfirmResult() const { return confirmResult_; }
    void OnClickRetireButton() { confirmResult_ = Result::Retire; }
    void OnClickNoButton() { confirmResult_ = Result::Cansel; }

  protected:
    void Start() override;
    void Update() override;

  private:
    Result confirmResult_ = Result::None;
};
