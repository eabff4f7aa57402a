#pragma once
// A FIFO in the file system, for readers that must refuse it rather than wait for a writer.
#include <functional>
#include <string>

namespace testsupport {

class Fifo {
  public:
    // Creates the FIFO at path (the test fails when it cannot).
    explicit Fifo(std::string path);
    // Removes the FIFO.
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    const std::string& Path() const { return path_; }

    // Runs read on a thread of its own; true when it returns while no writer ever opens the FIFO.
    // A reader still waiting after a deadline is released by opening the FIFO for writing, and the
    // result is false. The deadline only keeps a blocking reader from hanging the test.
    bool ReturnsWithoutAWriter(const std::function<void()>& read) const;

  private:
    std::string path_;
};

}  // namespace testsupport
