/*
 * Drives one music category of the sound test from its buttons, dropdown and pitch slider. The
 * base keeps the shared state: statusInfoList has a status per dropdown entry,
 * selectedDropDownIndex is the entry chosen and currentPlayingIndex the one last started, each -1
 * for none. The template adds targetKindList, which turns an index into a kind before a call goes
 * to the Category row. PrepareEntriesAsync has to fill that list first, because play, stop, pause
 * and resume return at once for an index outside it. Play and stop write the entry's status after
 * the manager's task ends, then call UpdateView.
 */
#pragma once
// The BGM panels of the sound test: Load All / Unload All of the category's loadable kinds, a
// dropdown of the entries, play/stop, pause/resume, 3-second fades and a pitch slider with apply,
// and a status per entry that decides which controls can be pressed. SoundTestBgmViewBase holds
// the controls and the rules; SoundTestBgmView<Category> calls the category's audio manager
// operations (SoundTestCategories.h).
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "devtools/soundtest/SoundTest.h"
#include "devtools/soundtest/SoundTestBatchLoad.h"
#include "devtools/soundtest/SoundTestCategories.h"
#include "devtools/soundtest/SoundTestLabels.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace KorvoAudioDefinition::SoundTest {

class SoundTestBgmViewBase : public engine::Behaviour {
  public:
    // State of one entry, from which the rules below decide what can be pressed. A paused entry
    // still counts as playing, since resume needs isPlaying and isPaused together.
    struct StatusInfo {
        int index = 0;
        bool isPlaying = false;
        bool isPaused = false;
        bool isFading = false;
        float playPitch = 1.0f;

        // With isPlaying and isPaused both true, resume is the one control left on. isFading turns
        // off five of the seven rules; the two fade rules look at playing and paused alone. A
        // fresh entry, with all three flags false, has play/stop, fade-in and the slider on.
        bool IsEnablePlayStopButton() const { return !isPaused && !isFading; }
        bool IsEnablePauseButton() const { return isPlaying && !isPaused && !isFading; }
        bool IsEnableUnPauseButton() const { return isPlaying && isPaused && !isFading; }
        bool IsEnablePlayFadeInButton() const { return !isPlaying && !isPaused; }
        bool IsEnableStopFadeOutButton() const { return isPlaying && !isPaused; }
        bool IsEnablePlayPitchSlider() const { return !isPaused && !isFading; }
        bool IsEnableApplyPlayPitchButton() const { return isPlaying && !isPaused && !isFading; }
    };

    static constexpr float kFadeSecond = 3.0f;

    engine::ObjectRef<KorvoButton> loadAllButon, unLoadAllButon;
    engine::ObjectRef<engine::Dropdown> bgmDropDown;
    engine::ObjectRef<KorvoButton> playStopButon;
    engine::ObjectRef<engine::Text> playStopButonText;
    engine::ObjectRef<KorvoButton> pauseButon, unPauseButon, playFadeInButon, stopFadeOutButon;
    engine::ObjectRef<engine::Slider> playPitchSlider;
    engine::ObjectRef<engine::Text> playPitchText;
    engine::ObjectRef<KorvoButton> applyPlayPitchButton;
    engine::ObjectRef<engine::Text> playingTitleText, isLoopPlayText, maxSimultaneousText, baseVolumeText;

    bool isLoading = false;
    bool isLoaded = false;
    std::vector<StatusInfo> statusInfoList;
    int selectedDropDownIndex = -1;
    int currentPlayingIndex = -1;

    virtual void OnPlayPitchChanged(float value);
    virtual void OnClickedApplyPlayPichButton() {}
    virtual void OnSelectBgmChanged(int value);
    // The operations from here to OnUnPauseBgm finish at once or do nothing in the base;
    // SoundTestBgmView overrides them with the category's calls. They take an entry index, not a
    // kind, because the base doesn't know the category's Kind type.
    virtual engine::Task<> LoadAllAsync() { co_return; }
    virtual void UnloadAll() {}
    virtual engine::Task<> PlayBgmAsync(int, float) { co_return; }
    virtual engine::Task<> StopBgmAsync(int, float) { co_return; }
    virtual void OnPauseBgm(int) {}
    virtual void OnUnPauseBgm(int) {}

