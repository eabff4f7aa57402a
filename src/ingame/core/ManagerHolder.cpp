/*
 * Keeps the shared slots that in-game managers fill and copies them into each new holder.
 */
#include "ingame/core/ManagerHolder.h"

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "masterdata/MasterDataManager.h"

namespace {

// The slots the in-game managers filled; the holders copy them.
std::array<engine::ObjectRef<engine::Component>, ManagerHolder::kNumManagers>& FilledSlots() {
    static std::array<engine::ObjectRef<engine::Component>, ManagerHolder::kNumManagers> slots;
    return slots;
}

}  // namespace

ManagerHolder::ManagerHolder() : slots_(FilledSlots()) {
    // Set after the copy, so the current Instance replaces whatever the slot held. The leading ::
    // is needed because the class has accessors of the same names.
    slots_[static_cast<int>(ManagerId::MasterDataManager)] = ::MasterDataManager::Instance();
    slots_[static_cast<int>(ManagerId::AssetCrateManager)] = ::AssetCrateManager::Instance();
    slots_[static_cast<int>(ManagerId::AudioManager)] = KorvoAudioDefinition::AudioManager::Instance();
}

void ManagerHolder::FillSlot(ManagerId id, engine::Component* manager) {
    FilledSlots()[static_cast<int>(id)] = manager;
}
