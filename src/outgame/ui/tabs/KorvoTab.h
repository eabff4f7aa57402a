#pragma once
// A tab of a tab bar. A tap selects it: refused within the shared tap interval unless
// skipButtonIntervalCheck (asked first, so a tap on a locked or selected tab that passes still
// restarts the interval); ignored on a locked or already selected tab; otherwise the tap sound,
// the selected look and OnClickCallBack with tabIndex. Selected: the on image shown and the off
// image hidden (by colour: white and clear), caption in onTextColor; unselected the reverse.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class KorvoTab : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    // --- settings ---
    int tabIndex = 0;
    engine::ObjectRef<engine::Image> tabOnImage;
    engine::ObjectRef<engine::Image> tabOffImage;
    // Shown while locked.
    engine::ObjectRef<engine::GameObject> lockObject;
    engine::ObjectRef<engine::GameObject> badgeObject;
    engine::ObjectRef<engine::Text> tabText;
    bool skipButtonIntervalCheck = false;
    engine::Color onTextColor = engine::Color::white;
    engine::Color offTextColor = engine::Color::black;

    // Set by the tab group; cleared when the tab is destroyed.
    std::function<void(int)> OnClickCallBack;

    int TabIndex() const { return tabIndex; }
    bool IsSelected() const { return isSelected; }
    bool IsLocked() const { return isLocked; }
    void SetSelected(bool setIsSelected);
    void SetLock(bool locked);
    void SetBadge(bool isActive);
    void SetTabText(const std::string& text);

    void OnPointerClick(engine::PointerEventData& eventData) override;

  protected:
    void OnDestroy() override { OnClickCallBack = nullptr; }

  private:
    bool isSelected = false;
    bool isLocked = false;
};
