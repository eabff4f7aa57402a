#pragma once
// Joins a tab bar and its panels: a tap on a tab selects it in the bar and switches the panels.
// A screen calls Initialize, builds one parameter record per panel and passes them to
// ContentSetUp, which sets the panels up and shows the current tab's panel.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/tabs/KorvoTabContentParam.h"

class KorvoTabContent;
class KorvoTabContentController;
class KorvoTabGroupController;

class KorvoTabController : public engine::Behaviour {
  public:
    // --- settings ---
    engine::ObjectRef<KorvoTabGroupController> tabGroupController;
    engine::ObjectRef<KorvoTabContentController> contentController;

    KorvoTabGroupController* TabController() const;
    KorvoTabContentController* ContentController() const;

    virtual void Initialize();
    // Calls refreshAction, when set, with the panels.
    void RefreshTabContents(const std::function<void(const std::vector<KorvoTabContent*>&)>& refreshAction);

  protected:
    void ContentSetUp(const std::vector<std::shared_ptr<KorvoTabContentParam>>& contentParamList);
};
