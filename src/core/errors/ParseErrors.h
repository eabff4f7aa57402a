#pragma once
// The errors of reading numbers from text: text that is not a number in the expected form, and a
// number outside the range of its type.
#include <stdexcept>
#include <string>

class FormatException : public std::invalid_argument {
  public:
    explicit FormatException(const std::string& message);
};

class OverflowException : public std::range_error {
  public:
    explicit OverflowException(const std::string& message);
};
