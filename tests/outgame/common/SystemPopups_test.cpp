/*
 * Tests the popups that the program shows when something is wrong or large: the critical error,
 * the failed start and the bulk download. Each test opens a popup through the manager with a
 * parameter record, lets the animations settle, acts through a button or the back key, and then
 * checks texts, results and the number of open popups. Tests that loop over cases destroy every
 * popup and run two frames where one may remain, so that the cases do not affect each other. The
 * last test replaces the remote catalogue to show that these popups open without a content server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "assets/FetchablesKeys.h"
#include "core/DeveloperBuild.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/RecordingUrlOpener.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/AssetProvider.h"
#include "engine/assets/AssetSystem.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/platform/FileUtil.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

using namespace popuptest;
using Type = CriticalErrorPopup::PopupType;

namespace {

// Expected texts go through the localization lookup, so most checks compare against the table of
// the current language and not against literals.
std::string OutGameText(const std::string& key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

class SystemPopupsTest : public CommonPopupTest {
  protected:
    // The fixed "error text" is what the developer-build expectations look for below the
    // description.
    CriticalErrorPopup* OpenCritical(Type type) {
        return Open<CriticalErrorPopup>(Category::CriticalErrorPopup,
                                        std::make_shared<CriticalErrorPopupParam>(type, "error text"));
    }
};

TEST_F(SystemPopupsTest, TheCriticalErrorShowsTheTextsOfItsTypeInFront) {
    struct Case {
        Type type;
        std::string title;
        std::string description;
    };
    // The title is kept as a key and looked up later, while the description is already the
    // finished text, since some types join two entries with a line break. None and the undefined
    // value 12 must both show nothing instead of failing.
    const std::vector<Case> cases = {
        {Type::ApiError, "KEY_ERROR_TITLE",
         OutGameText("KEY_ERROR_LABEL") + "\n" + OutGameText("KEY_FORCE_TITLE_LABEL")},
        {Type::ChangedDateError, "KEY_ERROR_TITLE", OutGameText("KEY_CHANGED_DATE_ERROR_LABEL")},
        {Type::ApplicationVersion, "KEY_APPLICATION_VERSION_ERROR_TITLE",
         OutGameText("KEY_APPLICATION_VERSION_ERROR_MESSAGE")},
        {Type::MasterDataVersion, "KEY_ERROR_TITLE",
         OutGameText("KEY_LATEST_VERSION_LABEL") + "\n" + OutGameText("KEY_FORCE_TITLE_LABEL")},
        {Type::RemoteAssetsVersion, "KEY_ERROR_TITLE",
         OutGameText("KEY_LATEST_VERSION_LABEL") + "\n" + OutGameText("KEY_FORCE_TITLE_LABEL")},
        {Type::PlayerBAN, "KEY_PLAYER_BANNED_TITLE", OutGameText("KEY_PLAYER_BANNED")},
        {Type::FetchableDownload, "KEY_ERROR_TITLE",
         OutGameText("KEY_FETCHABLE_DOWNLOAD_ERROR_LABEL") + "\n" + OutGameText("KEY_FORCE_TITLE_LABEL")},
        {Type::Other, "KEY_ERROR_TITLE", OutGameText("KEY_OTHER_ERROR_KEY")},
        {Type::None, "", ""},
        {static_cast<Type>(12), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CriticalErrorPopup* popup = OpenCritical(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->transform()->parent(), FrontParent());
        // An empty title is compared as it stands and is not looked up as a key.
        EXPECT_EQ(TextAt(popup, "Frame/Title"), c.title.empty() ? "" : OutGameText(c.title));
        // Developer builds add the opener's error text below the type's description.
        const std::string shown = !kDeveloperBuild        ? c.description
                                  : c.description.empty() ? std::string("error text")
                                                          : c.description + "\n\nerror text";
        EXPECT_EQ(TextAt(popup, "Frame/Description"), shown);
        // Only the ban text is aligned to the upper left. Each other type, the undefined one
        // included, is centred.
        EXPECT_EQ(popup->descriptionText->alignment(), c.type == Type::PlayerBAN
                                                           ? engine::TextAnchor::UpperLeft
                                                           : engine::TextAnchor::MiddleCenter);
        // The popups are removed without a tap, and two frames pass before the next type opens.
        manager_->DestroyAllPopup();
        Run(2);
    }
}

TEST_F(SystemPopupsTest, TheCriticalErrorDecideDoesWhatItsTypeAsksKeepOnlyCloses) {
    RecordingUrlOpener opener;
    // The recording opener takes the place of the real one for this scope only. It is declared
    // first and so outlives the installation that refers to it.
    Installed<IUrlOpener>::Scope openerInstall{opener};
    testsupport::LogCapture log;
    struct Case {
        Type type;
        const char* button;
        std::vector<std::string> titleCalls;
        std::size_t storeOpens;
        bool closes;
    };
    // The button and the type together decide the outcome. Decide returns to the title for Other,
    // opens the store once for ApplicationVersion, only closes for ApiError and does nothing for
    // None, which therefore stays open. Keep closes even for Other, without the return to the
    // title.
    const Case cases[] = {
        {Type::Other, "Frame/DecideButton", {"title forced"}, 0, true},
        {Type::ApplicationVersion, "Frame/DecideButton", {}, 1, true},
        {Type::ApiError, "Frame/DecideButton", {}, 0, true},
        {Type::None, "Frame/DecideButton", {}, 0, false},
        {Type::Other, "Frame/KeepButton", {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.button);
        // Both recorders collect over the whole test, so they are emptied to count the calls of
        // this case alone.
        title_.calls.clear();
        opener.opened.clear();
        CriticalErrorPopup* popup = OpenCritical(c.type);
        ASSERT_NE(popup, nullptr);
        Settle();
        PastTapInterval();
        // A fatal failure inside the helper would return only from the helper. The macro ends the
        // test there, before the checks below blame the popup.
        ASSERT_NO_FATAL_FAILURE(TapButton(popup, c.button));
        Settle();
        EXPECT_EQ(title_.calls, c.titleCalls);
        EXPECT_EQ(opener.opened.size(), c.storeOpens);
        EXPECT_EQ(manager_->GetPopupCount(), c.closes ? 0 : 1);
        // Needed for the None case, whose popup is still open at this point.
        manager_->DestroyAllPopup();
        Run(2);
    }
}

// A server's error of 1 000 characters stays inside the frame: developer builds show its first
// bytes up to a character boundary and an ellipsis.
TEST_F(SystemPopupsTest, TheCriticalErrorClipsALongErrorText) {
    // The limit counts bytes, and a text of exactly 10 passes unchanged. At 11 bytes the first 10
    // are kept and the ellipsis is added on top of the limit.
    EXPECT_EQ(CriticalErrorPopup::ClipMessage("short", 10), "short");
    EXPECT_EQ(CriticalErrorPopup::ClipMessage("0123456789", 10), "0123456789");
    EXPECT_EQ(CriticalErrorPopup::ClipMessage("01234567890", 10), "0123456789\u2026");
    // "é" is two bytes: a cut inside it goes back to before it.
    EXPECT_EQ(CriticalErrorPopup::ClipMessage("012345678\u00e9", 10), "012345678\u2026");

    const std::string error(1000, 'x');
    CriticalErrorPopup* popup = Open<CriticalErrorPopup>(
        Category::CriticalErrorPopup, std::make_shared<CriticalErrorPopupParam>(Type::ApiError, error));
    ASSERT_NE(popup, nullptr);
    const std::string shown = TextAt(popup, "Frame/Description");
    if (kDeveloperBuild) {
        // The two checks together fix the length: a run of exactly the maximum before the ellipsis
        // is there, and a run one longer is not.
        EXPECT_NE(shown.find(std::string(CriticalErrorPopup::kMaxShownMessageBytes, 'x') + "\u2026"),
                  std::string::npos);
        EXPECT_EQ(shown.find(std::string(CriticalErrorPopup::kMaxShownMessageBytes + 1, 'x')),
                  std::string::npos);
    } else {
        // Other builds must not show the server's text at all. The check relies on the localized
        // texts of this type having no "x" of their own.
        EXPECT_EQ(shown.find('x'), std::string::npos);
    }
}

// After a failed scene change there is nothing to keep: only the return to the title is offered.
TEST_F(SystemPopupsTest, TheCriticalErrorWithoutKeepShowsOnlyDecide) {
    for (bool canKeep : {true, false}) {
        SCOPED_TRACE(canKeep);
        CriticalErrorPopup* popup =
            Open<CriticalErrorPopup>(Category::CriticalErrorPopup,
                                     std::make_shared<CriticalErrorPopupParam>(Type::Other, "", canKeep));
        ASSERT_NE(popup, nullptr);
        // Only the keep button follows canKeep. Decide is there in both cases, so the user has a
        // way out.
        EXPECT_EQ(popup->keepButton->gameObject()->activeSelf(), canKeep);
        EXPECT_TRUE(popup->decideButton->gameObject()->activeSelf());
        manager_->DestroyAllPopup();
        Run(2);
    }
}

TEST_F(SystemPopupsTest, ARecordOfAnotherClassLeavesTheSystemPopupsWithoutSetup) {
    for (Category category : {Category::CriticalErrorPopup, Category::ApplicationInitializeFailedPopup,
                              Category::BulkDownloadPopup}) {
        SCOPED_TRACE(std::string(EnumExtensions::GetName(category)));
        // The base record matches none of the three popups' own parameter classes. The popup
        // object still opens, but its setup does not run.
        PopupControllerBase* popup = Open(category, std::make_shared<OutGamePopupParamBase>());
        ASSERT_NE(popup, nullptr);
        Settle();
        // Settle has already given the animation time, so a false here means that it never started
        // and not that it is still running.
        EXPECT_FALSE(popup->IsInAnimationEnd()) << "no in-animation without the setup";
        ASSERT_NO_FATAL_FAILURE(PressBackKey());
        Settle();
        EXPECT_EQ(manager_->GetPopupCount(), 1) << "the back key has no action";
        manager_->DestroyAllPopup();
        Run(2);
    }
}

TEST_F(SystemPopupsTest, TheStartUpFailureShowsItsCodeAndDecideCloses) {
    auto* popup =
        Open<ApplicationInitializeFailedPopup>(Category::ApplicationInitializeFailedPopup,
                                               std::make_shared<ApplicationInitializeFailedPopupParam>(4));
    ASSERT_NE(popup, nullptr);
    engine::NamedArguments code;
    // The code is passed as a named argument, in the same way for the expected text as the popup
    // has to do it.
    code.Add("errorCode", "4");
    EXPECT_EQ(TextAt(popup, "Frame/Text"),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_INITIALIZATION_FAILED_LABEL", {code}));
    // The comparison above would also hold if the localized text had no place for the code, so the
    // digit is looked for on its own.
    EXPECT_NE(TextAt(popup, "Frame/Text").find('4'), std::string::npos);
    Settle();
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DecideButton"));
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

TEST_F(SystemPopupsTest, TheBulkDownloadShowsTheReadableSizeAndOnlyDecideAnswersOk) {
    struct Case {
        std::int64_t bytes;
        const char* size;
        const char* button;  // nullptr: the back key
        bool ok;
    };
    // A unit is left only above 1024 of it: 1024 stays "1024 B" and 1024 x 1024 x 1024 stays "1024
    // MB", while 1536 / 1024 gives "1.5 KB". The LL suffix is needed, as 5 << 30 does not fit a
    // 32-bit int.
    const Case cases[] = {
        {1024, "1024 B", "Frame/ConfirmPanel/DecideButton", true},
        {1536, "1.5 KB", "Frame/ConfirmPanel/CancelButton", false},
        {1073741824, "1024 MB", nullptr, false},
        {5LL << 30, "5 GB", "Frame/ConfirmPanel/DecideButton", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        auto* popup = Open<BulkDownloadPopup>(Category::BulkDownloadPopup,
                                              std::make_shared<BulkDownloadPopupParam>(c.bytes));
        ASSERT_NE(popup, nullptr);
        engine::NamedArguments size;
        size.Add("downloadSize", c.size);
        EXPECT_EQ(TextAt(popup, "Frame/ConfirmPanel/Description"),
                  GameTextStringExtensions::GetOutGameLocalizedString("KEY_BULK_DOWNLOAD_BODY", {size}));
        // The wait is taken while the popup is open, since the result has to be read after the
        // popup has gone.
        engine::Task<std::shared_ptr<IResultPopup>> wait = popup->WaitUntilClosePopup();
        Settle();
        PastTapInterval();
        if (c.button) {
            ASSERT_NO_FATAL_FAILURE(TapButton(popup, c.button));
        } else {
            ASSERT_NO_FATAL_FAILURE(PressBackKey());
        }
        const auto result = ResultOf<BulkDownloadPopup::Result>(wait);
        ASSERT_NE(result, nullptr);
        // Cancel and the back key answer alike, with a result object whose IsOk is false and not
        // with a missing result.
        EXPECT_EQ(result->IsOk, c.ok);
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
}

TEST_F(SystemPopupsTest, ABulkDownloadDestroyedWithoutClosingAnswersItsNegativeResult) {
    auto* popup =
        Open<BulkDownloadPopup>(Category::BulkDownloadPopup, std::make_shared<BulkDownloadPopupParam>(2048));
    ASSERT_NE(popup, nullptr);
    // Taken before the destruction, so the test holds a pending wait that the popup has to answer
    // on its way out.
    engine::Task<std::shared_ptr<IResultPopup>> wait = popup->WaitUntilClosePopup();
    Settle();
    manager_->DestroyAllPopup();
    Run(2);
    // GetResult is read only from a completed task, so a wait left hanging fails here first.
    ASSERT_TRUE(wait.IsCompleted());
    const auto result = std::dynamic_pointer_cast<BulkDownloadPopup::Result>(wait.GetResult());
    // Whoever waits gets a real result of the popup's class even without a close, so a caller can
    // read IsOk on this path too.
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsOk);
}

// The content server gone after the catalogue's update: the remote catalogue lists new files for
// the popups and none of them can be fetched.
class OfflineProvider final : public engine::AssetProvider {
  public:
    // The co_return makes this a coroutine although it is never reached. The error therefore ends
    // up in the returned task, as with a failed download, instead of being thrown at the caller.
    engine::Task<std::string> ReadAsync(std::shared_ptr<const engine::ResourceLocation> location) override {
        // Counted before the throw, so readCount() includes failed attempts.
        CountRead();
        throw engine::AssetLoadError("offline: " + location->file);
        co_return std::string();
    }
};

TEST_F(SystemPopupsTest, TheBulkDownloadAndTheCriticalErrorOpenWithTheContentServerGone) {
    // An unreadable catalogue file becomes an empty string here, and the entry checks in the loop
    // stop the test if the addresses are missing.
    const engine::AssetCatalogue builtIn = engine::AssetCatalogue::Parse(
        engine::FileUtil::ReadAllBytes(engine::AssetSystem::BuiltInCataloguePath()).value_or(""), "built-in");
    std::vector<engine::AssetEntry> updated;
    for (Category category :
         {Category::BulkDownloadPopup, Category::CriticalErrorPopup, Category::InformationPopup}) {
        const engine::AssetEntry* entry = builtIn.Find(FetchablesKeys::GetPopupAddress(category));
        ASSERT_NE(entry, nullptr);
        // The entry keeps its address and gets a new file and hash, so the remote catalogue offers
        // different content for the same popup.
        updated.push_back(*entry);
        updated.back().file = "updated/" + entry->file;
        updated.back().sha256 = std::string(64, 'a');
    }
    auto offline = std::make_shared<OfflineProvider>();
    // The list is moved into the catalogue and must not be used afterwards. The provider is
    // shared, so the test can still read its count.
    engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(std::move(updated)), offline);

    EXPECT_NE(
        Open<BulkDownloadPopup>(Category::BulkDownloadPopup, std::make_shared<BulkDownloadPopupParam>(4096)),
        nullptr);
    EXPECT_NE(OpenCritical(Type::Other), nullptr);
    // Opening alone would not prove this, as a popup could try the server first and then fall
    // back. The count shows that no read was attempted.
    EXPECT_EQ(offline->readCount(), 0) << "the system popups never ask the content server";
    // A popup that is not the system's needs the content server.
    testsupport::LogCapture log({"The popup InformationPopup was not opened"});
    // This popup goes to the updated entry: one failed read, a null result and an error in the
    // log. It also shows that the offline catalogue is really in use, which gives the zero above
    // its meaning.
    EXPECT_EQ(Open(Category::InformationPopup, std::make_shared<InformationPopupParam>("t", "d")), nullptr);
    EXPECT_EQ(offline->readCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The popup InformationPopup was not opened"));
}

}  // namespace
