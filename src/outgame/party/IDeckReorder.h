#pragma once
// What a dragged member asks of the party edit screen: move the member of sourceSlot to
// targetSlot (slot numbers 1 to 4).

class IDeckReorder {
  public:
    virtual ~IDeckReorder() = default;
    virtual void ReorderPartySlot(int sourceSlot, int targetSlot) = 0;
};
