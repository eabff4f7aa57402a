/*
 * Builds the tables that pair field names with members of the skill-frame components and hands
 * them to the registry. Both slot types take theirs from FrameFields, while the strip lists its
 * own four references.
 */
#include "ingame/hud/skills/SkillFrameComponents.h"

#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ingame/hud/skills/InGameSkillFrame.h"
#include "ingame/hud/skills/InGameSkillFrameUI.h"

namespace {

// Frame must have all six members, so removing one from either slot type stops the build here. The
// name strings have no such check.
template <class Frame>
engine::ComponentFields<Frame> FrameFields() {
    return engine::ComponentFields<Frame>()
        .Field("frameObjectCenter", &Frame::frameObjectCenter)
        .Field("frameObjectEdgeRight", &Frame::frameObjectEdgeRight)
        .Field("frameObjectEdgeLeft", &Frame::frameObjectEdgeLeft)
        .Field("leftFrameIcon", &Frame::leftFrameIcon)
        .Field("centerFrameIcon", &Frame::centerFrameIcon)
        .Field("rightFrameIcon", &Frame::rightFrameIcon);
}

}  // namespace

void RegisterSkillFrameComponents(engine::ComponentRegistry& registry) {
    registry.Register<InGameAttackSkillFrame>("InGameAttackSkillFrame",
                                              FrameFields<InGameAttackSkillFrame>());
    registry.Register<InGameSupportSkillFrame>("InGameSupportSkillFrame",
                                               FrameFields<InGameSupportSkillFrame>());
    using Strip = InGameSkillFrameUI;
    // Each string repeats its member's spelling, supportSkillFrameBae included. Renaming the
    // member alone breaks the build; changing the string alone does not.
    registry.Register<Strip>("InGameSkillFrameUI",
                             engine::ComponentFields<Strip>()
                                 .Field("attackSkillFrameBase", &Strip::attackSkillFrameBase)
                                 .Field("supportSkillFrameBae", &Strip::supportSkillFrameBae)
                                 .Field("attackSkillParent", &Strip::attackSkillParent)
                                 .Field("supportSkillParent", &Strip::supportSkillParent));
}
