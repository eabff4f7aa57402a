#pragma once
// A choice among text options. The caption label shows the current option; a tap on the dropdown
// opens its list (one row per option, stacked under the dropdown, each row the dropdown's size;
// the list is the last object of the root canvas, so it draws over the rest and takes its taps)
// and a tap on a row selects that option and closes the list; a tap on the dropdown while the
// list is open closes it. The current index stays within the options (0 without options): a
// value outside selects the nearest end. onValueChanged runs with the new index whenever it
// changes through SetValue or a row; SetValueWithoutNotify and option edits change it quietly.
// Options are shared records so that users may derive their own (an option carrying data).
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;
class Text;

class Dropdown : public UIBehaviour, public IPointerClickHandler {
  public:
    class OptionData {
      public:
        explicit OptionData(std::string optionText = {}) : text(std::move(optionText)) {}
        virtual ~OptionData() = default;
        std::string text;
    };
    using OptionList = std::vector<std::shared_ptr<OptionData>>;

    const OptionList& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const OptionList& options);
    void ClearOptions();
    // Shows the current option again after its text changed.
    void RefreshShownValue();

    int value() const { return value_; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    bool interactable() const { return interactable_; }
    // A dropdown that is not interactable ignores taps and closes its list.
    void SetInteractable(bool value);
    Text* captionText() const;
    void SetCaptionText(Text* text);

    bool IsExpanded() const;
    void Show();
    void Hide();

    CallbackList<int> onValueChanged;

    // Opens or closes the list.
    void OnPointerClick(PointerEventData& eventData) override;
    // A row of the open list was tapped.
    void OnItemClicked(int index);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Set(int index, bool notify);
    int Clamped(int index) const;

    OptionList options_;
    int value_ = 0;
    bool interactable_ = true;
    ObjectRef<Text> captionText_;
    ObjectRef<GameObject> list_;
};

// A row of an open dropdown list: a tap selects its option.
class DropdownItem : public UIBehaviour, public IPointerClickHandler {
  public:
    void Setup(Dropdown* owner, int index);
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    ObjectRef<Dropdown> owner_;
    int index_ = 0;
};

}  // namespace engine
