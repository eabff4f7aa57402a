// The popup table composed of every library's popups, as the application composes it.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "LogCapture.h"
#include "RecordingDialogs.h"
#include "TemplateRoot.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/singletons/Installed.h"
#include "engine/platform/FileUtil.h"
#include "engine/timeline/TimelineComponents.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/party/PartyScreens.h"
#include "outgame/ui/popups/PopupTable.h"
#include "startup/popups/StartupPopupComponents.h"

using namespace popuptest;

namespace {

class PopupTableTest : public CommonPopupTest {
  protected:
    void SetUp() override {
        engine::RegisterTimelineComponents(registry_);
        RegisterStartupPopups(popupTable_);
        RegisterHomePopups(popupTable_);
        RegisterCharacterPopups(popupTable_);
        RegisterPartyPopups(popupTable_);
        RegisterPartyComponents(registry_);
        // The home's popups are made of its menu buttons, as in the application.
        RegisterHomeComponents(registry_);
        CommonPopupTest::SetUp();
        // A logged-in player's record carries its purchases (the deck selection asks for the pass).
        auto player = std::make_shared<KorvoFunctionApp::PlayerData>();
        player->purchaseData = std::make_shared<KorvoFunctionApp::PurchaseData>();
        PlayerDataManager::Instance()->SetupPlayerData(player);
    }

    // The start-up popups' questions and messages are written down rather than opened.
    startuptest::RecordingDialogs dialogs_;
    Installed<IStartupDialogs>::Scope dialogsInstall_{dialogs_};

    static std::string TemplateFile(Category category) {
        return engine::AssetSystem::BuiltInContentRoot() + "/" + FetchablesKeys::GetPopupAddress(category);
    }
    // The types of the components on the root of the category's template file.
    static std::set<std::string> RootComponentTypes(Category category) {
        return testsupport::RootComponentTypes(TemplateFile(category));
    }
};

// Every registered popup opens from its template with its sample record and closes, by the back
// key unless it is one of the start-up's questions that must be answered, with nothing logged.
TEST_F(PopupTableTest, EveryRegisteredPopupOpensAndClosesCleanly) {
    testsupport::LogCapture log;
    std::set<Category> seen;
    std::set<std::string> keptByTheBackKey;
    for (const PopupTableEntry& entry : popupTable_.Entries()) {
        const std::string name(EnumExtensions::GetName(entry.category));
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(entry.category).second) << "registered twice";
        EXPECT_EQ(popupTable_.Find(name), &entry);
        PopupControllerBase* popup = Open(entry.category, entry.sampleParam());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject()->name(), name) << "the template is named after its category";
        EXPECT_TRUE(RootComponentTypes(entry.category).contains(entry.controllerType))
            << entry.controllerType << " is not on the template's root";
        Settle();
        EXPECT_TRUE(popup->IsInAnimationEnd());
        ASSERT_NO_FATAL_FAILURE(PressBackKey());
        Settle();
        if (PopupControllerBase* kept = manager_->GetOpenningPopup<PopupControllerBase>(entry.category)) {
            keptByTheBackKey.insert(name);
            kept->Close();
            Settle();
        }
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
    // Their back key is off: the movie's, and the paged popups' until every page was seen.
    EXPECT_EQ(keptByTheBackKey, (std::set<std::string>{"ClassAndElementDescriptionPopup",
                                                       "ComebackTutorialPopup", "OpeningMoviePopup"}));
    EXPECT_EQ(popupTable_.Find("NoSuchPopup"), nullptr);
    EXPECT_EQ(popupTable_.Find(Category::None), nullptr);
    for (const testsupport::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.type, engine::LogType::Warning) << entry.message;
}

// A category whose template the client ships is in the table, the start-up's popups among them.
TEST_F(PopupTableTest, EveryCategoryWithATemplateIsInTheTable) {
    int templates = 0;
    for (const EnumMember<Category>& member : EnumMembers<Category>::List()) {
        if (!engine::FileUtil::Exists(TemplateFile(member.value))) continue;
        ++templates;
        EXPECT_NE(popupTable_.Find(member.value), nullptr) << member.name << " has a template but no entry";
    }
    EXPECT_EQ(templates, static_cast<int>(popupTable_.Entries().size()));
    EXPECT_NE(popupTable_.Find("TermsOfServicePopup"), nullptr);
}

// A category registered twice is refused by name.
TEST_F(PopupTableTest, ACategoryRegisteredTwiceIsRefusedByName) {
    try {
        popupTable_.Add(Category::TermsOfServicePopup, "TermsOfServicePopup", nullptr);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the popup TermsOfServicePopup is registered twice");
    }
}

}  // namespace
