#pragma once
// A text input with a pen mark that shows while nothing is typed.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

class CommonInputField : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::InputField> inputField;
    engine::ObjectRef<engine::Image> penIcon;

    // The pen mark shows exactly while the text is empty.
    void OnValueChanged();

  protected:
    // Follows the input's changes.
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::ObjectRef<engine::InputField> followed_;
    engine::CallbackId changeHandler_ = 0;
};
