#pragma once
// The home screen (Home), the screen the player returns to. Skeleton: its setup shows the
// player's id, refreshes the header, and half a second later closes the loading overlay that
// covered the scene change; its music is the home default. The menu buttons, badges and locks,
// the standing figure and the entry sequence come with the rest of the home screen.
#include "engine/object/ObjectRef.h"
#include "outgame/core/OutGameControllerBase.h"

namespace engine {
class Text;
}

class HomeController : public OutGameControllerBase {
  public:
    static constexpr int kOverlayCloseDelayMilliseconds = 500;

    engine::ObjectRef<engine::Text> userIdText;

    // The music of the saved display mode; the my-room mode's (HomeMyRoom) until the my-room save
    // records another.
    static BgmKind GetDefaultBgm();
    BgmKind Bgm() const override { return GetDefaultBgm(); }
    engine::Task<void> Setup(OutGameMenuParam param) override;
};
