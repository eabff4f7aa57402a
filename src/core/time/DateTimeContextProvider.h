#pragma once
// Holder of the process's game clock.
#include <memory>

class DateTimeContext;

class DateTimeContextProvider {
  public:
    // The clock, created on first use. The reference stays valid until the next Set().
    static DateTimeContext& Get();
    // Replaces the clock; null makes the next Get() create a new one.
    static void Set(std::shared_ptr<DateTimeContext> context);

  private:
    static std::shared_ptr<DateTimeContext>& Context();
};
