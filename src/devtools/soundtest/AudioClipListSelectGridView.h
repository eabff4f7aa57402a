#pragma once
// The clip grid of the sound test's sound and voice panels: a recycling grid of
// VoiceListSelectCell copies, one per AudioClipListSelectCellData, that slides up by half its
// height and fades in whenever it is filled; a tapped cell calls the panel's handler with the
// cell's index.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/lists/RecycledCells.h"

namespace KorvoAudioDefinition::SoundTest {

struct AudioClipListSelectCellData {
    int index = 0;
    std::string fileTitle;
    float baseVolume = 0.0f;
    int maxSimultaneous = 0;
    float coolTime = 0.0f;
    int kind = 0;
    engine::Vector2 cellSize;
};

struct AudioClipListSelectCellContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

class VoiceListSelectCell : public RecycledCell<AudioClipListSelectCellContext> {
  public:
    engine::ObjectRef<KorvoButton> cellButton;
    engine::ObjectRef<engine::Text> _fileTitleText;
    std::optional<AudioClipListSelectCellData> cellData;
    std::function<void(int)> onCellClicked;

    void Initialize();
    void UpdateContent(const AudioClipListSelectCellData& data);
    void OnClickedCellButton();

  protected:
    void Awake() override { Initialize(); }
};

class AudioClipListSelectGridView : public RecycledItemsView<VoiceListSelectCell, AudioClipListSelectCellData,
                                                             AudioClipListSelectCellContext> {
  public:
    enum class Alignment { Upper = 0, Middle = 1, Lower = 2 };
    static constexpr float kInSeconds = 0.5f;

    engine::ObjectRef<engine::GameObject> cellPrefab;
    engine::ObjectRef<engine::GameObject> viewPortObject;
    engine::ObjectRef<engine::GameObject> scrollBar;
    engine::ObjectRef<engine::CanvasGroup> cellParentCanvasGroup;

    float PaddingTop() const { return headMargin; }
    void SetPaddingTop(float value);
    float PaddingBottom() const { return tailMargin; }
    void SetPaddingBottom(float value);
    float SpacingY() const { return spacing.y; }
    void SetSpacingY(float value);
    float SpacingX() const { return spacing.x; }
    void SetSpacingX(float value);

    void GenerateCells(const std::vector<AudioClipListSelectCellData>* list);
    void ClearCells();
    void OnCellClicked(std::function<void(int)> callback);
    void UpdateSelection(int index);
    void ScrollTo(int index, float duration, Alignment alignment);
    void JumpTo(int index, Alignment alignment);
    static float GetAlignment(Alignment alignment);
    void AnimationParamReset();
    engine::Task<> InAnimation(engine::GameObject* baseObject);

  protected:
    engine::GameObject* CellTemplate() const override { return cellPrefab.Get(); }

  private:
    void Relayout() { SetItemCount(itemCount()); }

    // The anchored y the grid rests at, recorded at the first reset.
    std::optional<float> restingY_;
    engine::Tween scrollTween_;
};

}  // namespace KorvoAudioDefinition::SoundTest
