/*
 * Fills, spends and times the tap-item slots. An item comes from the lottery or straight through
 * AddTapItem, waits out its roulette in Progress, and is spent by a push that ends in RunTapItem.
 * A slot id is a 1-based position in the list, so erasing a spent slot moves the ones behind it
 * down by one id.
 */
#include "ingame/player/PlayerTapItems.h"

#include <algorithm>

#include "core/singletons/Installed.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/ITapItemLottery.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/DropTables.h"

PlayerTapItems::Slot PlayerTapItems::GetSlot(int id) const {
    if (id < 1 || id > UsedSlots()) return {};
    return slots_[static_cast<std::size_t>(id - 1)];
}

void PlayerTapItems::AddTapItem(SkillDefs::Kind kind, int value, bool needRoulette) {
    if (!IsPossibleToAddItem()) return;
    slots_.push_back({kind, value, needRoulette ? RouletteFrames : 0.0f});
    ++pickedCount_;
}

void PlayerTapItems::StartTapItemRoulette() {
    const ManagerHolder holder;
    ITapItemLottery* lottery = holder.GetAs<ITapItemLottery>(ManagerId::TapItemManager);
    const IPlayerMapView* maps = Installed<IPlayerMapView>::Get();
    if (!lottery || !maps) return;
    if (const KorvoMasterData::MasterTapItemLottery* row =
            lottery->LotTapItem(maps->GetCurrentTapItemLotId()))
        AddTapItem(static_cast<SkillDefs::Kind>(row->tap_item_id), row->tap_item_num, true);
}

void PlayerTapItems::OnPushTapItemButton(int slotId, bool, float, float recast) {
    const Slot slot = GetSlot(slotId);
    // GetSlot answers a bad id with an empty slot, whose kind None fails Available(), so this test
    // covers both.
    if (!slot.Available() || slot.RouletteTimer > 0.0f) return;
    RunTapItem(slotId);
    if (recast > 0.0f) useTapItemRecastFrame_ = recast;
}

void PlayerTapItems::RunTapItem(int slotId) {
    if (slotId < 1 || slotId > UsedSlots()) return;
    // The kind is copied because the activation may change the vector, which would leave a
    // reference into it dangling.
    const SkillDefs::Kind kind = slots_[static_cast<std::size_t>(slotId - 1)].Kind;
    if (IItemSkillActivator* activator = owner_.GetItemSkillProcesser()) activator->ActivateProcesser(kind);
    ++usedCount_;
    // The activation may have changed the slots (a drop picked up meanwhile): look again.
    if (slotId > UsedSlots()) return;
    Slot& slot = slots_[static_cast<std::size_t>(slotId - 1)];
    // With slots A, B and C, the last use of slot 1 makes B slot 1 and C slot 2.
    if (--slot.Num <= 0) slots_.erase(slots_.begin() + (slotId - 1));
}

void PlayerTapItems::Progress(float actionDT) {
    for (Slot& slot : slots_)
        slot.RouletteTimer = std::max(0.0f, slot.RouletteTimer - actionDT);
}

void PlayerTapItems::UpdateUseTapItemRecastFrame(float deltaTime) {
    useTapItemRecastFrame_ = std::max(0.0f, useTapItemRecastFrame_ - deltaTime);
}
