/*
 * Builds the texts of the collection errors. An argument error composes its what() text once, at
 * construction, and keeps the bare message and the argument name beside it for its accessors. The
 * null and range kinds add no state: they choose a message and leave the composing to
 * ArgumentException.
 */
#include "core/errors/StandardErrors.h"

#include <utility>

namespace {

// "Value cannot be null." with the name "key" becomes "Value cannot be null. (Parameter 'key')";
// an empty name adds nothing.
std::string WithParamName(const std::string& message, const std::string& paramName) {
    if (paramName.empty()) return message;
    return message + " (Parameter '" + paramName + "')";
}

}  // namespace

KeyNotFoundException::KeyNotFoundException()
    : std::out_of_range("The given key was not present in the dictionary.") {}

KeyNotFoundException::KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}

// The base is initialised before the members, so WithParamName reads paramName before the move
// empties it.
ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : std::invalid_argument(WithParamName(message, paramName)),
      message_(message),
      paramName_(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}

// The name comes first here but second in ArgumentException; both are strings, so a swapped call
// still compiles.
ArgumentNullException::ArgumentNullException(std::string paramName, const std::string& message)
    : ArgumentException(message, std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName)
    : ArgumentException("Specified argument was out of the range of valid values.", std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, const std::string& message)
    : ArgumentException(message, std::move(paramName)) {}

InvalidOperationException::InvalidOperationException(const std::string& message)
    : std::logic_error(message) {}

NotImplementedException::NotImplementedException(const std::string& message) : std::logic_error(message) {}

const std::string& DuplicateKeyMessage() {
    static const std::string message = "An item with the same key has already been added.";
    return message;
}
