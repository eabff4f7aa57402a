/*
 * Provides a sound panel that is generic over a category class, on top of a plain base that owns
 * the controls and flags. A load fills targetKindList, CreateSoundSelectList derives the cells
 * from it in the same order, and a tapped cell stores its position in selectedListIndex, from
 * which PlaySound picks the kind. The position is therefore the only link between grid, cells and
 * kinds, and the two lists must keep the same order.
 */
#pragma once
// The sound effect panels of the sound test: Load All finds the category's loadable kinds, loads
// them in one batch and shows them as cells of the clip grid; a tapped cell shows its clip
// information and Play plays it. SoundTestSoundViewBase holds the controls;
// SoundTestSoundView<Category> calls the category's audio manager operations.
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "devtools/soundtest/AudioClipListSelectGridView.h"
#include "devtools/soundtest/SoundTest.h"
#include "devtools/soundtest/SoundTestBatchLoad.h"
#include "devtools/soundtest/SoundTestCategories.h"
#include "devtools/soundtest/SoundTestLabels.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace KorvoAudioDefinition::SoundTest {

// Keeps everything that does not depend on the category out of the template; a derived panel only
// overrides the four virtual actions.
class SoundTestSoundViewBase : public engine::Behaviour {
  public:
    // Written to the log when Load All finds nothing to load.
    static constexpr const char* kNoLoadableData = "ロード可能なデータがありません。";

    engine::ObjectRef<KorvoButton> loadAllButon, unLoadAllButon;
    engine::ObjectRef<AudioClipListSelectGridView> soundListSelectGridView;
    engine::ObjectRef<KorvoButton> playButon;
    engine::ObjectRef<engine::Text> titleText, baseVolumeText, maxSimultaneousText, coolTimeText;

    // Takes precedence over isLoaded in UpdateView: while it is set, neither loading nor unloading
    // can be started from the buttons.
    bool isLoading = false;
    bool isLoaded = false;
    // Position in the cell list, written by SelectCell. The initial -1 means no cell has been
    // chosen, and PlaySound then does nothing.
    int selectedListIndex = -1;

    // The defaults do nothing, so the base alone accepts clicks without any effect on the audio.
    virtual engine::Task<> LoadAllAsync() { co_return; }
    virtual void UnloadAll() {}
    virtual void PlaySound() {}
    virtual void OnClickedCell(int) {}

    void UpdateView();
    void SetTitleInfo(const std::string& title, float baseVolume, int maxSimultaneous, float coolTime);
    void ClearTitleInfo();

    void OnClickedLoadAllButton();
    void OnClickedUnLoadAllButton();
    void OnClickedPlayButton();

  protected:
    void Start() override;
    // The cells of `cells` on the grid: emptied first, then filled.
    void ShowCells(const std::vector<AudioClipListSelectCellData>& cells);
    // Selects cell `index` of `cells` and shows it; nothing for an index outside.
    void SelectCell(int index, const std::vector<AudioClipListSelectCellData>& cells);
};

// Category has to supply the type Kind, the name kName and the operations KindListOf, AddressOf,
// LoadBatch and Play; UnloadPanelBatch is instantiated with it as well.
template <class Category>
class SoundTestSoundView : public SoundTestSoundViewBase {
  public:
    using Kind = typename Category::Kind;
    // The kinds of the latest load. As a member the list outlives the suspensions of LoadAllAsync
    // and is still there when PlaySound looks up a kind.
    std::vector<Kind> targetKindList;
    std::vector<AudioClipListSelectCellData> soundListSelectCellDataList;

    engine::Task<> LoadAllAsync() override {
        AudioManager* audio = AudioManager::Instance();
        if (!audio) co_return;
        // Set before the first co_await, so an UpdateView that runs while the load is suspended
        // finds both buttons off.
        isLoading = true;
        isLoaded = false;
        targetKindList = co_await SoundTest::LoadableKinds<Kind>(
            Category::KindListOf(*audio), [audio](Kind kind) { return Category::AddressOf(*audio, kind); });
        if (targetKindList.empty()) {
            engine::Debug::LogWarning(kNoLoadableData);
            EnableButton(loadAllButon, false);
            co_return;
        }
        // The token ties the batch to the lifetime of this panel.
        co_await Category::LoadBatch(*audio, targetKindList, GetCancellationTokenOnDestroy());
        CreateSoundSelectList();
        isLoading = false;
        isLoaded = true;
        engine::Debug::Log("[SoundTest] Loaded " + std::to_string(targetKindList.size()) + " " +
                           Category::kName + "s");
        // The click handler's own UpdateView may have run while the batch was still loading, so
        // the buttons need this second refresh to offer Unload All.
        UpdateView();
    }

    void UnloadAll() override {
        UnloadPanelBatch<Category>(this, targetKindList);
        if (AudioClipListSelectGridView* grid = soundListSelectGridView.Get()) grid->ClearCells();
        ClearTitleInfo();
    }

    void PlaySound() override {
        AudioManager* audio = AudioManager::Instance();
        // Refuses -1 and also a selection left from a longer list: index 5 is rejected when only 3
        // kinds are held. The sign is tested before the cast to size_t below, where a negative
        // index would become huge.
        if (!audio || selectedListIndex < 0 || selectedListIndex >= static_cast<int>(targetKindList.size()))
            return;
        const Kind kind = targetKindList[static_cast<std::size_t>(selectedListIndex)];
        Category::Play(*audio, kind);
        engine::Debug::Log(std::string("[SoundTest] Playing ") + Category::kName + " " + KindName(kind));
        UpdateView();
    }

    void OnClickedCell(int index) override { SelectCell(index, soundListSelectCellDataList); }

    void CreateSoundSelectList() {
        if (targetKindList.empty()) return;
        AudioManager* audio = AudioManager::Instance();
        soundListSelectCellDataList.clear();
        for (std::size_t i = 0; i < targetKindList.size(); ++i) {
            AudioClipListSelectCellData cell;
            cell.index = static_cast<int>(i);
            cell.kind = static_cast<int>(targetKindList[i]);
            cell.fileTitle = KindName(targetKindList[i]);
            // The title becomes the last part of the address: "a/b/c" gives "c". Without a slash
            // find_last_of returns npos, and npos + 1 wraps to 0, so the whole address is kept.
            // With no audio manager or no address the kind's name stays as the title.
            if (audio)
                if (const std::optional<std::string> address = Category::AddressOf(*audio, targetKindList[i]))
                    cell.fileTitle = address->substr(address->find_last_of('/') + 1);
            soundListSelectCellDataList.push_back(cell);
        }
        ShowCells(soundListSelectCellDataList);
    }
};

using SoundTestOutGameSoundView = SoundTestSoundView<OutGameSoundCategory>;
using SoundTestInGameCommonSoundView = SoundTestSoundView<InGameCommonSoundCategory>;
using SoundTestInGamePlayerSoundView = SoundTestSoundView<InGamePlayerSoundCategory>;
using SoundTestInGameEnemySoundView = SoundTestSoundView<InGameEnemySoundCategory>;

}  // namespace KorvoAudioDefinition::SoundTest
