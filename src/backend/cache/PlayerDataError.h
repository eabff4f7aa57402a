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
