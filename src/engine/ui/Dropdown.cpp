/*
 * Holds the options and the current index, builds the list of rows afresh on each Show and
 * destroys it on Hide. Selections by callers and by rows meet in Set, which clamps the index,
 * updates the caption and then notifies if asked to. A row knows its index and its dropdown, and
 * passes a click back through OnItemClicked. Under a canvas the list hangs from the root canvas
 * and not from the dropdown, so disabling or destroying the dropdown has to hide it explicitly.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const Color kRowColor(0.92f, 0.92f, 0.92f, 1.0f);
const Color kCurrentRowColor(0.75f, 0.85f, 1.0f, 1.0f);
const Color kRowTextColor(0.1f, 0.1f, 0.1f, 1.0f);

RectTransform* AddRect(GameObject* object) {
    return object->AddComponent<RectTransform>();
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options_.push_back(std::make_shared<OptionData>(text));
    RefreshShownValue();
}

void Dropdown::AddOptions(const OptionList& options) {
    // The records are shared with the caller, not copied: a later change to a text is seen here,
    // but reaches the caption only through RefreshShownValue.
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Clamped again because the options may have changed since the index was set. No notice is
    // sent from here.
    value_ = Clamped(value_);
    Text* caption = captionText_.Get();
    if (caption == nullptr) return;
    // With no options the index is 0 and fails the size test, so the caption is emptied; a null
    // option empties it as well.
    const bool has = value_ < static_cast<int>(options_.size()) && options_[value_];
    caption->SetText(has ? options_[value_]->text : std::string());
}

void Dropdown::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) Hide();
}

Text* Dropdown::captionText() const {
    return captionText_.Get();
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

bool Dropdown::IsExpanded() const {
    return list_.Get() != nullptr;
}

// Needs the dropdown's transform to be a RectTransform, as the cast below does not check it. Does
// nothing while a list is open, so there is never a second one.
void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !interactable_) return;
    // The list goes last under the root canvas, so that it draws over and takes the taps of
    // everything else, laid over the dropdown's own rect.
    auto* own = static_cast<RectTransform*>(transform());
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // Without a canvas above, the list becomes a child of the dropdown itself.
    Transform* parent = canvas ? canvas->rootCanvas()->transform() : transform();
    const std::array<Vector3, 4> corners = own->GetWorldCorners();
    // Going through world space gives the dropdown's corners in the parent's units, whatever lies
    // between the two in the hierarchy.
    const Vector3 lowerLeft = parent->InverseTransformPoint(corners[0]);
    const Vector3 upperRight = parent->InverseTransformPoint(corners[2]);
    GameObject* list = GameObject::Create("Dropdown List", parent);
    RectTransform* listRect = AddRect(list);
    const auto* parentRect = dynamic_cast<RectTransform*>(parent);
    // Local points are measured from the parent's pivot, but the list is anchored to its lower
    // left corner; adding size * pivot converts one to the other. In an 800x600 parent with a
    // middle pivot, (-100, 50) becomes (300, 350).
    const Vector2 parentPivot =
        parentRect ? Vector2::Scale(parentRect->rect().size(), parentRect->pivot()) : Vector2::zero;
    listRect->SetAnchorMin(Vector2::zero);
    listRect->SetAnchorMax(Vector2::zero);
    listRect->SetPivot(Vector2::zero);
    listRect->SetAnchoredPosition(Vector2(lowerLeft.x, lowerLeft.y) + parentPivot);
    listRect->SetSizeDelta(Vector2(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y));
    const float height = upperRight.y - lowerLeft.y;
    list_ = list;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject* row = GameObject::Create("Item " + std::to_string(i), list->transform());
        RectTransform* rect = AddRect(row);
        // Anchored along the list's bottom edge and hung from its own top edge, a row takes the
        // full width and sits below the dropdown. At height 30, row 0 spans 0 to -30 and row 1
        // spans -30 to -60.
        rect->SetAnchorMin(Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Vector2(1.0f, 0.0f));
        rect->SetPivot(Vector2(0.5f, 1.0f));
        rect->SetAnchoredPosition(Vector2(0.0f, -height * static_cast<float>(i)));
        rect->SetSizeDelta(Vector2(0.0f, height));
        row->AddComponent<Image>()->SetColor(i == value_ ? kCurrentRowColor : kRowColor);
        // The row keeps an index, not the option; if the options shrink while the list is open,
        // Set clamps it.
        row->AddComponent<DropdownItem>()->Setup(this, i);
        GameObject* label = GameObject::Create("Item Label", row->transform());
        RectTransform* labelRect = AddRect(label);
        labelRect->SetAnchorMin(Vector2::zero);
        labelRect->SetAnchorMax(Vector2::one);
        labelRect->SetSizeDelta(Vector2::zero);
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i] ? options_[i]->text : std::string());
        text->SetColor(kRowTextColor);
        text->SetAlignment(TextAnchor::MiddleCenter);
        // Keeps the label from catching the pointer, so that the row's image behind it does.
        text->SetRaycastTarget(false);
        if (Text* caption = captionText_.Get()) text->SetFontSize(caption->fontSize());
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Destroy(list);
    // Cleared at once, so IsExpanded is false on return and Show can build a new list.
    list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !interactable_) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnItemClicked(int index) {
    // Closed before the value is set, so listeners already see a closed dropdown and may open it
    // again.
    Hide();
    SetValue(index);
}

void Dropdown::OnDisable() {
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::Set(int index, bool notify) {
    const int clamped = Clamped(index);
    // Compared after clamping: with three options and index 2 current, asking for 7 changes
    // nothing and sends no notice.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    // Comes last, so that a listener reading the value or the caption finds the new one.
    if (notify) onValueChanged.Invoke(value_);
}

int Dropdown::Clamped(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void DropdownItem::Setup(Dropdown* owner, int index) {
    owner_ = owner;
    index_ = index;
}

void DropdownItem::OnPointerClick(PointerEventData&) {
    // The dropdown is looked up when clicked; a row whose owner is gone ignores the click.
    if (Dropdown* owner = owner_.Get()) owner->OnItemClicked(index_);
}

}  // namespace engine
