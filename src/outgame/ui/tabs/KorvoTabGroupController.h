#pragma once
// The tab bar: its tabs in bar order. Initialize selects defaultSelectIndex (a tab index) and
// makes a tap on any tab call ToggleClickAction, which deselects the others, tells
// onClickToggleNotify the tapped tab and makes its index current. ChangeCurrentToggle selects by
// code, quietly. SetLock and GetKorvoTab address tabs by their position in the bar.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class KorvoTab;

class KorvoTabGroupController : public engine::Behaviour {
  public:
    // --- settings ---
    std::vector<engine::ObjectRef<KorvoTab>> korvoTabs;
    int defaultSelectIndex = 1;

    // Cleared when the group is destroyed.
    std::function<void(KorvoTab*)> onClickToggleNotify;

    int CurrentTabIndex() const { return currentTabIndex; }

    // Call before Initialize.
    void SetDefaultSelectIndex(int index) { defaultSelectIndex = index; }
    void Initialize();
    void ToggleClickAction(int index);
    void ChangeCurrentToggle(int index);
    // A position outside the bar is ignored.
    void SetLock(int position, bool isLocked);
    // nullptr (and an error) for a position outside the bar.
    KorvoTab* GetKorvoTab(int position) const;

  protected:
    void OnDestroy() override { onClickToggleNotify = nullptr; }

  private:
    int currentTabIndex = 0;
};
