#pragma once
// The UI layer's toggle with a caption, the tap sound, and an object shown while it is on. Its
// value-changed event calls OnValueChanged (bound when the button wakes): the callback of SetUp,
// then isOnGroup follows the value. No tap interval.
#include <functional>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/ui/Toggle.h"

namespace engine {
class Text;
}

struct KorvoToggleButtonParam {
    KorvoToggleButtonParam(std::string toggleButtonText, std::function<void(bool)> onValueChangedCallBack)
        : ToggleButtonText(std::move(toggleButtonText)),
          OnValueChangedCallBack(std::move(onValueChangedCallBack)) {}
    std::string ToggleButtonText;
    std::function<void(bool)> OnValueChangedCallBack;
};

class KorvoToggleButton : public engine::Toggle {
  public:
    // --- settings ---
    engine::ObjectRef<engine::Text> toggleButtonText;
    engine::ObjectRef<engine::GameObject> isOnGroup;

    // Replaces the callback; a non-empty text replaces the caption.
    void SetUp(const KorvoToggleButtonParam& param);
    void OnValueChanged(bool isCheck);
    // The toggle's own handling (it flips), then the tap sound.
    void OnPointerClick(engine::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    std::function<void(bool)> onValueChangedCallBack;
};
