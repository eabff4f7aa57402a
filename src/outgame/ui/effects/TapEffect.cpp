/*
 * Counts the stop reports of one burst: Awake routes each notifier's Callback here, Play zeroes
 * the count before starting the host, and the report that brings it to the number of notifiers
 * runs OnStop.
 */
#include "outgame/ui/effects/TapEffect.h"

#include "outgame/ui/effects/ParticleSystemStopNotifier.h"
#include "outgame/ui/effects/UIParticle.h"

void TapEffect::Awake() {
    for (const engine::ObjectRef<ParticleSystemStopNotifier>& notifier : particleSystemStopNotifiers)
        if (ParticleSystemStopNotifier* stop = notifier.Get()) stop->Callback = [this] { OnStopParticle(); };
}

void TapEffect::Play() {
    stoppedCount = 0;
    if (UIParticle* host = uiParticle.Get()) host->Play();
}

void TapEffect::OnStopParticle() {
    ++stoppedCount;
    if (stoppedCount == static_cast<int>(particleSystemStopNotifiers.size()) && OnStop) OnStop();
}
