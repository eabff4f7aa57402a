#pragma once
// The drag button of a party member cell: a KorvoButton that, with a character in its slot and
// moved 50 pixels from its press, follows the finger instead of tapping and, dropped on another
// cell's button, asks the screen to move its member there. Only one drag button of the process is
// pressed at a time (PartyEditButtonManager).
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "outgame/party/IDeckReorder.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class PartyEditButton;

// The drag buttons set up in the process; instances share the one set.
class PartyEditButtonManager {
  public:
    void Register(PartyEditButton* button);
    void Unregister(PartyEditButton* button);
    // Some registered button still exists and is pressed.
    bool IsAnyPointerDown() const;

  private:
    static std::vector<engine::ObjectRef<PartyEditButton>>& Buttons();
};

class PartyEditButton : public KorvoButton, public engine::IDragHandler {
  public:
    static constexpr float DragThreshold = 50.0f;

    void Setup(int slotNumber, PartyEditButtonManager* manager, bool isExistCharacter,
               IDeckReorder* deckReorder);
    void CacheInitialTransformState();
    void RestoreOriginalTransformState();
    // Ends a press (a drag back at its rest state) and looks for no target.
    void ResetAll();
    // The drag button under the pointer other than this one, or null.
    PartyEditButton* GetHoveredTarget(const engine::PointerEventData& eventData) const;
    // Asks the screen to move the dragged button's member to this button's slot.
    void Swap(const PartyEditButton& dragged);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    int SlotNumber = 0;
    engine::Vector2 originalPosition;
    int originalSiblingIndex = 0;
    engine::RectTransform* rectTransform() const;
    bool IsDragging() const { return isDragging; }

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::ObjectRef<engine::Canvas> canvas;
    bool isDragging = false;
    bool cached_ = false;
    // The last press was taken (not refused while another button was pressed): its click counts.
    bool pressTaken_ = false;
    engine::Vector2 pointerDownScreenPos;
    bool isExistCharacter = false;
    IDeckReorder* deckReorder = nullptr;
    PartyEditButtonManager* manager = nullptr;
};

// The place of one cell's drag button: its slot, where it is and where it rests.
struct PartyEditCharacterVisualState {
    int SlotNumber = 0;
    engine::Vector2 anchoredPosition;
    engine::Vector2 originalPosition;
    int originalSiblingIndex = 0;

    static PartyEditCharacterVisualState From(const PartyEditButton& unit);
    void ApplyTo(PartyEditButton& unit) const;
};
