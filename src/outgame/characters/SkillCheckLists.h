#pragma once
// The buff lists of the skill check: level buffs (each with the level that opens it) and
// awakening buffs (each with the awakening count, character or assist row). A locked line shows
// its lock and, for a level line, its text without rich-text tags. The level-up and awakening
// popups fill the same lists with items of their own.
#include <string>
#include <string_view>
#include <vector>

#include "core/utility/RichTextUtility.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/lists/KorvoScrollRect.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterAssistCharacterEvolutionBuffSkill;
class MasterCharacterEvolutionBuffSkill;
class MasterCharacterLevelBuffSkill;
}  // namespace KorvoMasterData
class RarityStars;

struct SkillCheckListPassiveCellItem {
    const KorvoMasterData::MasterCharacterLevelBuffSkill* MasterCharacterLevelBuffSkill = nullptr;
    bool IsOpenFlg = false;
};

// One of the two rows is present.
struct SkillCheckListAwakeCellItem {
    SkillCheckListAwakeCellItem(const KorvoMasterData::MasterCharacterEvolutionBuffSkill* row, bool open)
        : masterEvoSkill(row), isOpen(open) {}
    SkillCheckListAwakeCellItem(const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill* row,
                                bool open)
        : masterAssitEvoSkill(row), isOpen(open) {}

    const KorvoMasterData::MasterCharacterEvolutionBuffSkill* masterEvoSkill = nullptr;
    const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill* masterAssitEvoSkill = nullptr;
    bool isOpen = false;
};

class SkillCheckListPassiveCell : public KorvoScrollRectCell<SkillCheckListPassiveCellItem> {
  public:
    engine::ObjectRef<engine::Image> grayOutImage;
    engine::ObjectRef<engine::Text> statusText;
    engine::ObjectRef<engine::Text> levelText;
    engine::ObjectRef<engine::GameObject> lockIconObj;

    void UpdateContent(const SkillCheckListPassiveCellItem& item) override;
};

class SkillCheckListAwakeCell : public KorvoScrollRectCell<SkillCheckListAwakeCellItem> {
  public:
    engine::ObjectRef<RarityStars> rarityStars;
    engine::ObjectRef<engine::Text> skillValueText;
    engine::ObjectRef<engine::Image> lockedMaskImage;

    // An item with neither row leaves the cell as it was.
    void UpdateContent(const SkillCheckListAwakeCellItem& item) override;
};

// The items replace the list's, which then shows its first line.
template <class TCell, class TItem>
class SkillCheckListScrollView : public KorvoScrollRect<TCell, TItem> {
  public:
    void UpdateData(std::vector<TItem> items) {
        this->UpdateContents(std::move(items));
        this->SetScrollOffset(this->OffsetOfIndex(0, 0.5f));
    }
};

class SkillCheckListPassiveScrollView
    : public SkillCheckListScrollView<SkillCheckListPassiveCell, SkillCheckListPassiveCellItem> {};
class SkillCheckListAwakeScrollView
    : public SkillCheckListScrollView<SkillCheckListAwakeCell, SkillCheckListAwakeCellItem> {};
