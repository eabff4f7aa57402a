#pragma once
// The difficulty popup of a quest with difficulty levels (QuestDifficultyPopup): the quest frame
// (the first level's name and difficulty badge) and one Difficultycell per level record, made from
// the cell template under difficultCellTop at every opening. A level's tap opens the deck selection
// of that level with the record's deck-decision callback; the deck selection's close closes this
// popup too.
//
// A level's cell: its difficulty badge, the battle power it needs (the larger of recommend_force
// and require_force, empty below 1, red while the player's is below it: the strongest main
// character's on a co-op cell, else the strongest deck's), NEW (never played, open) or CLEAR from
// the player's event record of the level, its button enabled only for an open stage; the background
// in the level's colour; the first-clear chest, shown when the level has first-clear rewards, opened
// once they were received, its tap listing them. A level without a difficulty row keeps the
// template's look and takes no tap; one without a record takes none either and shows no chest.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "outgame/home/QuestStageSelect.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class KorvoButton;
class QuestDifficultyTitleFrame;

// The quest header of the popup: the quest's name, map picture and difficulty badge.
class QuestFrame : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Image> backgroundImage;
    engine::ObjectRef<QuestDifficultyTitleFrame> difficultyTitleFrame;

    void Setup(const KorvoMasterData::MasterQuest& masterQuest);
};

class Difficultycell : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> bpLabelText;
    engine::ObjectRef<engine::Text> bpValueText;
    engine::ObjectRef<KorvoButton> cellButton;
    engine::ObjectRef<KorvoButton> treasureChestButton;
    engine::ObjectRef<engine::Image> treasureChestImage;
    std::shared_ptr<const engine::Sprite> openedTreasureChest;
    engine::ObjectRef<engine::GameObject> newObject;
    engine::ObjectRef<engine::GameObject> clearObject;
    engine::ObjectRef<engine::Image> backgroundImage;
    // The background of each level, level 1 first.
    std::vector<engine::Color> difficultyColors;
    engine::ObjectRef<QuestDifficultyTitleFrame> difficultyTitleFrame;
    // The level's first-clear rewards.
    std::vector<KorvoMasterData::MasterQuestReward> rewards;

    void Setup(const KorvoMasterData::MasterQuest& master, bool isMulti, std::function<void()> buttonAction);
    // NEW or CLEAR and the buttons by the record; without one, no tap and no chest.
    void SetCellStatus(const KorvoFunctionApp::StageData* data);
    // The first-clear rewards' list popup.
    void OpenRewardDetailsPopup();
};

class QuestDifficultyPopup : public PopupControllerBase {
  public:
    class QuestDifficultyParam : public OutGamePopupParamBase {
      public:
        QuestDifficultyParam() = default;
        explicit QuestDifficultyParam(std::vector<QuestStageSelectCellData> cells)
            : selectCellData(std::move(cells)) {}
        // The levels in display order.
        std::vector<QuestStageSelectCellData> selectCellData;
    };

    engine::ObjectRef<QuestFrame> questFrame;
    engine::ObjectRef<Difficultycell> difficultCell;
    engine::ObjectRef<engine::GameObject> difficultCellTop;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    // A level picked: the deck selection of that level.
    void OnClick(const QuestStageSelectCellData& record);
    const std::vector<engine::ObjectRef<Difficultycell>>& Cells() const { return cells_; }

  private:
    std::shared_ptr<QuestDifficultyParam> param_;
    std::vector<engine::ObjectRef<Difficultycell>> cells_;
};
