#pragma once
// The help card a long push on a tap-item button opens under the notice canvas: the item's icon,
// its master name and its description with the "\n" markers as line breaks, filled when it starts.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TapItemLongPushPopUp : public engine::Behaviour {
  public:
    void Setup(SkillDefs::Kind tapItemKind) { kind = tapItemKind; }

    engine::ObjectRef<engine::Image> tapItemImage;
    engine::ObjectRef<engine::Text> tapIatemName;
    engine::ObjectRef<engine::Text> description;
    SkillDefs::Kind kind = SkillDefs::Kind::None;

  protected:
    void Start() override;
};
