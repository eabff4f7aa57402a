#pragma once
// A stand-in for the drop-item registry (the field library's DropItemObjecctManager): it files
// items by kind under ids from 1 and fills the DropItemObjecctManager slot of the holders made
// after its Awake.
#include <cstdint>
#include <map>
#include <utility>

#include "engine/object/Behaviour.h"
#include "ingame/core/IDropItemObject.h"
#include "ingame/core/ManagerHolder.h"

namespace ingametest {

class FakeDropItemRegistry : public engine::Behaviour, public IDropItemRegistry {
  public:
    std::uint16_t AddDropItemObject(Kind kind, IDropItemObject& item) override {
        const std::uint16_t id = ++lastId_;
        items_[{kind, id}] = &item;
        return id;
    }
    void RemoveDropItemObject(Kind kind, std::uint16_t id) override { items_.erase({kind, id}); }

    // The registered item of that kind and id, or null.
    IDropItemObject* Find(Kind kind, std::uint16_t id) const {
        const auto found = items_.find({kind, id});
        return found == items_.end() ? nullptr : found->second;
    }
    int Count(Kind kind) const {
        int count = 0;
        for (const auto& [key, item] : items_)
            count += key.first == kind ? 1 : 0;
        return count;
    }

  protected:
    void Awake() override { ManagerHolder::FillSlot(ManagerId::DropItemObjecctManager, this); }

  private:
    std::uint16_t lastId_ = 0;
    std::map<std::pair<Kind, std::uint16_t>, IDropItemObject*> items_;
};

}  // namespace ingametest
