/*
 * Collects the master rows of one character and spreads them over the popup. Setup writes the tap
 * skill and the NFT section at once, but only stores the tab contents in tabParam. The callback
 * for the end of the entry animation later initializes the tab controller and passes it those
 * contents.
 */
#include "outgame/characters/SkillCheckPopup.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "stats/BuffSkillUtility.h"
#include "stats/NftUtility.h"

namespace {

// Gives a null table the same form as an empty one, so callers can loop without a check. The
// fallback is static because a reference to it is returned.
template <class Row>
const KorvoMasterData::MasterList<Row>& RowsOrNone(const KorvoMasterData::MasterList<Row>* rows) {
    static const KorvoMasterData::MasterList<Row> kNone;
    return rows != nullptr ? *rows : kNone;
}

void SetLabel(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

// A wrong parameter or a missing master row returns before the callback is set, so the tabs are
// not initialized from here.
void SkillCheckPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto skillParam = std::dynamic_pointer_cast<SkillCheckPopupParam>(param);
    if (!skillParam || skillParam->CharaMasterData == nullptr) return;
    // Captures this and reads tabParam only when it runs, which is why it can be set before
    // tabParam is filled further down. Initialize must come before SetContentParam.
    OnInAnimationEnd = [this] {
        if (SkillCheckTabController* tabs = tabController.Get()) {
            tabs->Initialize();
            tabs->SetContentParam(tabParam);
        }
    };
    const KorvoMasterData::MasterCharacter& master = *skillParam->CharaMasterData;
    const MasterDataManager& data = *MasterDataManager::Instance();

    const auto& taps = RowsOrNone(data.GetTapSkills());
    const auto tap = std::find_if(taps.begin(), taps.end(),
                                  [&master](const auto& row) { return row.id == master.tap_skill_id; });
    if (tap != taps.end()) {
        SetLabel(tapSkillTitleText, tap->name);
        SetLabel(tapSkillDescriptionText, tap->description);
    } else {
        // The tap skill row stays empty.
        engine::Debug::LogWarning("[SkillCheckPopup] Character " + std::to_string(master.id) +
                                  ": no tap skill " + std::to_string(master.tap_skill_id));
    }
    SetNftSection(*skillParam);

    // The highest id in the level table limits the buff rows listed: if it is 80, a buff for level
    // 90 is left out. Without level rows it stays 0 and no buff of level 1 or above is listed.
    int maxLevel = 0;
    for (const KorvoMasterData::MasterCharacterLevel& level : RowsOrNone(data.GetCharacterLevel()))
        maxLevel = std::max(maxLevel, level.id);
    std::vector<const KorvoMasterData::MasterCharacterLevelBuffSkill*> levelRows;
    for (const KorvoMasterData::MasterCharacterLevelBuffSkill& row :
         RowsOrNone(data.GetCharacterLevelBuffSkill()))
        if (row.character_id == master.id && row.level <= maxLevel) levelRows.push_back(&row);
    std::vector<const KorvoMasterData::MasterCharacterEvolutionBuffSkill*> awakeRows;
    for (const KorvoMasterData::MasterCharacterEvolutionBuffSkill& row :
         RowsOrNone(data.GetCharacterEvolutionBuffSkill()))
        if (row.character_id == master.id) awakeRows.push_back(&row);

    tabParam.param1 = std::make_shared<SkillCheckTabSkillContentParam>(1, master.id, false);
    tabParam.param2 = std::make_shared<SkillCheckTabSkillContentParam>(2, master.id, true);
    // The row lists are moved into the parameters, but they hold pointers into the master tables,
    // which must outlive the tabs' use of them.
    tabParam.param3 =
        std::make_shared<SkillCheckTab1ContentParam>(3, std::move(levelRows), skillParam->CharacterData);
    tabParam.param4 =
        std::make_shared<SkillCheckTab2ContentParam>(4, std::move(awakeRows), skillParam->CharacterData);
}

// Hides everything first and then shows what applies, so the early return for a character that is
// not owned leaves the section hidden.
void SkillCheckPopup::SetNftSection(const SkillCheckPopupParam& param) {
    for (const engine::ObjectRef<engine::Text>& label : nftSkillDescriptionTexts)
        if (engine::Text* line = label.Get()) line->gameObject()->SetActive(false);
    if (engine::GameObject* root = nftSkillRoot.Get()) root->SetActive(false);
    if (!param.CharacterData) return;
    const NftRank rank = NftUtility::GetNftRank(*param.CharacterData);
    // A rank of 0 keeps the root hidden, although the rank label is still written.
    if (engine::GameObject* root = nftSkillRoot.Get()) root->SetActive(static_cast<int>(rank) > 0);
    SetLabel(currentNftRankText,
             OutGameText::KEY_CURRENT_NFT_RANK.GetLocalizedString(NftUtility::GetLocalizedString(rank)));
    const std::vector<std::string> lines =
        BuffSkillUtility::GetNftCharacterBuffSkillDescriptions(*param.CharaMasterData, rank);
    // Stops at the shorter of the two lists: with five lines and three labels the last two lines
    // are dropped, and with two lines the third label stays hidden.
    for (std::size_t i = 0; i < lines.size() && i < nftSkillDescriptionTexts.size(); ++i) {
        if (engine::Text* line = nftSkillDescriptionTexts[i].Get()) {
            line->SetText(lines[i]);
            line->gameObject()->SetActive(true);
        }
    }
}