    void UpdateView();
    void PauseBgm();
    void UnPauseBgm();
    void SetPlayingTitleInfo(const std::string& title, bool isLoopPlay, int maxSimultaneous,
                             float baseVolume);
    void ClearPlayingTitleInfo();

    void OnClickedLoadAllButton();
    void OnClickedUnLoadAllButton();
    void OnClickedPlayStopButton();
    void OnClickedPauseButton();
    void OnClickedUnPauseButton();
    void OnClickedPlayFadeInButton();
    void OnClickedStopFadeOutButton();

  protected:
    void Start() override;
    // Steps 2 to 6 of the preparation: the entries, their statuses and the dropdown.
    virtual engine::Task<> PrepareEntriesAsync() { co_return; }
    // The statuses and dropdown options of `entryNames`, the first selected.
    void SetEntries(const std::vector<std::string>& entryNames);
    StatusInfo* Selected();

  private:
    void HookControls();
};

template <class Category>
class SoundTestBgmView : public SoundTestBgmViewBase {
  public:
    using Kind = typename Category::Kind;
    // The kinds in dropdown order. Index i here, in statusInfoList and in the dropdown must mean
    // the same entry, so a change to this list has to go through SetEntries as well.
    std::vector<Kind> targetKindList;

    void OnClickedApplyPlayPichButton() override {
        // Entry does no range check, so the Selected() test guards the index here. That holds as
        // long as statusInfoList and targetKindList have the same length.
        if (AudioManager* audio = AudioManager::Instance(); audio && Selected()) {
            Category::SetPitch(*audio, Entry(selectedDropDownIndex), Selected()->playPitch);
            // The pitch is read back from the manager rather than taken from the status, so the
            // log shows the value in effect, with two decimals: 1.25 is logged as "1.25".
            engine::Debug::Log(std::string("[SoundTest] Pitch of ") + Category::kName + " " +
                               KindName(Entry(selectedDropDownIndex)) + ": " +
                               FixedText(Category::GetPitch(*audio, Entry(selectedDropDownIndex)), 2));
        }
    }

    engine::Task<> LoadAllAsync() override { return LoadPanelBatch<Category>(this, targetKindList); }

    void UnloadAll() override { UnloadPanelBatch<Category>(this, targetKindList); }

    // Starts the entry and, if another one is current, fades that one out over the same time. With
    // entry 2 current, PlayBgmAsync(5, 3.0f) asks for a 3 second fade-out and a 3 second fade-in.
    // Starting entry 2 again, or starting with currentPlayingIndex at -1, leaves the fade-out at
    // 0.
    engine::Task<> PlayBgmAsync(int index, float fadeInSecond) override {
        AudioManager* audio = AudioManager::Instance();
        if (!audio || !Valid(index)) co_return;
        const Kind kind = Entry(index);
        float fadeOutSecond = 0.0f;
        if (currentPlayingIndex != index && Valid(currentPlayingIndex)) {
            fadeOutSecond = fadeInSecond;
            // The replaced entry is marked as stopped before the await, so its controls don't
            // depend on when the new one is ready.
            statusInfoList[static_cast<std::size_t>(currentPlayingIndex)].isPlaying = false;
        }
        currentPlayingIndex = index;
        // Each entry keeps its own pitch in its status; setting it before Play makes the entry
        // start at that pitch.
        Category::SetPitch(*audio, kind, statusInfoList[static_cast<std::size_t>(index)].playPitch);
        // Play takes the fade-out before the fade-in. Both are floats, so swapping them would
        // compile without a warning.
        co_await Category::Play(*audio, kind, fadeOutSecond, fadeInSecond);
        // The slider and its label take the manager's pitch, so they match the entry that now
        // plays and not the one shown before.
        const float pitch = Category::GetPitch(*audio, kind);
        if (engine::Slider* slider = playPitchSlider.Get()) slider->SetValue(pitch);
        ShowText(playPitchText, FixedText(pitch, 2));
        StatusInfo& status = statusInfoList[static_cast<std::size_t>(index)];
        status.isFading = false;
        status.isPlaying = true;
        engine::Debug::Log(std::string("[SoundTest] Playing ") + Category::kName + " " + KindName(kind));
        UpdateView();
    }

