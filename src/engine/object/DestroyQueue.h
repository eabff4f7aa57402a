#pragma once
// Destructions requested with Destroy(), carried out at the end of the frame by the frame loop.
// Entries are kept by (slot, instance id), so an object freed earlier with its parent is skipped.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

class DestroyQueue {
  public:
    // Carries out every queued destruction in request order, including those that the
    // callbacks run on the way queue (up to a bound of rounds, then the rest waits a frame).
    static void Flush();
    static std::size_t PendingCount();
    // True while Flush runs.
    static bool IsFlushing();

  private:
    friend class Object;
    static void Enqueue(Object* object);
};

}  // namespace engine
