/*
 * Connects the controls of a sound panel to virtual actions and writes the panel's labels. Start
 * installs the callbacks and sets the first button state. From then on a button click runs
 * LoadAllAsync, UnloadAll or PlaySound, which derived panels override, and then UpdateView, which
 * reads the shared isLoaded and isLoading flags. A tapped cell goes to OnClickedCell, and
 * SelectCell turns its index into label text.
 */
#include "devtools/soundtest/SoundTestSoundView.h"

namespace KorvoAudioDefinition::SoundTest {

void SoundTestSoundViewBase::Start() {
    if (KorvoButton* button = loadAllButon.Get())
        button->CustomOnClickCallBack = [this] { OnClickedLoadAllButton(); };
    if (KorvoButton* button = unLoadAllButon.Get())
        button->CustomOnClickCallBack = [this] { OnClickedUnLoadAllButton(); };
    if (KorvoButton* button = playButon.Get())
        button->CustomOnClickCallBack = [this] { OnClickedPlayButton(); };
    if (AudioClipListSelectGridView* grid = soundListSelectGridView.Get())
        grid->OnCellClicked([this](int index) { OnClickedCell(index); });
    UpdateView();
}

void SoundTestSoundViewBase::UpdateView() {
    // While isLoading is set both buttons are off; otherwise exactly one is on, chosen by
    // isLoaded.
    EnableButton(loadAllButon, !isLoaded && !isLoading);
    EnableButton(unLoadAllButon, isLoaded && !isLoading);
}

void SoundTestSoundViewBase::OnClickedLoadAllButton() {
    // Forget lets the click return without waiting for the load, so LoadAllAsync refreshes the
    // buttons again when its batch is done.
    LoadAllAsync().Forget();
    UpdateView();
}

void SoundTestSoundViewBase::OnClickedUnLoadAllButton() {
    UnloadAll();
    UpdateView();
}

void SoundTestSoundViewBase::OnClickedPlayButton() {
    PlaySound();
    UpdateView();
}

void SoundTestSoundViewBase::ShowCells(const std::vector<AudioClipListSelectCellData>& cells) {
    if (AudioClipListSelectGridView* grid = soundListSelectGridView.Get()) {
        grid->ClearCells();
        grid->GenerateCells(&cells);
    }
}

void SoundTestSoundViewBase::SelectCell(int index, const std::vector<AudioClipListSelectCellData>& cells) {
    // An index outside the list returns before anything is written, so the earlier selection and
    // its labels stay.
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    selectedListIndex = index;
    const AudioClipListSelectCellData& cell = cells[static_cast<std::size_t>(index)];
    SetTitleInfo(cell.fileTitle, cell.baseVolume, cell.maxSimultaneous, cell.coolTime);
}

void SoundTestSoundViewBase::SetTitleInfo(const std::string& title, float baseVolume, int maxSimultaneous,
                                          float coolTime) {
    ShowText(titleText, title);
    ShowText(baseVolumeText, FixedText(baseVolume, 1));
    ShowText(maxSimultaneousText, std::to_string(maxSimultaneous));
    ShowText(coolTimeText, FixedText(coolTime, 1));
}

void SoundTestSoundViewBase::ClearTitleInfo() {
    for (const auto* label : {&titleText, &baseVolumeText, &maxSimultaneousText, &coolTimeText})
        ShowText(*label, "");
}

}  // namespace KorvoAudioDefinition::SoundTest
