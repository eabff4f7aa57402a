/*
 * Drives the controls of the BGM panel; starting, stopping and pausing the sound itself is left to
 * PlayBgmAsync, StopBgmAsync and the pause hooks. Start resets the pitch, hooks the controls and
 * launches PrepareEntriesAsync; SetEntries fills the dropdown and makes one status per entry. The
 * click handlers act on the status that Selected returns and then call UpdateView, which derives
 * the state of the controls from the load flags and that status.
 */
#include "devtools/soundtest/SoundTestBgmView.h"

namespace KorvoAudioDefinition::SoundTest {

void SoundTestBgmViewBase::Start() {
    // Set without notifying and before HookControls, so that the initial value does not pass
    // through OnPlayPitchChanged.
    if (engine::Slider* slider = playPitchSlider.Get()) slider->SetValueWithoutNotify(1.0f);
    ShowText(playPitchText, "1.0");
    statusInfoList.clear();
    HookControls();
    UpdateView();
    PrepareEntriesAsync().Forget();
}

void SoundTestBgmViewBase::HookControls() {
    // One helper for buttons that differ just in their handler, passed as a member pointer; an
    // unassigned button is skipped.
    const auto hook = [this](const engine::ObjectRef<KorvoButton>& button,
                             void (SoundTestBgmViewBase::*handler)()) {
        if (KorvoButton* pressed = button.Get())
            pressed->CustomOnClickCallBack = [this, handler] { (this->*handler)(); };
    };
    hook(loadAllButon, &SoundTestBgmViewBase::OnClickedLoadAllButton);
    hook(unLoadAllButon, &SoundTestBgmViewBase::OnClickedUnLoadAllButton);
    hook(playStopButon, &SoundTestBgmViewBase::OnClickedPlayStopButton);
    hook(pauseButon, &SoundTestBgmViewBase::OnClickedPauseButton);
    hook(unPauseButon, &SoundTestBgmViewBase::OnClickedUnPauseButton);
    hook(playFadeInButon, &SoundTestBgmViewBase::OnClickedPlayFadeInButton);
    hook(stopFadeOutButon, &SoundTestBgmViewBase::OnClickedStopFadeOutButton);
    hook(applyPlayPitchButton, &SoundTestBgmViewBase::OnClickedApplyPlayPichButton);
    if (engine::Dropdown* dropdown = bgmDropDown.Get())
        dropdown->onValueChanged.Add([this](int value) { OnSelectBgmChanged(value); });
    if (engine::Slider* slider = playPitchSlider.Get())
        slider->onValueChanged.Add([this](float value) { OnPlayPitchChanged(value); });
}

void SoundTestBgmViewBase::SetEntries(const std::vector<std::string>& entryNames) {
    // Status i belongs to dropdown entry i, which is what lets the dropdown's value index the
    // list. The statuses are appended, so the list must be empty beforehand, as Start leaves it.
    for (std::size_t i = 0; i < entryNames.size(); ++i)
        statusInfoList.push_back(StatusInfo{static_cast<int>(i)});
    if (ShowEntries(bgmDropDown, entryNames, loadAllButon)) selectedDropDownIndex = 0;
}

// Null for an index outside the list: with three entries 0 to 2 are valid, -1 and 3 are not. The
// pointer goes into the vector, so it must not be kept across a call that adds entries.
SoundTestBgmViewBase::StatusInfo* SoundTestBgmViewBase::Selected() {
    if (selectedDropDownIndex < 0 || selectedDropDownIndex >= static_cast<int>(statusInfoList.size()))
        return nullptr;
    return &statusInfoList[static_cast<std::size_t>(selectedDropDownIndex)];
}

void SoundTestBgmViewBase::UpdateView() {
    // While a load runs, isLoading turns both buttons off. Afterwards isLoaded decides: false
    // offers Load All, true offers Unload All.
    EnableButton(loadAllButon, !isLoaded && !isLoading);
    EnableButton(unLoadAllButon, isLoaded && !isLoading);
    engine::Slider* slider = playPitchSlider.Get();
    engine::Dropdown* dropdown = bgmDropDown.Get();
    // Until the kinds are loaded nothing can be played or chosen, whatever the statuses say.
    if (!isLoaded) {
        for (const auto* button : {&playStopButon, &pauseButon, &unPauseButon, &playFadeInButon,
                                   &stopFadeOutButon, &applyPlayPitchButton})
            EnableButton(*button, false);
        if (dropdown) dropdown->SetInteractable(false);
        if (slider) slider->SetInteractable(false);
        return;
    }
    if (dropdown) dropdown->SetInteractable(true);
    const StatusInfo* status = Selected();
    // Without a selected entry the playback controls keep the state of the last update.
    if (!status) return;
    ShowText(playStopButonText, status->isPlaying ? "Stop" : "Play");
    EnableButton(playStopButon, status->IsEnablePlayStopButton());
    EnableButton(pauseButon, status->IsEnablePauseButton());
    EnableButton(unPauseButon, status->IsEnableUnPauseButton());
    EnableButton(playFadeInButon, status->IsEnablePlayFadeInButton());
    EnableButton(stopFadeOutButon, status->IsEnableStopFadeOutButton());
    if (slider) slider->SetInteractable(status->IsEnablePlayPitchSlider());
    EnableButton(applyPlayPitchButton, status->IsEnableApplyPlayPitchButton());
}

void SoundTestBgmViewBase::OnClickedLoadAllButton() {
    LoadAllAsync().Forget();
    UpdateView();
}

void SoundTestBgmViewBase::OnClickedUnLoadAllButton() {
    UnloadAll();
    UpdateView();
}

void SoundTestBgmViewBase::OnClickedPlayStopButton() {
    if (const StatusInfo* status = Selected()) {
        // One button for both actions, chosen by isPlaying, which also picks its caption in
        // UpdateView. The 0 seconds mean no fade, in contrast to the kFadeSecond of the fade
        // buttons.
        if (status->isPlaying)
            StopBgmAsync(selectedDropDownIndex, 0.0f).Forget();
        else
            PlayBgmAsync(selectedDropDownIndex, 0.0f).Forget();
    }
    UpdateView();
}

void SoundTestBgmViewBase::OnClickedPauseButton() {
    PauseBgm();
    UpdateView();
}

void SoundTestBgmViewBase::OnClickedUnPauseButton() {
    UnPauseBgm();
    UpdateView();
}

void SoundTestBgmViewBase::OnClickedPlayFadeInButton() {
    if (StatusInfo* status = Selected(); status && !status->isPlaying) {
        // Marked before the task starts, so that the entry already counts as fading when
        // UpdateView reads it below.
        status->isFading = true;
        PlayBgmAsync(selectedDropDownIndex, kFadeSecond).Forget();
    }
    UpdateView();
}

void SoundTestBgmViewBase::OnClickedStopFadeOutButton() {
    // Only a playing entry can fade out, the reverse of the fade-in's condition.
    if (StatusInfo* status = Selected(); status && status->isPlaying) {
        status->isFading = true;
        StopBgmAsync(selectedDropDownIndex, kFadeSecond).Forget();
    }
    UpdateView();
}

void SoundTestBgmViewBase::PauseBgm() {
    // The flag guards against pausing twice; UnPauseBgm mirrors it, so the two hooks alternate for
    // an entry.
    if (StatusInfo* status = Selected(); status && !status->isPaused) {
        OnPauseBgm(selectedDropDownIndex);
        status->isPaused = true;
    }
}

void SoundTestBgmViewBase::UnPauseBgm() {
    if (StatusInfo* status = Selected(); status && status->isPaused) {
        OnUnPauseBgm(selectedDropDownIndex);
        status->isPaused = false;
    }
}

void SoundTestBgmViewBase::OnPlayPitchChanged(float value) {
    // The pitch is kept per entry and merely recorded here; sending it to the sound is the apply
    // button's part. The text changes even with no entry selected.
    if (StatusInfo* status = Selected()) status->playPitch = value;
    ShowText(playPitchText, FixedText(value, 2));
}

void SoundTestBgmViewBase::OnSelectBgmChanged(int value) {
    // Must come before the slider is set, since that can call OnPlayPitchChanged, which writes to
    // the selected entry. Going from entry 0 at 1.5 to entry 1 at 1.0, the 1.0 lands in entry 1;
    // in the other order it would overwrite entry 0's 1.5.
    selectedDropDownIndex = value;
    if (const StatusInfo* status = Selected())
        if (engine::Slider* slider = playPitchSlider.Get()) slider->SetValue(status->playPitch);
    UpdateView();
}

void SoundTestBgmViewBase::SetPlayingTitleInfo(const std::string& title, bool isLoopPlay, int maxSimultaneous,
                                               float baseVolume) {
    ShowText(playingTitleText, title);
    ShowText(isLoopPlayText, isLoopPlay ? "Yes" : "No");
    ShowText(maxSimultaneousText, std::to_string(maxSimultaneous));
    ShowText(baseVolumeText, FixedText(baseVolume, 1));
}

void SoundTestBgmViewBase::ClearPlayingTitleInfo() {
    // The same four labels that SetPlayingTitleInfo fills; a label added there has to be added
    // here too, or its old text stays.
    for (const auto* label : {&playingTitleText, &isLoopPlayText, &maxSimultaneousText, &baseVolumeText})
        ShowText(*label, "");
}

}  // namespace KorvoAudioDefinition::SoundTest
