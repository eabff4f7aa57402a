/*
 * Gives each row its sound type on opening and, on closing, copies the rows' rates and mute states
 * into the local save. The rows hold the edited values in between; the popup keeps no copy.
 */
#include "outgame/common/settings/SoundSettingPopup.h"

#include <cmath>
#include <string>

#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/log/Debug.h"

void SoundSettingPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (SoundSettingController* row = bgmSoundSettingController.Get()) row->Setup(SoundType::Bgm);
    if (SoundSettingController* row = seSoundSettingController.Get()) row->Setup(SoundType::Se);
    if (SoundSettingController* row = voiceSoundSettingController.Get()) row->Setup(SoundType::Voice);
    OnCloseCallBack = [this] { Decide(); };
}

void SoundSettingPopup::Decide() {
    struct Channel {
        SoundSettingController* row;
        KorvoLocalSaveKey rate;
        KorvoLocalSaveKey mute;
    };
    // Pairs each row with its two save keys, so the loop below treats all three channels alike.
    const Channel channels[] = {
        {bgmSoundSettingController.Get(), KorvoLocalSaveKey::BgmVolumeRate,
         KorvoLocalSaveKey::IsMuteBgmChannel},
        {seSoundSettingController.Get(), KorvoLocalSaveKey::SoundVolumeRate,
         KorvoLocalSaveKey::IsMuteSoundChannel},
        {voiceSoundSettingController.Get(), KorvoLocalSaveKey::VoiceVolumeRate,
         KorvoLocalSaveKey::IsMuteVoiceChannel},
    };
    for (const Channel& channel : channels) {
        // A row that is not there keeps its previously saved rate and mute flag.
        if (!channel.row) continue;
        const float rate = channel.row->GetVolume();
        LocalSaveManagerExtension::Set(channel.rate, rate);
        // Jingles have no row of their own and take the BGM rate.
        if (channel.rate == KorvoLocalSaveKey::BgmVolumeRate)
            LocalSaveManagerExtension::Set(KorvoLocalSaveKey::JingleVolumeRate, rate);
        LocalSaveManagerExtension::Set(channel.mute, channel.row->GetMuteState() ? 1 : 0);
    }
    // The rate becomes a whole percentage for the log only: 0.456 is shown from 46, while the save
    // keeps 0.456.
    if (SoundSettingController* bgm = bgmSoundSettingController.Get())
        engine::Debug::Log("[SoundSetting] Saved BGM " +
                           SoundSettingController::GetVolumeText(std::round(bgm->GetVolume() * 100.0f)));
}
