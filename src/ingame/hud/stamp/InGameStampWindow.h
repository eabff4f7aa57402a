#pragma once
// The stamp picker of co-op quests, on the HUD root. Setup builds one model per stamp of the
// battle's stamp asset (pages of itemNumPerPage, stamps 1-6 on page 0, 7-12 on page 1), shows the
// first page and opens. A tapped stamp is sent through the set-up's action unless it follows the
// last sent one too soon: within 2 s for the same stamp as the tap before, 0.5 s for another
// (game time). The handle button opens and closes it; the panel slides in 0.25 s (out-quart) to x
// 0 or to minus its width. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/task/CallbackList.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace engine {
class RectTransform;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine
class InGameStampIconFrame;
class KorvoButton;

class InGameStampWindow : public engine::Behaviour {
  public:
    using Id = InGameStampDefs::Id;
    static constexpr float SlideInOutDuration = 0.25f;
    static constexpr float StampIntervalOnSame = 2.0f;
    static constexpr float StampIntervalOnDifference = 0.5f;
    static constexpr int kGridColumns = 3;

    struct StampModel {
        Id id = Id::None;
        std::uint8_t page = 0;
        std::shared_ptr<const engine::Sprite> sprite;
        engine::CallbackList<Id> onTapped;
    };
    // A tap: the stamp and the game time.
    struct Selection {
        Id id = Id::None;
        float time = 0.0f;
    };

    InGameStampWindow();
    ~InGameStampWindow() override;

    void Setup(std::function<void(Id)> onTapped);
    void Open();
    void Close();
    void ChangePage(bool isOn, int page);
    void UpdateVisual(int page);
    bool IsOpened() const { return isOpened; }
    // A model's tap at the game time `time` (what its icon frame's click does, at the current time).
    void SelectStamp(Id id, float time);
    // The models of a page, in table order; empty for a page without stamps.
    std::vector<StampModel*> ModelsOfPage(int page) const;
    int ShownPage() const { return shownPage; }

    // Template fields.
    engine::ObjectRef<engine::RectTransform> baseImage;
    engine::ObjectRef<engine::ToggleGroup> pageToggleGroup;
    std::vector<engine::ObjectRef<engine::Toggle>> pageTabs;
    engine::ObjectRef<KorvoButton> handleButton;
    engine::ObjectRef<engine::Transform> iconGrid;
    int itemNumPerPage = 6;

  private:
    void Slide(float toX);
    static void PlaceInGrid(InGameStampIconFrame& frame, int place);

    std::vector<std::unique_ptr<StampModel>> models;
    std::map<int, std::vector<StampModel*>> iconModelsByPage;
    std::function<void(Id)> send;
    Selection selectedStampId;
    float lastSentTime = 0.0f;
    bool isOpened = false;
    int shownPage = -1;
};
