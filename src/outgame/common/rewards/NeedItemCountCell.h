#pragma once
// The need-item cell of level-up and evolution screens: an item icon without a count, the count
// needed in plain decimal and the count held abbreviated; both counts in the shortage colour while
// fewer are held than needed.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}
class ItemIcon;

class NeedItemCountCell : public engine::Behaviour {
  public:
    engine::ObjectRef<ItemIcon> icon;
    engine::ObjectRef<engine::Text> needItemCountText;
    engine::ObjectRef<engine::Text> hasItemCountText;
    engine::Color defaultTextColor = engine::Color::white;
    engine::Color shortageItemTextColor = engine::Color(1.0f, 0.31f, 0.31f, 1.0f);

    void Setup(int itemId, int needItemCount, int hasItemCount);
    // need += needAddCount; the held count replaced unless hasCount is below 0.
    void AddCount(int needAddCount, int hasCount);
    // need = needCount; the held count replaced unless hasCount is below 0.
    void UpdateCount(int needCount, int hasCount);
    void ResetCount();

    int ItemId() const { return itemId_; }
    int NeedCount() const { return needCount_; }
    int HasCount() const { return hasCount_; }

  private:
    void Redraw();

    int itemId_ = 0;
    int needCount_ = 0;
    int hasCount_ = 0;
};
