/*
 * Both constructors pass the message unchanged to their standard base, whose what() returns it.
 */
#include "core/errors/ParseErrors.h"

FormatException::FormatException(const std::string& message) : std::invalid_argument(message) {}

OverflowException::OverflowException(const std::string& message) : std::range_error(message) {}
