// The notice for received select boxes, on the sample master database's item rows (800001 is a
// select box, 161000 an ordinary item) and the real popup framework.
#include <gtest/gtest.h>

#include <vector>

#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/SelectBoxUtil.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

using popuptest::Category;

constexpr int kSelectBox = 800001;
constexpr int kPlainItem = 161000;
constexpr int kNoRow = 999999;

class SelectBoxNoticeTest : public popuptest::CommonPopupTest {
  protected:
    void SetUp() override {
        CommonPopupTest::SetUp();
        if (HasFatalFailure()) return;
        engine::LocalizationSettings::SetSelectedLanguage("en");
        master_ = engine::GameObject::Create("Master")->AddComponent<MasterDataManager>();
        master_->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    }
    // The language is process-wide: the next test of the program starts in the default one.
    void TearDown() override {
        engine::LocalizationSettings::SetSelectedLanguage(
            std::string(engine::LocalizationSettings::kDefaultLanguage));
        CommonPopupTest::TearDown();
    }
    MasterDataManager* master_ = nullptr;
};

TEST_F(SelectBoxNoticeTest, ListsWithoutASelectBoxCompleteAtOnceWithoutAPopup) {
    for (const std::vector<int>& ids : {std::vector<int>{}, {kPlainItem}, {kNoRow, kPlainItem}, {-1, 0}}) {
        EXPECT_FALSE(SelectBoxUtil::ContainsSelectBox(ids));
        engine::Task<void> notice = SelectBoxUtil::DisplayMessagePopupIfSelectBoxInItems(ids);
        EXPECT_TRUE(notice.IsCompleted());
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
}

// Two boxes among other items: one notice, with the select-box texts, awaited until it closes.
TEST_F(SelectBoxNoticeTest, SelectBoxesShowOneNoticeThatIsAwaitedUntilItCloses) {
    const std::vector<int> ids{kPlainItem, kSelectBox, kNoRow, kSelectBox};
    EXPECT_TRUE(SelectBoxUtil::ContainsSelectBox(ids));
    engine::Task<void> notice = SelectBoxUtil::DisplayMessagePopupIfSelectBoxInItems(ids);
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 1);
    auto* popup = manager_->GetOpenningPopup<MessagePopup>(Category::MessagePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), "You got a select box");
    EXPECT_NE(popup->bodyText->text().find("select box"), std::string::npos);
    Run(120);
    EXPECT_FALSE(notice.IsCompleted()) << "the notice waits for the user";
    popup->Close();
    Settle();
    EXPECT_TRUE(notice.IsCompleted());
    EXPECT_FALSE(notice.IsCanceled());
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

// Without master data nothing counts as a select box.
TEST_F(SelectBoxNoticeTest, WithoutMasterDataNoIdIsASelectBox) {
    engine::Object::Destroy(master_->gameObject());
    Frame();
    EXPECT_FALSE(SelectBoxUtil::ContainsSelectBox({kSelectBox}));
}

}  // namespace
