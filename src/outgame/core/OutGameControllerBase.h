#pragma once
// The controller of an out-game screen, on the root of the screen's template. The screen manager
// knows screens only through it: it sets the screen up with its parameter record, reads its music,
// lets it act before its fade-out and after its fade-in, fades it through its fader and unloads
// it. Every screen starts invisible (its fader at alpha 0 when it wakes).
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/OutGameBGMDefs.h"
#include "masterdata/definitions/OutGameManagerDefs.h"
#include "outgame/core/OutGameMenuParamBase.h"
#include "outgame/ui/fades/CanvasGroupFader.h"

class OutGameControllerBase : public engine::Behaviour {
  public:
    using MenuCategory = OutGameManagerDefs::MenuCategory;
    using BgmKind = KorvoAudioDefinition::OutGameBGMDefs::Kind;

    // Fades the whole screen.
    engine::ObjectRef<CanvasGroupFader> fader;
    CanvasGroupFader* Fader() const { return fader.Get(); }

    // None: the music that plays goes on.
    virtual BgmKind Bgm() const { return BgmKind::None; }
    // Awaited after the object exists and before anything is shown; the record may be empty.
    virtual engine::Task<void> Setup(OutGameMenuParam param) = 0;
    // Runs while the fade-ins run.
    virtual engine::Task<void> AfterFadeIn(engine::CancellationToken cancellationToken);
    // Awaited before any fade-out begins; nextMenu is the category about to open.
    virtual engine::Task<void> BeforeFadeOut(MenuCategory nextMenu,
                                             engine::CancellationToken cancellationToken);
    // Awaited before the manager destroys the screen object; pooled screens are never unloaded.
    virtual engine::Task<void> UnloadAsync();

  protected:
    void Awake() override;
};
