/*
 * Connects the jingle panel's controls to its operations and keeps the buttons in line with the
 * isLoading and isLoaded flags. Start hooks the controls and launches the preparation, which ends
 * in SetEntries; later clicks launch a load or play without waiting for it, then refresh the
 * buttons.
 */
#include "devtools/soundtest/SoundTestJingleView.h"

namespace KorvoAudioDefinition::SoundTest {

void SoundTestJingleViewBase::Start() {
    if (KorvoButton* button = loadAllButon.Get())
        button->CustomOnClickCallBack = [this] { OnClickedLoadAllButton(); };
    if (KorvoButton* button = unLoadAllButon.Get())
        button->CustomOnClickCallBack = [this] { OnClickedUnLoadAllButton(); };
    if (KorvoButton* button = playButon.Get())
        button->CustomOnClickCallBack = [this] { OnClickedPlayButton(); };
    if (engine::Dropdown* dropdown = jingleDropDown.Get())
        dropdown->onValueChanged.Add([this](int value) { OnSelectBgmChanged(value); });
    // Has to come before the preparation. SetEntries turns Load All off when there are no entries,
    // and a refresh after it would turn the button on again.
    UpdateView();
    PrepareEntriesAsync().Forget();
}

void SoundTestJingleViewBase::SetEntries(const std::vector<std::string>& entryNames) {
    // ShowEntries sets the dropdown without a notification, so the index is set here by hand.
    // Without entries it stays -1 and Play does nothing.
    if (ShowEntries(jingleDropDown, entryNames, loadAllButon)) selectedDropDownIndex = 0;
}

void SoundTestJingleViewBase::UpdateView() {
    // While loading, both batch buttons are off; otherwise exactly one of them is on, depending on
    // isLoaded.
    EnableButton(loadAllButon, !isLoaded && !isLoading);
    EnableButton(unLoadAllButon, isLoaded && !isLoading);
    EnableButton(playButon, isLoaded);
}

void SoundTestJingleViewBase::OnClickedLoadAllButton() {
    LoadAllAsync().Forget();
    UpdateView();
}

void SoundTestJingleViewBase::OnClickedUnLoadAllButton() {
    UnloadAll();
    UpdateView();
}

void SoundTestJingleViewBase::OnClickedPlayButton() {
    PlayJingleAsync().Forget();
    UpdateView();
}

void SoundTestJingleViewBase::SetPlayingTitleInfo(const std::string& title, bool isLoopPlay,
                                                  int maxSimultaneous, float baseVolume) {
    ShowText(playingTitleText, title);
    ShowText(isLoopPlayText, isLoopPlay ? "Yes" : "No");
    ShowText(maxSimultaneousText, std::to_string(maxSimultaneous));
    ShowText(baseVolumeText, FixedText(baseVolume, 1));
}

void SoundTestJingleViewBase::ClearPlayingTitleInfo() {
    // Goes over pointers so that the four references aren't copied.
    for (const auto* label : {&playingTitleText, &isLoopPlayText, &maxSimultaneousText, &baseVolumeText})
        ShowText(*label, "");
}

}  // namespace KorvoAudioDefinition::SoundTest
