#pragma once
// Test-side view of the engine log. Every test runs under a listener that fails the test on an
// error or exception entry nobody expected. A LogCapture records every entry while in scope; built
// with the fragments it expects, it takes the error entries that contain one of them and fails the
// test on any other. Built without fragments it expects no error at all (it only records).
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace testsupport {

struct LogEntry {
    std::string message;
    std::string stack;
    engine::LogType type;
};

class LogCapture {
  public:
    // Records the entries and expects no error entry.
    LogCapture();
    // Records the entries and expects only error entries that contain one of `expected`.
    explicit LogCapture(std::vector<std::string> expected);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<LogEntry> OfType(engine::LogType type) const;
    bool Contains(engine::LogType type, const std::string& fragment) const;
    void Clear() { entries_.clear(); }

  private:
    bool IsExpected(const std::string& message) const;

    int id_;
    std::vector<std::string> expected_;
    std::vector<LogEntry> entries_;
};

}  // namespace testsupport
