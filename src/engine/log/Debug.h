#pragma once
// Engine log: messages of five kinds go to every registered log callback, on the calling thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType : std::uint8_t { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogType type);

// (message, stack text, kind). The stack text of an exception entry is its type name.
using LogCallback = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception_ptr& exception);
    static void LogException(const std::exception& exception);

    // The application log callback. Returns an id for RemoveLogCallback.
    static int AddLogCallback(LogCallback callback);
    static void RemoveLogCallback(int id);

    // Writes entries to stderr as well (on by default; tests turn it off and capture instead).
    static void SetEchoToStderr(bool echo);

    // Dispatches one entry to the callbacks; the functions above call it.
    static void Write(LogType type, std::string_view message, std::string_view stack = {});
};

// Message of an exception_ptr ("unknown exception" for non-std exceptions).
std::string DescribeException(const std::exception_ptr& exception, std::string* typeName = nullptr);

}  // namespace engine
