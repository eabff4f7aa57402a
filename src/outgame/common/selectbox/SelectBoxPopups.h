#pragma once
// The select-box popups. SelectBoxPopup spreads the boxes held over the box's rewards, one
// SelectBoxCell per reward with plus and minus (the counts are SelectBoxSelection's); its decide
// opens SelectBoxConfirmPopup with the picked rewards, and closes itself with IsUsedSelectBox once
// the confirm popup used the box. SelectBoxConfirmPopup lists the rewards, each with amount ×
// count, and its decide sends the use (SelectBoxUse); a failure leaves it open. In view mode (a
// SelectBoxContentsPopupParam, category SelectBoxContentsPopup) it lists every reward of the box
// and speaks of the boxes held; that template has no decide button, so nothing can be sent.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/common/rewards/RewardListPopupBase.h"
#include "outgame/common/selectbox/SelectBoxData.h"

namespace engine {
class Text;
}
class KorvoButton;
class RewardItemIcon;

// The owner of the select rows.
class ISelectBoxCell {
  public:
    virtual ~ISelectBoxCell() = default;
    virtual int GetAvailableIncreaseAmount() const = 0;
    virtual void UpdateButton() = 0;
    // The count of `row` moved by offset within the limits; returns the new count.
    virtual int AmountChange(std::size_t row, int offset) = 0;
    virtual int SelectCount(std::size_t row) const = 0;
};

// The reward icon (its tap shows the reward's detail) and the reward's name: the rows of both
// select-box popups.
class SelectBoxRewardRow : public engine::Behaviour {
  public:
    engine::ObjectRef<RewardItemIcon> itemIcon;
    engine::ObjectRef<engine::Text> itemName;

  protected:
    void ShowReward(int itemId, int unitType, int rarity, int amount);
};

class SelectBoxCell : public SelectBoxRewardRow {
  public:
    engine::ObjectRef<engine::Text> amountText;
    engine::ObjectRef<KorvoButton> plusButton;
    engine::ObjectRef<KorvoButton> minusButton;

    // The row `row` of the owner's selection; the count label keeps the template's text.
    void Setup(const SelectBoxConfirmPopupItemData& reward, std::size_t row, ISelectBoxCell& owner);
    void OnPlus() { AmountChange(+1); }
    void OnMinus() { AmountChange(-1); }
    // Plus enabled while room is left, minus while the count is above 0.
    void UpdateButton();
    int SelectCount() const;

  protected:
    void Awake() override;

  private:
    void AmountChange(int offset);

    std::size_t row_ = 0;
    ISelectBoxCell* owner_ = nullptr;
};

class SelectBoxConfirmCell : public SelectBoxRewardRow {
  public:
    void Setup(int itemId, int unitType, int rarity, int amount) {
        ShowReward(itemId, unitType, rarity, amount);
    }
};

class SelectBoxPopup : public RewardListPopupBase, public ISelectBoxCell {
  public:
    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<KorvoButton> decideButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    int GetAvailableIncreaseAmount() const override;
    void UpdateButton() override;
    int AmountChange(std::size_t row, int offset) override;
    int SelectCount(std::size_t row) const override;
    // Opens the confirm popup with the picked rewards; when it used the box, closes with
    // IsUsedSelectBox true, else stays open with the counts unchanged.
    engine::Task<void> OnClickDecideButton();

    const std::vector<SelectBoxCell*>& Cells() const { return selectBoxCells_; }

  private:
    std::shared_ptr<SelectBoxPopupParam> param_;
    std::shared_ptr<SelectBoxPopupResult> result_;
    std::optional<SelectBoxSelection> selection_;
    std::vector<SelectBoxCell*> selectBoxCells_;
};

class SelectBoxConfirmPopup : public RewardListPopupBase {
  public:
    engine::ObjectRef<engine::Text> descriptionText;
    // Each may be absent (the contents template has no decide button).
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<KorvoButton> cancelButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    // Sends the use; on success IsUsedSelectBox and the popup closes, else it stays open.
    engine::Task<void> Submit();

  private:
    std::shared_ptr<SelectBoxConfirmPopupParam> param_;
    std::shared_ptr<SelectBoxConfirmPopupResult> result_;
};
