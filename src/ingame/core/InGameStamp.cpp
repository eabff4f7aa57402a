/*
 * Plays the voices of battle stamps, each replacing the one before. PlayVoiceAsync screens out
 * missing and repeated voices, records the new one, then hands both kinds to a coroutine that
 * swaps them.
 */
#include "ingame/core/InGameStamp.h"

#include <cmath>

#include "audio/AudioManager.h"

namespace {

using VoiceKind = KorvoAudioDefinition::InGameCharacterVoice::Kind;

// Bound to the audio manager: the last voice stops before the new one starts.
engine::Task<void> ReplaceStampVoiceAsync(KorvoAudioDefinition::AudioManager& audio, VoiceKind last,
                                          VoiceKind next) {
    if (last != VoiceKind::None) co_await audio.StopInGameVoiceAsync(last, 0.0f);
    audio.PlayInGameVoiceAsync(next, 0.0f, {}).Forget();
}

}  // namespace

engine::Task<void> InGameStamp::PlayVoiceAsync(int characterId, Id stampId, float now) {
    const VoiceKind kind = KorvoAudioDefinition::AudioManager::GetVoiceKind(characterId, stampId);
    if (kind == VoiceKind::None) return engine::CompletedTask();
    // Copied, because latestPlayedVoice is overwritten below while lastKind is still needed for
    // the stop.
    const auto [lastKind, lastTime] = latestPlayedVoice;
    // A skipped repeat leaves the recorded time alone: requests at 1.0, 1.15 and 1.25 play at 1.0
    // and 1.25.
    if (kind == lastKind && std::fabs(now - lastTime) <= SameVoiceKindAndTimingSec)
        return engine::CompletedTask();
    latestPlayedVoice = {kind, now};
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) return engine::CompletedTask();
    return ReplaceStampVoiceAsync(*audio, lastKind, kind);
}
