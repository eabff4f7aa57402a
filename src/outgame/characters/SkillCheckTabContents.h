#pragma once
// The skill check's tab records and its two buff-list tabs: level buffs (open from the owned
// level) and awakening buffs (open from the owned awakening count); without an owned record every
// line is locked. A list tab plays the list's entry before it shows.
#include <memory>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/tabs/KorvoTabContent.h"
#include "outgame/ui/tabs/KorvoTabContentParam.h"
#include "outgame/ui/tabs/KorvoTabController.h"

namespace KorvoMasterData {
class MasterCharacterEvolutionBuffSkill;
class MasterCharacterLevelBuffSkill;
}  // namespace KorvoMasterData
class SkillCheckListAwakeScrollView;
class SkillCheckListPassiveScrollView;

// Attack skills (content 1) or support skills (content 2) of the character.
struct SkillCheckTabSkillContentParam : KorvoTabContentParam {
    SkillCheckTabSkillContentParam(int contentIndex, int characterId, bool isSupportSkill)
        : KorvoTabContentParam(contentIndex), CharacterId(characterId), IsSupportSkill(isSupportSkill) {}
    int CharacterId;
    bool IsSupportSkill;
};

template <class Row>
struct SkillCheckBuffContentParam : KorvoTabContentParam {
    SkillCheckBuffContentParam(int contentIndex, std::vector<const Row*> rows,
                               std::shared_ptr<KorvoFunctionApp::CharacterData> owned)
        : KorvoTabContentParam(contentIndex), buffSkills(std::move(rows)), characterData(std::move(owned)) {}
    std::vector<const Row*> buffSkills;
    // Null when the player does not own the character.
    std::shared_ptr<KorvoFunctionApp::CharacterData> characterData;
};

struct SkillCheckTab1ContentParam
    : SkillCheckBuffContentParam<KorvoMasterData::MasterCharacterLevelBuffSkill> {
    using SkillCheckBuffContentParam::SkillCheckBuffContentParam;
};
struct SkillCheckTab2ContentParam
    : SkillCheckBuffContentParam<KorvoMasterData::MasterCharacterEvolutionBuffSkill> {
    using SkillCheckBuffContentParam::SkillCheckBuffContentParam;
};

struct SkillCheckTabControllerParam {
    std::shared_ptr<SkillCheckTabSkillContentParam> param1;
    std::shared_ptr<SkillCheckTabSkillContentParam> param2;
    std::shared_ptr<SkillCheckTab1ContentParam> param3;
    std::shared_ptr<SkillCheckTab2ContentParam> param4;
};

class SkillCheckTabController : public KorvoTabController {
  public:
    void SetContentParam(const SkillCheckTabControllerParam& param) {
        ContentSetUp({param.param1, param.param2, param.param3, param.param4});
    }
};

// A tab over one buff list: resets the list's entry, plays it, then shows the tab.
template <class TView>
class SkillCheckListTabContent : public KorvoTabContent {
  public:
    engine::ObjectRef<TView> scrollView;

  protected:
    engine::Task<void> OpenContentAsync(engine::CancellationToken cancellationToken) override;
};

class SkillCheckTab1Content : public SkillCheckListTabContent<SkillCheckListPassiveScrollView> {
  public:
    // Another parameter type is ignored.
    void SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) override;
};

class SkillCheckTab2Content : public SkillCheckListTabContent<SkillCheckListAwakeScrollView> {
  public:
    void SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) override;
};
