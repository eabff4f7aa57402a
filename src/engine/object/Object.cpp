/*
 * Gives each object a slot in a process-wide table and takes the slot back at destruction. A
 * handle resolves only while its generation equals the slot's, so bumping the generation cuts off
 * older handles at once. Destroy only queues; the flush finds the object again by slot and
 * instance id.
 */
#include "engine/object/Object.h"

#include <vector>

#include "engine/object/DestroyQueue.h"

namespace engine {

namespace detail {
constinit HandleSlots handleSlots;
}  // namespace detail

namespace {

using Slot = detail::HandleSlot;

struct HandleTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

// Never destroyed: objects freed during process exit still release their slot safely.
HandleTable& Table() {
    static HandleTable& table = *new HandleTable;
    return table;
}

void NextGeneration(Slot& slot) {
    // Wrapping from 0xffffffff skips to 1, because 0 belongs to the null handle.
    if (++slot.generation == 0) slot.generation = 1;
}

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    instanceId_ = table.nextInstanceId++;
    if (!table.free.empty()) {
        slot_ = table.free.back();
        table.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growth can move the vector's storage, so the pointer read by the inline Resolve is
        // refreshed; reusing a free slot moves nothing.
        detail::handleSlots = {table.slots.data(), static_cast<std::uint32_t>(table.slots.size())};
    }
    table.slots[slot_].object = this;
}

Object::~Object() {
    MarkDestroyed();
}

HandleId Object::handle() const {
    if (slot_ == kNoSlot) return {};
    return HandleId{slot_, Table().slots[slot_].generation};
}

void Object::RenewHandle() {
    if (slot_ != kNoSlot) NextGeneration(Table().slots[slot_]);
    EndBoundTasks();
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    // The destructor calls this again after DestroyNow; without the check the slot would be freed
    // twice and shared by two objects.
    if (slot_ == kNoSlot) return;
    HandleTable& table = Table();
    Slot& slot = table.slots[slot_];
    slot.object = nullptr;
    NextGeneration(slot);
    table.free.push_back(slot_);
    slot_ = kNoSlot;
}

Object* Object::ResolveInstance(std::uint32_t slotIndex, int instanceId) {
    HandleTable& table = Table();
    if (slotIndex >= table.slots.size()) return nullptr;
    Object* object = table.slots[slotIndex].object;
    return object && object->instanceId_ == instanceId ? object : nullptr;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyed_ || object->destroyPending_) return;
    if (!object->CanDestroy()) return;
    object->destroyPending_ = true;
    DestroyQueue::Enqueue(object);
}

}  // namespace engine
