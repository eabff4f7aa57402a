#pragma once
// The render server's world submitters, asked in the order they were added (the draw order's
// last tie-break). Adding and removing one is constant time and allocates nothing once the list
// has grown: an id names a slot and its generation, a removed entry leaves a hole that a later
// removal closes with the others once holes are the majority. During a walk an entry added
// meanwhile is first asked in the next walk, one removed meanwhile is not asked any more; an
// exception of one submitter is logged and the others are still asked. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/WorldSubmitter.h"
#include "engine/task/CallbackList.h"

namespace engine {

class WorldSubmitterList {
  public:
    using Function = std::function<void(SpriteDrawList&)>;

    WorldSubmitterList();
    ~WorldSubmitterList();
    WorldSubmitterList(const WorldSubmitterList&) = delete;
    WorldSubmitterList& operator=(const WorldSubmitterList&) = delete;

    // The submitter stays the caller's; nullptr is not added (id 0).
    CallbackId Add(WorldSubmitter* submitter);
    // An empty function is not added (id 0).
    CallbackId Add(Function submit);
    // false when the id names no entry of the list.
    bool Remove(CallbackId id);
    void Clear();
    std::size_t Count() const { return live_; }

    void Invoke(SpriteDrawList& list);

  private:
    class FunctionSubmitter;
    static constexpr std::uint32_t kNone = 0xffffffffu;
    struct Entry {
        WorldSubmitter* submitter;  // nullptr: removed
        std::uint32_t slot;
    };
    struct Slot {
        std::uint32_t entry = kNone;  // kNone: free
        std::uint32_t generation = 0;
        std::unique_ptr<FunctionSubmitter> owned;
    };

    CallbackId Append(WorldSubmitter* submitter, std::unique_ptr<FunctionSubmitter> owned);
    // Frees the entry's slot and leaves a hole.
    void Drop(Entry& entry);
    void CloseHoles();

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Function submitters removed during a walk, freed when it ends (one may be running).
    std::vector<std::unique_ptr<FunctionSubmitter>> retired_;
    std::size_t live_ = 0;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
