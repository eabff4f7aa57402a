/*
 * Runs one jingle category of the sound test: it lists the loadable kinds, loads or unloads them
 * as a batch and plays the one selected. The base holds the control references, the load flags and
 * the selected index, and leaves the category work to virtual methods. The template overrides
 * these and keeps targetKindList, whose order is the dropdown's order, so that
 * selectedDropDownIndex picks the kind to play. The list is filled by PrepareEntriesAsync, which
 * Start launches.
 */
#pragma once
// The jingle panels of the sound test: Load All / Unload All of the category's loadable kinds, a
// dropdown of the entries and Play. SoundTestJingleViewBase holds the controls;
// SoundTestJingleView<Category> calls the category's audio manager operations.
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
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace KorvoAudioDefinition::SoundTest {

class SoundTestJingleViewBase : public engine::Behaviour {
  public:
    engine::ObjectRef<KorvoButton> loadAllButon, unLoadAllButon;
    engine::ObjectRef<engine::Dropdown> jingleDropDown;
    engine::ObjectRef<KorvoButton> playButon;
    engine::ObjectRef<engine::Text> playingTitleText, isLoopPlayText, maxSimultaneousText, baseVolumeText;

    // The two flags decide the buttons in UpdateView: Load All needs both false, Unload All needs
    // isLoaded without isLoading, and Play needs isLoaded.
    bool isLoading = false;
    bool isLoaded = false;
    // -1 until SetEntries has at least one entry; after that it follows the dropdown.
    int selectedDropDownIndex = -1;

    virtual void OnSelectBgmChanged(int value) { selectedDropDownIndex = value; }
    // The base versions complete at once or do nothing, so the click handlers can call them
    // whatever the category is.
    virtual engine::Task<> LoadAllAsync() { co_return; }
    virtual void UnloadAll() {}
    virtual engine::Task<> PlayJingleAsync() { co_return; }

    void UpdateView();
    void SetPlayingTitleInfo(const std::string& title, bool isLoopPlay, int maxSimultaneous,
                             float baseVolume);
    void ClearPlayingTitleInfo();

    void OnClickedLoadAllButton();
    void OnClickedUnLoadAllButton();
    void OnClickedPlayButton();

  protected:
    void Start() override;
    virtual engine::Task<> PrepareEntriesAsync() { co_return; }
    void SetEntries(const std::vector<std::string>& entryNames);
};

template <class Category>
class SoundTestJingleView : public SoundTestJingleViewBase {
  public:
    using Kind = typename Category::Kind;
    // One kind per dropdown option, in the same order.
    std::vector<Kind> targetKindList;

    engine::Task<> LoadAllAsync() override { return LoadPanelBatch<Category>(this, targetKindList); }

    void UnloadAll() override { UnloadPanelBatch<Category>(this, targetKindList); }

    engine::Task<> PlayJingleAsync() override {
        AudioManager* audio = AudioManager::Instance();
        // Covers an empty list as well as no selection: with no kinds the size is 0, so even index
        // 0 is refused.
        if (!audio || selectedDropDownIndex < 0 ||
            selectedDropDownIndex >= static_cast<int>(targetKindList.size()))
            co_return;
        // The kind is copied before the await, so a new selection made meanwhile doesn't change
        // the name in the log.
        const Kind kind = targetKindList[static_cast<std::size_t>(selectedDropDownIndex)];
        co_await Category::Play(*audio, kind);
        engine::Debug::Log(std::string("[SoundTest] Playing ") + Category::kName + " " + KindName(kind));
        UpdateView();
    }

  protected:
    // Lists the kinds anew. Without an audio manager the list stays empty, and SetEntries then
    // turns Load All off. The lambda captures the manager's pointer by value, so it doesn't refer
    // to a local of this coroutine.
    engine::Task<> PrepareEntriesAsync() override {
        AudioManager* audio = AudioManager::Instance();
        targetKindList.clear();
        if (audio)
            targetKindList = co_await SoundTest::LoadableKinds<Kind>(
                Category::KindListOf(*audio),
                [audio](Kind kind) { return Category::AddressOf(*audio, kind); });
        std::vector<std::string> names;
        for (Kind kind : targetKindList)
            names.push_back(KindName(kind));
        SetEntries(names);
    }
};

using SoundTestOutGameJingleView = SoundTestJingleView<OutGameJingleCategory>;
using SoundTestInGameJingleView = SoundTestJingleView<InGameJingleCategory>;

}  // namespace KorvoAudioDefinition::SoundTest
