/*
 * Turns a press on a party cell's button into either a tap or a drag onto another cell. A press is
 * taken while no registered button is down; enough movement makes it a drag, and the release puts
 * the button back and lets the button under the pointer ask for the reorder. Setup registers a
 * button and OnDestroy removes it, through one static list behind all manager instances. The rest
 * place is cached on the first enable.
 */
#include "outgame/party/PartyEditButton.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

void PartyEditButtonManager::Register(PartyEditButton* button) {
    // Entries whose button no longer exists are dropped here, so the list does not grow as screens
    // come and go. A button set up twice is listed twice; Unregister erases all its entries.
    std::erase_if(Buttons(), [](const auto& held) { return !held; });
    Buttons().emplace_back(button);
}

void PartyEditButtonManager::Unregister(PartyEditButton* button) {
    std::erase_if(Buttons(), [button](const auto& held) { return !held || held.Get() == button; });
}

bool PartyEditButtonManager::IsAnyPointerDown() const {
    return std::ranges::any_of(Buttons(), [](const auto& held) { return held && held->IsPointerDown(); });
}

std::vector<engine::ObjectRef<PartyEditButton>>& PartyEditButtonManager::Buttons() {
    static std::vector<engine::ObjectRef<PartyEditButton>> buttons;
    return buttons;
}

void PartyEditButton::Setup(int slotNumber, PartyEditButtonManager* setManager, bool setIsExistCharacter,
                            IDeckReorder* setDeckReorder) {
    SlotNumber = slotNumber;
    manager = setManager;
    isExistCharacter = setIsExistCharacter;
    deckReorder = setDeckReorder;
    if (manager) manager->Register(this);
}

engine::RectTransform* PartyEditButton::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void PartyEditButton::OnEnable() {
    KorvoButton::OnEnable();
    // A later enable keeps the first rest place, so re-enabling a button that was moved does not
    // record the moved position.
    if (cached_) return;
    cached_ = true;
    canvas = GetComponentInParent<engine::Canvas>();
    CacheInitialTransformState();
}

void PartyEditButton::OnDestroy() {
    if (manager) manager->Unregister(this);
    KorvoButton::OnDestroy();
}

void PartyEditButton::CacheInitialTransformState() {
    if (engine::RectTransform* rect = rectTransform()) originalPosition = rect->anchoredPosition();
    originalSiblingIndex = transform()->GetSiblingIndex();
}

void PartyEditButton::RestoreOriginalTransformState() {
    if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(originalPosition);
    transform()->SetSiblingIndex(originalSiblingIndex);
}

void PartyEditButton::ResetAll() {
    KorvoButton::OnPointerUp(!isDragging);
    if (isDragging) RestoreOriginalTransformState();
}

void PartyEditButton::OnPointerDown(engine::PointerEventData& eventData) {
    // Ask before the base class records the press, or this button would find itself pressed and
    // refuse.
    pressTaken_ = manager && !manager->IsAnyPointerDown();
    if (!pressTaken_) return;
    KorvoButton::OnPointerDown(eventData);
    isDragging = false;
    pointerDownScreenPos = eventData.position;
    transform()->SetAsLastSibling();
}

void PartyEditButton::OnDrag(engine::PointerEventData& eventData) {
    if (!IsPointerDown() || !isExistCharacter) return;
    if (!isDragging) {
        // The distance is measured from the press point, so slow movement adds up. An offset of
        // (30, 40) has length 50 and starts the drag; (30, 39) does not.
        if ((eventData.position - pointerDownScreenPos).magnitude() < DragThreshold) return;
        // Without this, holding the finger still during a drag could also fire the long tap.
        CancelLongPressDetection();
        isDragging = true;
    }
    // Pointer movement is in screen pixels and the anchored position in canvas units: at scale
    // factor 2, a 10 pixel move shifts the button by 5.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (engine::RectTransform* rect = rectTransform())
        rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / scale);
}

void PartyEditButton::OnPointerClick(engine::PointerEventData& eventData) {
    // OnPointerUp leaves isDragging set until the next press, so a click that arrives after the
    // release of a drag is still swallowed.
    if (pressTaken_ && !isDragging) KorvoButton::OnPointerClick(eventData);
}

void PartyEditButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsPointerDown()) return;
    if (!isDragging) {
        KorvoButton::OnPointerUp(eventData);
        return;
    }
    KorvoButton::OnPointerUp(false);
    // Going back to rest comes before the swap, since a visual state taken during the reorder
    // would otherwise hold the drop point.
    RestoreOriginalTransformState();
    if (PartyEditButton* target = GetHoveredTarget(eventData)) target->Swap(*this);
}

PartyEditButton* PartyEditButton::GetHoveredTarget(const engine::PointerEventData& eventData) const {
    for (const engine::RaycastResult& hit : engine::GraphicRaycaster::RaycastAll(eventData.position)) {
        PartyEditButton* button =
            hit.gameObject ? hit.gameObject->GetComponentInParent<PartyEditButton>() : nullptr;
        if (button && button != this) return button;
    }
    return nullptr;
}

void PartyEditButton::Swap(const PartyEditButton& dragged) {
    // This runs on the drop target, so the dragged button supplies the source slot and this one
    // the target slot.
    if (deckReorder) deckReorder->ReorderPartySlot(dragged.SlotNumber, SlotNumber);
}

PartyEditCharacterVisualState PartyEditCharacterVisualState::From(const PartyEditButton& unit) {
    const engine::RectTransform* rect = unit.rectTransform();
    return {unit.SlotNumber, rect ? rect->anchoredPosition() : engine::Vector2(), unit.originalPosition,
            unit.originalSiblingIndex};
}

void PartyEditCharacterVisualState::ApplyTo(PartyEditButton& unit) const {
    unit.SlotNumber = SlotNumber;
    if (engine::RectTransform* rect = unit.rectTransform()) rect->SetAnchoredPosition(anchoredPosition);
    unit.originalPosition = originalPosition;
    // Only the remembered index changes; the transform's own order follows at the next
    // RestoreOriginalTransformState.
    unit.originalSiblingIndex = originalSiblingIndex;
}
