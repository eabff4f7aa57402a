#pragma once
// What the item and equipment icons share: the count label (ItemIconUtil::AmountString, hidden
// for a count below 1) and its count-up.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Text;
}

class AmountIconBase : public engine::Behaviour {
  public:
    static constexpr float kCountUpMaxSeconds = 1.0f;

    engine::ObjectRef<engine::Text> countText;

    // The count last given to the icon.
    int CountValue() const { return countValue_; }
    // The count is shown in the count-up colour.
    bool IsAmountRed() const { return amountRed_; }
    // Counts the label up from half of targetValue (ItemIconUtil::CountUpTextAsync, at most
    // kCountUpMaxSeconds); returns at once without a label.
    engine::Task<void> CountUpTextAsync(int targetValue, engine::CancellationToken ct);

  protected:
    void SetAmount(int count, bool isAmountRed);
    // CountValue = count; the label is hidden below 1, else shows the amount string.
    void SetCount(int count);

  private:
    int countValue_ = 0;
    bool amountRed_ = false;
};
