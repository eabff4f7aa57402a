// The screen table composed of every library's screens, as the application composes it: each
// entry opens from its template on the Outgame scene and closes again with nothing logged; every
// category with a template has an entry whose controller is on the template's root.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "TemplateRoot.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/platform/FileUtil.h"
#include "engine/ui/Text.h"
#include "outgame/characterscreens/CharacterScreens.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/party/PartyScreens.h"

namespace {

using namespace outgamecoretest;

class ScreenTableTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterScreenComponents(registry_);
        RegisterCharacterScreens(table_);
        RegisterPartyComponents(registry_);
        RegisterPartyScreens(table_);
        // The home's entry sequence shows nothing: no news, the service notice dismissed for good.
        PlayerDataManager::Instance()->IsShowedInfomation = true;
        LocalSaveManagerExtension::Set(KorvoLocalSaveKey::ClosureServiceNotice, true);
    }
    static std::string TemplateFile(MenuCategory category) {
        return engine::AssetSystem::BuiltInContentRoot() + "/" + FetchablesKeys::GetMenuAddress(category);
    }
    // The types of the components on the root of the category's template file.
    static std::set<std::string> RootComponentTypes(MenuCategory category) {
        return testsupport::RootComponentTypes(TemplateFile(category));
    }
};

// Every entry opens in turn (each switch closing the one before), the last closes by opening it
// again (a pooled screen is parked and lent again), with nothing but the switches' own lines
// logged.
TEST_F(ScreenTableTest, EveryRegisteredScreenOpensAndClosesCleanly) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_FALSE(table_.Entries().empty());
    std::set<MenuCategory> seen;
    for (const OutGameScreenEntry& entry : table_.Entries()) {
        const std::string name = NameOf(entry.category);
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(entry.category).second) << "registered twice";
        EXPECT_EQ(table_.Find(name), &entry);
        ASSERT_NO_FATAL_FAILURE(Switch(entry.category, nullptr, false, false));
        ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
        OutGameControllerBase* screen = manager_->activeMenuController();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(manager_->activeMenuCategory(), entry.category);
        EXPECT_EQ(screen->gameObject()->name(), name) << "the template is named after its category";
        if (!entry.IsPooled()) {
            EXPECT_TRUE(RootComponentTypes(entry.category).contains(entry.controllerType))
                << entry.controllerType << " is not on the template's root";
        }
        const engine::ObjectRef<engine::GameObject> shown(screen->gameObject());
        ASSERT_NO_FATAL_FAILURE(Switch(entry.category, nullptr, false, false));
        if (entry.IsPooled())
            EXPECT_EQ(manager_->activeMenuController()->gameObject(), shown.Get())
                << "parked in its pool and lent again";
        else
            EXPECT_EQ(shown.Get(), nullptr) << "closed and destroyed";
    }
    for (const testsupport::LogEntry& line : log.Entries())
        EXPECT_NE(line.type, engine::LogType::Warning) << line.message;
    EXPECT_EQ(table_.Find("NoSuchScreen"), nullptr);
    EXPECT_EQ(table_.Find(MenuCategory::None), nullptr);
}

// A category whose template the client ships is in the table, and the template carries its
// controller: a template without one is named here.
TEST_F(ScreenTableTest, EveryCategoryWithATemplateIsInTheTableWithItsController) {
    int templates = 0;
    for (const EnumMember<MenuCategory>& member : EnumMembers<MenuCategory>::List()) {
        if (!engine::FileUtil::Exists(TemplateFile(member.value))) continue;
        ++templates;
        const OutGameScreenEntry* entry = table_.Find(member.value);
        ASSERT_NE(entry, nullptr) << member.name << " has a template but no entry";
        EXPECT_TRUE(RootComponentTypes(member.value).contains(entry->controllerType))
            << "the template " << TemplateFile(member.value) << " has no " << entry->controllerType;
    }
    EXPECT_GE(templates, 1);
    EXPECT_NE(table_.Find("Home"), nullptr);
}

// A category registered twice is refused by name.
TEST_F(ScreenTableTest, ACategoryRegisteredTwiceIsRefusedByName) {
    try {
        RegisterHomeScreens(table_);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the screen Home is registered twice");
    }
}

// The home skeleton shows the player's id and refreshes the header before the overlay's close.
TEST_F(ScreenTableTest, TheHomeSkeletonShowsTheUserIdAndTheHeader) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    auto* home = dynamic_cast<HomeController*>(manager_->activeMenuController());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->userIdText->text(), "ID : u-1");
    EXPECT_EQ(Header()->apValueText->text(), "60/60");
    EXPECT_EQ(Header()->coinValueText->text(), "1000");
    EXPECT_EQ(music_->PlayingOutGameBGM(), BgmKind::HomeMyRoom);
}

}  // namespace
