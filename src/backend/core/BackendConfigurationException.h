#pragma once
// The back-end client cannot send a call as configured (no usable base URL). Not a critical
// exception of the game: it is a fault of the build or its settings and reaches the caller.
#include <stdexcept>
#include <string>

class BackendConfigurationException : public std::runtime_error {
  public:
    explicit BackendConfigurationException(const std::string& message) : std::runtime_error(message) {}
};
