/*
 * Keeps one shared clock in a function-local static; Get fills it when it is empty, and Set swaps
 * it or, with null, clears it.
 */
#include "core/time/DateTimeContextProvider.h"

#include <utility>

#include "core/time/DateTimeContext.h"

std::shared_ptr<DateTimeContext>& DateTimeContextProvider::Context() {
    static std::shared_ptr<DateTimeContext> context;
    return context;
}

DateTimeContext& DateTimeContextProvider::Get() {
    std::shared_ptr<DateTimeContext>& context = Context();
    if (context == nullptr) context = std::make_shared<DateTimeContext>();
    return *context;
}

void DateTimeContextProvider::Set(std::shared_ptr<DateTimeContext> context) {
    Context() = std::move(context);
}
