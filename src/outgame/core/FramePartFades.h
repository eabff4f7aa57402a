#pragma once
// The fades of the header and the footer: their mask object is active exactly while they are
// faded out; each fade is their fader's (0.2 s), nothing without a fader.
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/ui/fades/CanvasGroupFader.h"

class FramePartFades {
  public:
    static engine::Task<void> FadeIn(const engine::ObjectRef<CanvasGroupFader>& fader,
                                     const engine::ObjectRef<engine::GameObject>& maskObject,
                                     engine::CancellationToken cancellationToken, bool fromZeroAlpha) {
        if (engine::GameObject* mask = maskObject.Get()) mask->SetActive(false);
        CanvasGroupFader* partFader = fader.Get();
        return partFader ? partFader->FadeIn(std::move(cancellationToken), fromZeroAlpha)
                         : engine::CompletedTask();
    }
    static engine::Task<void> FadeOut(const engine::ObjectRef<CanvasGroupFader>& fader,
                                      const engine::ObjectRef<engine::GameObject>& maskObject,
                                      engine::CancellationToken cancellationToken) {
        if (engine::GameObject* mask = maskObject.Get()) mask->SetActive(true);
        CanvasGroupFader* partFader = fader.Get();
        return partFader ? partFader->FadeOut(std::move(cancellationToken)) : engine::CompletedTask();
    }
};
