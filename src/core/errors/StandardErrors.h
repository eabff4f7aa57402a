#pragma once
// The error kinds the generic collections raise, named after the errors callers expect from a
// standard dictionary: key not found, bad argument (with the name of the argument), missing
// argument, argument out of range, and an operation that is not valid in the current state.
#include <stdexcept>
#include <string>

// A lookup of a key that the collection does not hold.
class KeyNotFoundException : public std::out_of_range {
  public:
    KeyNotFoundException();
    explicit KeyNotFoundException(const std::string& message);
};

// An argument with a bad value. ParamName is the argument's name, empty when not given.
class ArgumentException : public std::invalid_argument {
  public:
    explicit ArgumentException(const std::string& message, std::string paramName = {});
    const std::string& ParamName() const noexcept { return paramName_; }
    // The message without the argument name.
    const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
    std::string paramName_;
};

// A required argument that was not given.
class ArgumentNullException : public ArgumentException {
  public:
    explicit ArgumentNullException(std::string paramName);
    ArgumentNullException(std::string paramName, const std::string& message);
};

// An argument outside the range of values the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
  public:
    explicit ArgumentOutOfRangeException(std::string paramName);
    ArgumentOutOfRangeException(std::string paramName, const std::string& message);
};

// A call that is not valid in the object's current state (e.g. stepping an enumeration of a
// collection that has changed since the enumeration began).
class InvalidOperationException : public std::logic_error {
  public:
    explicit InvalidOperationException(const std::string& message);
};

// An operation that has no meaning for its argument (a value the operation was never written for).
class NotImplementedException : public std::logic_error {
  public:
    explicit NotImplementedException(const std::string& message);
};

// The message of the error raised when a key is added twice.
const std::string& DuplicateKeyMessage();
