#pragma once
// A horizontal slider: a value between minValue and maxValue, set by pressing or dragging along
// the object's rect (its left edge is minValue, its right edge maxValue). The optional fill rect
// spans from the left edge to the value. onValueChanged runs with the new value whenever it
// changes, except through SetValueWithoutNotify; a slider that is not interactable takes no
// pointer input. With wholeNumbers every value is rounded to the nearest whole number.
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

class Slider : public UIBehaviour, public IPointerDownHandler, public IDragHandler {
  public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Sets the range (max below min is taken as min) and clamps the value into it, with notice.
    void SetRange(float minValue, float maxValue);
    void SetMinValue(float value) { SetRange(value, maxValue_); }
    void SetMaxValue(float value) { SetRange(minValue_, value); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range, 0 for an empty range.
    float normalizedValue() const;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* fill);

    CallbackList<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void ShowFill();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool interactable_ = true;
    bool wholeNumbers_ = false;
    ObjectRef<RectTransform> fill_;
};

}  // namespace engine
