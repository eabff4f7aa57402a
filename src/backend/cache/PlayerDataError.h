#pragma once
// The player data cache was handed what it cannot store: a response without a section that the
// back end's contract requires, or master data whose app settings do not read. What was stored
// before the error stays stored.
#include <stdexcept>
#include <string>

class PlayerDataError : public std::runtime_error {
  public:
    explicit PlayerDataError(const std::string& message) : std::runtime_error(message) {}
};

// The record itself; PlayerDataError "<operation>: the answer carries no <section>" when it is none.
template <class Pointer>
decltype(auto) RequiredSection(const Pointer& record, const char* operation, const char* section) {
    if (!record) throw PlayerDataError(std::string(operation) + ": the answer carries no " + section);
    return *record;
}
