#pragma once
// What the reward icons share: the amount label ("x<amount>", red when asked) and its count-up
// from 0 to the amount.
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
    static constexpr float kCountUpSeconds = 0.5f;

    engine::ObjectRef<engine::Text> countText;

    // The amount the label ends at.
    int CountValue() const { return countValue_; }
    bool IsAmountRed() const { return amountRed_; }
    // Counts the label up from 0 to targetValue over kCountUpSeconds (unscaled time).
    engine::Task<void> CountUpTextAsync(int targetValue, engine::CancellationToken ct);

  protected:
    void SetAmount(int count, bool isAmountRed);

  private:
    void ShowAmount(int value);

    int countValue_ = 0;
    bool amountRed_ = false;
};
