/*
 * Entries hold the walking order, while slots give each id a stable way to its entry; the two
 * index each other and must change together. Append links a pair, Drop unlinks it and leaves a
 * null entry, and CloseHoles compacts the entries and rewrites the slots' indices. While Invoke
 * runs, at whatever nesting depth, nothing is compacted and removed function submitters are
 * parked, so its indices and the running function stay valid.
 */
#include "engine/render/WorldSubmitterList.h"

#include <exception>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// Holes tolerated before a removal closes them, whatever the list's length.
constexpr std::size_t kMinHolesClosed = 16;

}  // namespace

// Adapts a function to the WorldSubmitter interface, so that Invoke deals with one kind of entry.
class WorldSubmitterList::FunctionSubmitter final : public WorldSubmitter {
  public:
    explicit FunctionSubmitter(Function submit) : submit_(std::move(submit)) {}
    void SubmitWorldSprites(SpriteDrawList& list) override { submit_(list); }

  private:
    Function submit_;
};

WorldSubmitterList::WorldSubmitterList() = default;
WorldSubmitterList::~WorldSubmitterList() = default;

CallbackId WorldSubmitterList::Add(WorldSubmitter* submitter) {
    if (!submitter) return 0;
    return Append(submitter, nullptr);
}

CallbackId WorldSubmitterList::Add(Function submit) {
    if (!submit) return 0;
    auto owned = std::make_unique<FunctionSubmitter>(std::move(submit));
    // Taken before the move below, which leaves `owned` null.
    WorldSubmitter* submitter = owned.get();
    return Append(submitter, std::move(owned));
}

CallbackId WorldSubmitterList::Append(WorldSubmitter* submitter, std::unique_ptr<FunctionSubmitter> owned) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& record = slots_[slot];
    record.entry = static_cast<std::uint32_t>(entries_.size());
    record.owned = std::move(owned);
    entries_.push_back(Entry{submitter, slot});
    ++live_;
    // Never 0: the slot is counted from 1.
    return (static_cast<CallbackId>(record.generation) << 32) | (static_cast<CallbackId>(slot) + 1);
}

// Id 1 means slot 0 at generation 0. Dropping that entry raises the generation to 1, so the old id
// no longer matches, even when the slot is used again under id 0x100000001.
bool WorldSubmitterList::Remove(CallbackId id) {
    const CallbackId low = id & 0xffffffffu;
    if (low == 0 || low > slots_.size()) return false;
    const Slot& record = slots_[low - 1];
    if (record.entry == kNone || record.generation != static_cast<std::uint32_t>(id >> 32)) return false;
    Drop(entries_[record.entry]);
    // With 16 holes, 15 live entries lead to compaction and 16 do not.
    if (walking_ == 0 && holes_ >= kMinHolesClosed && holes_ > live_) CloseHoles();
    return true;
}

void WorldSubmitterList::Clear() {
    for (Entry& entry : entries_)
        if (entry.submitter) Drop(entry);
    // During a walk the holes stay, because Invoke still indexes the entries.
    if (walking_ == 0) CloseHoles();
}

void WorldSubmitterList::Drop(Entry& entry) {
    Slot& record = slots_[entry.slot];
    record.entry = kNone;
    ++record.generation;
    if (record.owned) {
        if (walking_ > 0)
            retired_.push_back(std::move(record.owned));
        else
            record.owned.reset();
    }
    freeSlots_.push_back(entry.slot);
    entry = Entry{nullptr, kNone};
    --live_;
    ++holes_;
}

void WorldSubmitterList::CloseHoles() {
    std::size_t kept = 0;
    for (const Entry& entry : entries_) {
        if (!entry.submitter) continue;
        slots_[entry.slot].entry = static_cast<std::uint32_t>(kept);
        // `kept` never passes the entry being read, so the copy overwrites only places already
        // visited.
        entries_[kept++] = entry;
    }
    entries_.resize(kept);
    holes_ = 0;
}

void WorldSubmitterList::Invoke(SpriteDrawList& list) {
    ++walking_;
    // Entries added meanwhile lie beyond `count`; the vector may move, so each one is read anew.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        WorldSubmitter* submitter = entries_[i].submitter;
        if (!submitter) continue;
        try {
            submitter->SubmitWorldSprites(list);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    // Only the outermost walk cleans up; a nested one returns while its caller is still inside a
    // submitter.
    if (--walking_ > 0) return;
    retired_.clear();
    if (holes_ >= kMinHolesClosed && holes_ > live_) CloseHoles();
}

}  // namespace engine
