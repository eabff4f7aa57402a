/*
 * Runs the sound settings from saved rates to a decision. Setup pushes the saved rates into the
 * audio manager and lets the three channel controllers start from them. Decide reads the
 * controllers back into the local save, and every way out ends by setting the result that the
 * opener polls.
 */
#include "ingame/hud/menu/InGameSoundSettingPopup.h"

#include "audio/AudioManager.h"
#include "core/save/LocalSaveManager.h"
#include "ingame/hud/menu/PopupBackKey.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using Key = KorvoLocalSaveKey;

}  // namespace

void InGameSoundSettingPopup::Setup() {
    // This must come before the controllers' Setup, which shows the rates the audio manager holds
    // at that moment.
    LoadVolume();
    if (auto* bgm = bgmSoundSettingController.Get()) bgm->Setup(SoundType::Bgm);
    if (auto* se = seSoundSettingController.Get()) se->Setup(SoundType::Se);
    if (auto* voice = voiceSoundSettingController.Get()) voice->Setup(SoundType::Voice);
    if (KorvoButton* decision = decisionButton.Get()) decision->CustomOnClickCallBack = [this] { Decide(); };
    for (KorvoButton* cancel : {canselButton.Get(), backgroundButton.Get()})
        if (cancel) cancel->CustomOnClickCallBack = [this] { OnClickCancelButton(); };
}

void InGameSoundSettingPopup::LoadVolume() {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    // When either manager is absent, no rate is touched and the controllers start from whatever is
    // current.
    if (!save || !audio) return;
    audio->SetMasterVolumeRate(save->GetFloat(Key::MasterVolumeRate, 0.0f));
    audio->SetBgmVolumeRate(save->GetFloat(Key::BgmVolumeRate, 0.0f));
    audio->SetJingleVolumeRate(save->GetFloat(Key::JingleVolumeRate, 0.0f));
    audio->SetSoundVolumeRate(save->GetFloat(Key::SoundVolumeRate, 0.0f));
    audio->SetVoiceVolumeRate(save->GetFloat(Key::VoiceVolumeRate, 0.0f));
}

void InGameSoundSettingPopup::Decide() {
    if (LocalSaveManager* save = LocalSaveManager::Instance()) {
        // A channel without a controller is saved as volume 0 and, below, as not muted.
        const auto volume = [](const engine::ObjectRef<InGameSoundSettingController>& channel) {
            const InGameSoundSettingController* controller = channel.Get();
            return controller ? controller->GetVolume() : 0.0f;
        };
        const auto muted = [](const engine::ObjectRef<InGameSoundSettingController>& channel) {
            const InGameSoundSettingController* controller = channel.Get();
            return controller && controller->GetMuteState() ? 1 : 0;
        };
        save->SetFloat(Key::BgmVolumeRate, volume(bgmSoundSettingController), true);
        // Jingles have no controller of their own and follow the BGM volume. The master rate is
        // loaded by LoadVolume but not written here.
        save->SetFloat(Key::JingleVolumeRate, volume(bgmSoundSettingController), true);
        save->SetFloat(Key::SoundVolumeRate, volume(seSoundSettingController), true);
        save->SetFloat(Key::VoiceVolumeRate, volume(voiceSoundSettingController), true);
        save->SetInt(Key::IsMuteBgmChannel, muted(bgmSoundSettingController), true);
        save->SetInt(Key::IsMuteSoundChannel, muted(seSoundSettingController), true);
        save->SetInt(Key::IsMuteVoiceChannel, muted(voiceSoundSettingController), true);
    }
    // The result is set even without a save manager, so the popup still closes.
    soundSettingResult_ = Result::Decision;
}

void InGameSoundSettingPopup::Update() {
    if (PopupBackKey::IsDown()) PopupBackKey::Tap(canselButton.Get());
}
