/*
 * Walks the popup table one entry at a time, each popup gone before the next opens. On the way it
 * checks that no category is registered twice and that a lookup by name gives back the table's own
 * entry. Unknown names and Category::None must find nothing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LogCapture.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/PopupTable.h"

using namespace popuptest;

namespace {

class PopupTableTest : public CommonPopupTest {};

// Every registered popup opens from its template with its sample record and closes by the back
// key, with nothing logged.
TEST_F(PopupTableTest, EveryRegisteredPopupOpensAndClosesCleanly) {
    testsupport::LogCapture log;
    std::set<Category> seen;
    for (const PopupTableEntry& entry : PopupTable::Entries()) {
        const std::string name(EnumExtensions::GetName(entry.category));
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(entry.category).second) << "registered twice";
        EXPECT_EQ(PopupTable::Find(name), &entry);
        PopupControllerBase* popup = Open(entry.category, entry.sampleParam());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject()->name(), name) << "the template is named after its category";
        Settle();
        EXPECT_TRUE(popup->IsInAnimationEnd());
        PressBackKey();
        Settle();
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
    EXPECT_EQ(PopupTable::Find("NoSuchPopup"), nullptr);
    EXPECT_EQ(PopupTable::Find(Category::None), nullptr);
    // Checked once after the walk, outside the SCOPED_TRACE, so the logged message is what points
    // to the popup at fault.
    for (const testsupport::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.type, engine::LogType::Warning) << entry.message;
}

}  // namespace
