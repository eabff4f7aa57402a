#pragma once
// The character list screen: the character tab and the assist tab under one tab bar, which is
// hidden while the list picks a deck member. Its record (CharacterListControllerParam) chooses the
// tab shown first and carries both tabs' records; no record at all is the footer's (tab bar shown,
// character tab); a record of another type shows nothing.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/core/OutGameControllerBase.h"

namespace engine {
class RectTransform;
}
class CharacterListTabController;

class CharacterListController : public OutGameControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<CharacterListTabController> tab;
    engine::ObjectRef<engine::RectTransform> contentTransform;

    BgmKind Bgm() const override;
    engine::Task<void> Setup(OutGameMenuParam param) override;
    void SetupTab();

  protected:
    // A tutorial spot-light placed on this screen does not outlive it.
    void OnDestroy() override;

  private:
    std::shared_ptr<CharacterListControllerParam> localParam;
};
