#pragma once
// The tap-item slots of one player: up to MaxSlots items in the order they came, each with its
// uses left and the frames its roulette still runs (a slot cannot be used while it runs). Items
// come by the box (drawn from the current area's lottery, with the roulette) or by a drop (without).
// Using a slot activates the item's process on the player's item-skill host (IItemSkillActivator)
// and takes one use; a slot without uses leaves the list. A push by an NPC partner of this device
// keeps a re-use delay that its AI counts down with its own clock (UpdateUseTapItemRecastFrame) and
// waits out before its next push.
#include <vector>

#include "masterdata/definitions/SkillDefsKind.gen.h"

class Player;

class PlayerTapItems {
  public:
    static constexpr int MaxSlots = 3;
    // Frames of the roulette of an item brought by a box.
    static constexpr float RouletteFrames = 60.0f;
    // The re-use delay after a push by an NPC partner of this device.
    static constexpr float NpcRecastFrames = 5.0f;

    struct Slot {
        SkillDefs::Kind Kind = SkillDefs::Kind::None;
        int Num = 0;
        float RouletteTimer = 0.0f;
        bool Available() const { return Kind != SkillDefs::Kind::None && Num > 0; }
    };

    explicit PlayerTapItems(Player& owner) : owner_(owner) {}

    // id 1 to the number of used slots; an empty slot otherwise.
    Slot GetSlot(int id) const;
    int UsedSlots() const { return static_cast<int>(slots_.size()); }
    int GetSlotCount() const { return UsedSlots(); }
    bool IsPossibleToAddItem() const { return UsedSlots() < MaxSlots; }
    // Into the next slot (nothing when none is free); the roulette runs RouletteFrames when asked.
    void AddTapItem(SkillDefs::Kind kind, int value, bool needRoulette);
    // Draws from the current area's lottery (ITapItemLottery) and adds the row's item and uses with
    // the roulette; nothing without a lottery or a row.
    void StartTapItemRoulette();
    // Uses the slot when its roulette is over, then keeps the re-use delay when it is above 0.
    void OnPushTapItemButton(int slotId, bool isSlide, float slideAngle, float recast);
    // Activates the slot's item and takes one use (the slot leaves at 0).
    void RunTapItem(int slotId);
    // Once a frame: the roulettes count down by the action delta.
    void Progress(float actionDT);

    // Frames before an NPC partner may push again (0: it may).
    float UseTapItemRecastFrame() const { return useTapItemRecastFrame_; }
    void UpdateUseTapItemRecastFrame(float deltaTime);
    // Items taken into a slot and uses run, in this battle (the quest result's line reports them).
    int PickedCount() const { return pickedCount_; }
    int UsedCount() const { return usedCount_; }

  private:
    Player& owner_;
    std::vector<Slot> slots_;
    float useTapItemRecastFrame_ = 0.0f;
    int pickedCount_ = 0;
    int usedCount_ = 0;
};