    engine::Task<> StopBgmAsync(int index, float fadeOutSecond) override {
        AudioManager* audio = AudioManager::Instance();
        if (!audio || !Valid(index)) co_return;
        const Kind kind = Entry(index);
        // Cleared before the await, so a play that begins during the fade-out finds no current
        // entry and asks for a fade-out of 0.
        currentPlayingIndex = -1;
        co_await Category::Stop(*audio, kind, fadeOutSecond);
        ClearPlayingTitleInfo();
        // The status is looked up after the await, and by index, so that no reference into the
        // vector is held while the task is suspended.
        StatusInfo& status = statusInfoList[static_cast<std::size_t>(index)];
        status.isFading = false;
        status.isPlaying = false;
        engine::Debug::Log(std::string("[SoundTest] Stopped ") + Category::kName + " " + KindName(kind) +
                           " after a " + FixedText(fadeOutSecond, 1) + " s fade-out");
        UpdateView();
    }

    // Pause and resume only pass the call on to the manager. They don't touch the entry's status,
    // so the caller has to keep isPaused in step.
    void OnPauseBgm(int index) override {
        if (AudioManager* audio = AudioManager::Instance(); audio && Valid(index))
            Category::Pause(*audio, Entry(index));
    }
    void OnUnPauseBgm(int index) override {
        if (AudioManager* audio = AudioManager::Instance(); audio && Valid(index))
            Category::UnPause(*audio, Entry(index));
    }

  protected:
    // Rebuilds the entries from nothing: asks the manager for the category's kinds, keeps the
    // loadable ones, adds the fixed first entry if the category has one, and hands the names to
    // SetEntries.
    engine::Task<> PrepareEntriesAsync() override {
        AudioManager* audio = AudioManager::Instance();
        targetKindList.clear();
        statusInfoList.clear();
        // An index from before refers to the old list, so it can't be kept.
        currentPlayingIndex = -1;
        // Without an audio manager the list stays empty here, and SetEntries still runs so that
        // the dropdown shows that state.
        if (audio)
            targetKindList = co_await SoundTest::LoadableKinds<Kind>(
                Category::KindListOf(*audio),
                [audio](Kind kind) { return Category::AddressOf(*audio, kind); });
        // Has to follow the assignment above, which replaces the whole list. For the out-game
        // music OpeningMovie becomes index 0 and the first loadable kind index 1. A category whose
        // kFirstEntry is nullopt has this step compiled out.
        if constexpr (Category::kFirstEntry.has_value())
            targetKindList.insert(targetKindList.begin(), *Category::kFirstEntry);
        std::vector<std::string> names;
        for (Kind kind : targetKindList)
            names.push_back(KindName(kind));
        SetEntries(names);
    }

  private:
    // Rejects -1, the value for no entry, as well as an index past the end. Call it before Entry,
    // which indexes without a check.
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(targetKindList.size()); }
    Kind Entry(int index) const { return targetKindList[static_cast<std::size_t>(index)]; }
};

using SoundTestOutGameBgmView = SoundTestBgmView<OutGameBgmCategory>;
using SoundTestInGameBgmView = SoundTestBgmView<InGameBgmCategory>;

}  // namespace KorvoAudioDefinition::SoundTest
