// The home's entry sequence on the Home template: with nothing pending every step shows nothing and
// the sequence ends; the limited login bonuses of the day open one after the other in their
// display order (the fourteen-day one in its own popup), each held open until its reward
// presentation is over; the welcome-back pages (their titles, the close once all are seen); the
// markers keep a step from showing twice; the texts of NFT changes and
// of the bonus popup's days left and reward rows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeLibraryFixture.h"
#include "LogCapture.h"
#include "ManualGameClock.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManager.h"
#include "engine/localization/LocalizeArgument.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/MissionTables.h"
#include "outgame/home/ComebackTutorialPopup.h"
#include "outgame/home/FeatureUnlockEffect.h"
#include "outgame/home/FourTeenDaysLoginBonusPopup.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeEntryTexts.h"
#include "outgame/home/LimitedLoginBonusPopupBase.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::LoginDayInfo;
using KorvoFunctionApp::LoginRewardInfo;
using KorvoFunctionApp::RewardItem;
using masterdatatest::kSampleNow;
using masterdatatest::ManualGameClock;
using PopupCategory = PopupDefinition::PopupCategory;

// The line that marks the end of a sequence. The tests wait for it, and its absence shows that the
// sequence is still waiting or was ended early.
constexpr const char* kDone = "[HomeEntry] Done";

// The tests prepare the player's cache and the local save, then run the sequence, either by
// entering the out-game or by calling StartAfterLoadingProcess on a home already entered. They
// follow it through its log lines and the open popups. Markers stored by one run stay for the next
// within a test, so the order of the runs matters.
class HomeEntrySequenceTest : public HomeLibraryTest {
  protected:
    void SetUp() override {
        HomeLibraryTest::SetUp();
        if (HasFatalFailure()) return;
        // The steps that show once a day compare dates, so the clock is fixed by hand and moved by
        // the tests that need another day.
        clock_.emplace(kSampleNow);
    }
    void TearDown() override {
        clock_.reset();
        HomeLibraryTest::TearDown();
    }
    HomeController* Home() const { return dynamic_cast<HomeController*>(manager_->activeMenuController()); }
    // Enters the out-game on the home and waits until the sequence its set-up started has ended.
    void EnterHome(const testsupport::LogCapture& log) {
        // The caller must create the log before this call, since the sequence starts during the
        // entry and its last line could otherwise be missed.
        ASSERT_NO_FATAL_FAILURE(EnterOutGame());
        ASSERT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
    }
    // Looks only at plain log entries and matches a part of the line; a warning with the same text
    // doesn't count.
    static bool Logged(const testsupport::LogCapture& log, const std::string& line) {
        return log.Contains(engine::LogType::Log, line);
    }
    // The open popup of the category, or nullptr.
    static PopupControllerBase* Open(PopupCategory category) {
        // A popup can still be in the manager's list while it closes or after its controller has
        // gone, so both are passed over. Otherwise a wait for the next popup could find the last
        // one.
        for (const PopupManager::PopupInfo& info : PopupManager::Instance()->popups())
            if (info.Category == category && info.Controller.Get() && !info.Controller->IsClose())
                return info.Controller.Get();
        return nullptr;
    }
    // Login days and today's rewards of the sample bonuses 2 (fourteen days), 3 and 4.
    static void SetLoginBonuses(bool rewardForThree) {
        auto& cache = *PlayerDataManager::Instance();
        cache.PlayerData->loginData = std::make_shared<KorvoFunctionApp::LoginData>();
        cache.PlayerData->loginData->lastLoginTime = kSampleNow;
        // Listed out of their display order (2, 3, 4).
        cache.PlayerData->loginData->loginDayInfos =
            std::vector<LoginDayInfo>{{4, 1, 401}, {3, 1, 301}, {2, 1, 201}};
        // The numbers come back in the log: bonus 2 gives "unit 1 id 150001 x50" and bonus 4 gives
        // "unit 2 id 600001 x1". Bonus 3 keeps its login day in either case and gets a reward only
        // on request, so a test can have a bonus that is running but has nothing to give today.
        std::vector<LoginRewardInfo> rewards{{4, 1, std::vector<RewardItem>{{1, 600001, 1, 2, 0}}},
                                             {2, 1, std::vector<RewardItem>{{1, 150001, 50, 1, 0}}}};
        if (rewardForThree) rewards.push_back({3, 1, std::vector<RewardItem>{{1, 150001, 300, 1, 0}}});
        cache.DailyLoginRewards = rewards;
    }

    // The welcome-back popup shows the page alone, its next and previous buttons as it has pages
    // on either side, and the page's title.
    static void ExpectWelcomePage(const ComebackTutorialPopup& popup, int page, const char* titleKey) {
        // Must be an ASSERT, as the lines below index both pages. With two pages, page 0 has only
        // the next button and page 1 only the previous one.
        ASSERT_EQ(popup.contents.size(), 2u);
        EXPECT_EQ(popup.CurrentIndex(), page);
        EXPECT_EQ(popup.contents[0]->activeSelf(), page == 0);
        EXPECT_EQ(popup.contents[1]->activeSelf(), page == 1);
        EXPECT_EQ(popup.prevButton->gameObject()->activeSelf(), page > 0);
        EXPECT_EQ(popup.nextButton->gameObject()->activeSelf(), page < 1);
        EXPECT_EQ(popup.titleText->text(), GameTextStringExtensions::GetOutGameLocalizedString(titleKey));
    }

    std::optional<ManualGameClock> clock_;
};

}  // namespace

TEST_F(HomeEntrySequenceTest, WithNothingPendingNoStepShowsAnythingAndTheBlockerGoesOff) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    {
        testsupport::LogCapture entry;
        // The entry runs a sequence of its own, and the first one of the day asks for the service
        // notice. It is finished here so that the run checked below really has nothing pending.
        ASSERT_NO_FATAL_FAILURE(EnterHome(entry));
        EXPECT_FALSE(Home()->blockRayCast->activeSelf());
    }
    testsupport::LogCapture log;
    Home()->StartAfterLoadingProcess(nullptr);
    ASSERT_TRUE(Home()->blockRayCast.Get());
    // Checked before any frame is run, so the blocker must go on within the call itself; going on
    // a frame later would leave a moment open to touches.
    EXPECT_TRUE(Home()->blockRayCast->activeSelf()) << "touches wait for the login presentations";
    ASSERT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
    EXPECT_FALSE(Home()->blockRayCast->activeSelf());
    EXPECT_TRUE(Home()->isCheckedOpenChanceLottery);
    EXPECT_TRUE(PopupManager::Instance()->popups().empty());
    EXPECT_FALSE(Home()->featureUnlockEffect->gameObject()->activeSelf());
    EXPECT_FALSE(Logged(log, "[HomeEntry] Login bonus"));
    EXPECT_FALSE(Logged(log, "[HomeEntry] Welcome back"));
}

// The home's set-up starts the sequence; touches stay blocked until the login presentations are over.
TEST_F(HomeEntrySequenceTest, TheDaysLimitedBonusesOpenInDisplayOrderEachHeldUntilItsPresentationEnds) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    // Welcomed back before (bonus 3 is a comeback bonus): the bonuses come first.
    LocalSaveManager::Instance()->SetBool(KorvoLocalSaveKey::IsComebackWelcomeShown, true, true);
    SetLoginBonuses(false);
    testsupport::LogCapture log;
    // EnterHome would wait for the end of the sequence, which can't come before the bonus popups
    // are closed by the test.
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());

    ASSERT_TRUE(FramesUntil([] { return Open(PopupCategory::FourTeenDaysLoginBonusPopup) != nullptr; }));
    EXPECT_TRUE(Home()->blockRayCast->activeSelf());
    EXPECT_TRUE(Logged(log, "[HomeEntry] Login bonus 2 day 1: unit 1 id 150001 x50"));
    // Bonus 4 was listed first in the cache, so a sequence that followed the list would already
    // have logged it here.
    EXPECT_FALSE(Logged(log, "[HomeEntry] Login bonus 4"));
    auto* fourteen =
        dynamic_cast<FourTeenDaysLoginBonusPopup*>(Open(PopupCategory::FourTeenDaysLoginBonusPopup));
    ASSERT_NE(fourteen, nullptr);
    EXPECT_EQ(fourteen->titleText->text(), "Fourteen-Day\nCelebration");
    EXPECT_TRUE(fourteen->isBlockClosing);
    // While isBlockClosing is set, a close has no effect. The same call is repeated after the
    // presentation and then lets the sequence go on to the next bonus.
    fourteen->Close();
    Frame();
    EXPECT_FALSE(fourteen->IsClose()) << "no close before the presentation ends";
    ASSERT_TRUE(FramesUntil([&] { return !fourteen->isBlockClosing; }));
    EXPECT_TRUE(FramesUntil([&] { return fourteen->closeButton->gameObject()->activeSelf(); }, 2))
        << "the close button comes back once the presentation is over";
    fourteen->Close();

    ASSERT_TRUE(FramesUntil([] { return Open(PopupCategory::LimitedLoginBonusPopup) != nullptr; }));
    EXPECT_TRUE(Logged(log, "[HomeEntry] Login bonus 4 day 1: unit 2 id 600001 x1"));
    EXPECT_FALSE(Logged(log, "[HomeEntry] Login bonus 3")) << "no reward of bonus 3 today: no popup";
    auto* plain = dynamic_cast<LimitedLoginBonusPopup*>(Open(PopupCategory::LimitedLoginBonusPopup));
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !plain->isBlockClosing; }));
    plain->Close();
    ASSERT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
    // The optional itself is emptied, not just its list, so another run on the same day finds no
    // rewards to present.
    EXPECT_FALSE(PlayerDataManager::Instance()->DailyLoginRewards.has_value()) << "the rewards are consumed";
    EXPECT_FALSE(Home()->blockRayCast->activeSelf());
}

TEST_F(HomeEntrySequenceTest, TheWelcomeBackAndTheServiceNoticeAreRecordedSoTheyShowOnce) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    // The home is entered before any login data is set, so the welcome can't show yet. The
    // temporary capture lives until the call returns, which is as long as it is needed.
    ASSERT_NO_FATAL_FAILURE(EnterHome(testsupport::LogCapture()));
    SetLoginBonuses(true);
    // The rewards are dropped but the login days stay. Bonus 3 among them is enough for the
    // welcome, and no bonus popup comes in between.
    PlayerDataManager::Instance()->DailyLoginRewards.reset();
    LocalSaveManager* save = LocalSaveManager::Instance();
    ASSERT_NE(save, nullptr);
    {
        testsupport::LogCapture log;
        Home()->StartAfterLoadingProcess(nullptr);
        auto* welcome = WaitOpen<ComebackTutorialPopup>(PopupCategory::ComebackTutorialPopup);
        ASSERT_NE(welcome, nullptr) << "bonus 3 is a comeback bonus";
        EXPECT_TRUE(Logged(log, "[HomeEntry] Welcome back"));
        // The marker is already there while the popup is open, so leaving the application at this
        // point doesn't bring the welcome back next time.
        EXPECT_TRUE(save->GetBool(KorvoLocalSaveKey::IsComebackWelcomeShown, false))
            << "stored before it opens";
        ASSERT_NO_FATAL_FAILURE(ExpectWelcomePage(*welcome, 0, "KEY_POPUP_TITLE_WELCOMEBACK"));
        EXPECT_FALSE(welcome->closeButton->gameObject()->activeSelf())
            << "closed only once every page was seen";
        EXPECT_FALSE(welcome->IsEnableAndroidBackKey()) << "the back key manager passes it by";
        ASSERT_NO_FATAL_FAILURE(TapObject(welcome->nextButton->gameObject()));
        ASSERT_NO_FATAL_FAILURE(ExpectWelcomePage(*welcome, 1, "KEY_COMEBACK_TUTORIAL_TITLE_2"));
        EXPECT_TRUE(welcome->closeButton->gameObject()->activeSelf());
        EXPECT_TRUE(welcome->IsEnableAndroidBackKey());
        // Going back hides nothing that was earned by seeing the last page; the close button is
        // tapped from the first page below.
        ASSERT_NO_FATAL_FAILURE(TapObject(welcome->prevButton->gameObject()));
        ASSERT_NO_FATAL_FAILURE(ExpectWelcomePage(*welcome, 0, "KEY_POPUP_TITLE_WELCOMEBACK"));
        EXPECT_FALSE(Logged(log, kDone)) << "the sequence waits for the pages";
        ASSERT_NO_FATAL_FAILURE(TapObject(welcome->closeButton->gameObject()));
        ASSERT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
    }
    EXPECT_TRUE(save->GetBool(KorvoLocalSaveKey::IsComebackWelcomeShown, false));
    // The notice stores the day as year, month and day in one text, and the sample time falls on
    // the first of January 2030.
    EXPECT_EQ(save->GetString(KorvoLocalSaveKey::ClosureServiceNoticeViewedDate, ""), "20300101");
    testsupport::LogCapture again;
    Home()->StartAfterLoadingProcess(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Logged(again, kDone); }));
    EXPECT_FALSE(Logged(again, "[HomeEntry] Welcome back"));
}

TEST_F(HomeEntrySequenceTest, AnNftChangeSaysWhatHappenedOrNothing) {
    using Args = std::vector<std::pair<std::string, std::string>>;
    // Builds the expected sentence from the same key and named arguments, so the cases check which
    // message is chosen and what is put into it, not its wording.
    const auto text = [](const std::string& key, const Args& args) {
        return GameTextStringExtensions::GetOutGameLocalizedString(key,
                                                                   {engine::NamedArguments::FromPairs(args)});
    };
    // An empty expectation means that nothing is said. For type 4 the deck flag chooses between
    // two messages, and for type 1 the returned items decide whether there is one. The id 999 has
    // no row to take a name from, so even types that otherwise speak stay silent.
    const struct {
        const char* name;
        std::int32_t characterId;
        std::int32_t type;
        bool isDeck;
        std::optional<std::string> says;
    } cases[] = {
        {"collected item", 1, 2, false, std::nullopt},
        {"added item without returns", 1, 1, false, std::nullopt},
        {"added item with returns", 1, 1, false,
         text("KEY_NFT_CHARA_PIECE_INCREASE", {{"CharaName", "Elsk"}, {"PieceNum", "3"}})},
        {"awakening down", 1, 3, false, text("KEY_NFT_CHARA_DOWN_AWAKENED", {{"CharaName", "Elsk"}})},
        {"locked in a deck", 1, 4, true, text("KEY_NFT_CHARA_REMOVED_PARTY", {{"CharaName", "Elsk"}})},
        {"locked", 1, 4, false, text("KEY_NFT_CHARA_REMOVED", {{"CharaName", "Elsk"}})},
        {"character missing from master data", 999, 3, false, std::nullopt},
        {"assist missing from master data", 999, 8, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KorvoFunctionApp::NftCharacterItem item;
        item.characterId = c.characterId;
        item.nftAddItemType = c.type;
        item.isDeck = c.isDeck;
        // The returned items are attached by the name of the case, so renaming the case in the
        // table without this line would take them away. Their number, 3, is the PieceNum of the
        // expected text.
        if (std::string(c.name) == "added item with returns") {
            KorvoFunctionApp::ItemData piece;
            piece.num = 3;
            item.returnItems = std::vector<KorvoFunctionApp::ItemData>{piece};
        }
        EXPECT_EQ(HomeEntryTexts::NftMessage(item), c.says);
    }
}

TEST_F(HomeEntrySequenceTest, TheDaysLeftCountWholeDaysAndReadUnlimitedPastAYear) {
    constexpr std::int64_t kDay = 86400;
    // 400 days are more than a year, so the text for an unlimited time replaces the count. In the
    // check below, 30 days and 23 hours count as 30, as a day that has begun to run out isn't
    // rounded up.
    EXPECT_EQ(LimitedLoginBonusPopupBase::RemainingDays(kSampleNow + 400 * kDay, kSampleNow,
                                                        "KEY_LOGIN_BONUS_REMAINING_DAYS"),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_UNLIMITED_DURATION"));
    EXPECT_EQ(LimitedLoginBonusPopupBase::RemainingDays(kSampleNow + 30 * kDay + 23 * 3600, kSampleNow,
                                                        "KEY_LOGIN_BONUS_REMAINING_DAYS"),
              "残り30日");
}

TEST(LimitedLoginBonusPopupBase, TheRewardRowsAreGroupedAndTheDaysLeftCountWholeDays) {
    const std::vector<RewardItem> rewards{
        {1, 7, 100, 2, 1}, {1, 3, 5, 2, 1}, {1, 7, 50, 2, 1}, {1, 7, 9, 2, 2}};
    // The two rows of id 7 that agree in their other fields are added up, 100 + 50 = 150. The
    // third row of id 7 differs in its last field and stays apart with 9. The result is sorted,
    // with id 3 before id 7 although it came second.
    const std::vector<RewardItemDetailPopupItemData> rows = LimitedLoginBonusPopupBase::GroupRewards(rewards);
    EXPECT_EQ(rows, (std::vector<RewardItemDetailPopupItemData>{
                        {3, 2, 1, 5, 0}, {7, 2, 1, 150, 0}, {7, 2, 2, 9, 0}}));
}

TEST_F(HomeEntrySequenceTest, AnExpiredPassIsAnnouncedOncePerJstDayAndBothTogether) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    ASSERT_NO_FATAL_FAILURE(EnterHome(testsupport::LogCapture()));
    // A reference to the pointer in the player's cache, so the object assigned here and the expiry
    // times set for each case are what the home reads.
    auto& purchase = PlayerDataManager::Instance()->PlayerData->purchaseData;
    purchase = std::make_shared<KorvoFunctionApp::PurchaseData>();
    LocalSaveManager* save = LocalSaveManager::Instance();
    // Runs one whole sequence and gives back its first announcement of an expired pass, or "none".
    // A fresh capture for each run keeps the earlier announcements out.
    const auto run = [&] {
        testsupport::LogCapture log;
        Home()->StartAfterLoadingProcess(nullptr);
        EXPECT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
        for (const testsupport::LogEntry& entry : log.Entries())
            if (entry.message.rfind("[HomeEntry] Monthly pass expired", 0) == 0) return entry.message;
        return std::string("none");
    };
    // The cases build on each other and can't be reordered: the third stores the day of its
    // announcement, the fourth is an hour later and stays silent, and the fifth, a day later,
    // announces again. In the last one the pass runs until day 5 while the clock is at day 2, so
    // only the VIP pass is reported.
    const struct {
        const char* name;
        std::optional<std::int64_t> vip;
        std::optional<std::int64_t> pass;
        std::int64_t clockAfterSample;
        const char* announced;
    } cases[] = {
        {"neither pass held", std::nullopt, std::nullopt, 0, "none"},
        {"a pass still running", std::nullopt, kSampleNow + 3600, 0, "none"},
        {"both expired", kSampleNow - 60, kSampleNow - 1, 0,
         "[HomeEntry] Monthly pass expired: VIP yes, pass yes"},
        {"later the same JST day", kSampleNow - 60, kSampleNow - 1, 3600, "none"},
        {"the next JST day", kSampleNow - 60, kSampleNow - 1, 86400,
         "[HomeEntry] Monthly pass expired: VIP yes, pass yes"},
        {"the pass renewed", kSampleNow - 60, kSampleNow + 5 * 86400, 2 * 86400,
         "[HomeEntry] Monthly pass expired: VIP yes, pass no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock_.reset();
        clock_.emplace(kSampleNow + c.clockAfterSample);
        purchase->timestampToBuyMonthlyVipPassExpire = c.vip;
        purchase->timestampToBuyMonthlyPassExpire = c.pass;
        EXPECT_EQ(run(), c.announced);
    }
    EXPECT_TRUE(save->HasKey(KorvoLocalSaveKey::isShowedVipPassDate));
}

TEST_F(HomeEntrySequenceTest, TheServiceNoticeStepRunsOncePerJstDayAndNeverOnceItsToggleWasTicked) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    {
        testsupport::LogCapture entry;
        ASSERT_NO_FATAL_FAILURE(EnterHome(entry));
        // The step is recognised by the warning that names WebViewPopup, both here and in the runs
        // below.
        EXPECT_TRUE(entry.Contains(engine::LogType::Warning, "WebViewPopup"))
            << "the first home visit of the day asks for the notice";
    }
    LocalSaveManager* save = LocalSaveManager::Instance();
    // Runs a sequence to its end before looking, so a false answer means the step was passed over
    // and not that it hadn't come yet.
    const auto noticeAsked = [&] {
        testsupport::LogCapture log;
        Home()->StartAfterLoadingProcess(nullptr);
        EXPECT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
        return log.Contains(engine::LogType::Warning, "WebViewPopup");
    };
    EXPECT_FALSE(noticeAsked()) << "not again the same JST day";
    clock_.reset();
    clock_.emplace(kSampleNow + 86400);
    EXPECT_TRUE(noticeAsked()) << "a new JST day";
    EXPECT_EQ(save->GetString(KorvoLocalSaveKey::ClosureServiceNoticeViewedDate, ""), "20300102");
    // The clock is then moved to yet another day, on which the date alone would allow the notice,
    // so only the toggle can be what holds it back.
    save->SetBool(KorvoLocalSaveKey::ClosureServiceNotice, true);
    clock_.reset();
    clock_.emplace(kSampleNow + 2 * 86400);
    EXPECT_FALSE(noticeAsked()) << "the toggle stops it for good";
}

TEST_F(HomeEntrySequenceTest, ADueGuideEndsTheSequenceBeforeTheNoticesAndNoPhaseStartsNone) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    ASSERT_NO_FATAL_FAILURE(EnterHome(testsupport::LogCapture()));
    LocalSaveManager* save = LocalSaveManager::Instance();
    save->SetString(KorvoLocalSaveKey::ClosureServiceNoticeViewedDate, "20300101");
    save->SetBool(KorvoLocalSaveKey::IsMultiQuestFirstPlay, true);
    {
        // The first-play pages have no template of ours yet: the guide goes on without them.
        testsupport::LogCapture log({"The popup MultiQuestFirstPlayTutorialPopup was not opened"});
        Home()->StartAfterLoadingProcess(nullptr);
        ASSERT_TRUE(
            FramesUntil([&] { return Logged(log, "[HomeEntry] A tutorial guide runs; the sequence ends"); }));
        EXPECT_TRUE(Logged(log, "[HomeController] The multi-quest first-play guide starts"));
        EXPECT_FALSE(Logged(log, "[HomeController] The tutorial guide of phase")) << "no phase is due";
        // The guide goes on after the sequence has ended, so its spot-light gets a wait of its
        // own, with a limit of 300 frames.
        EXPECT_TRUE(FramesUntil(
            [&] { return Logged(log, "[TutorialManager] Spot-light on Mission, arrow down"); }, 300));
        // A sequence ended by a guide doesn't log its usual end, so a wait for that line would run
        // into its limit.
        EXPECT_FALSE(Logged(log, kDone));
    }
    // The first-play marker is still set; the end marker alone must keep the guide from starting
    // again and let the sequence run through.
    save->SetBool(KorvoLocalSaveKey::IsMultiQuestFirstPlayTutorialEnd, true);
    testsupport::LogCapture log;
    Home()->StartAfterLoadingProcess(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Logged(log, kDone); }));
    EXPECT_FALSE(Logged(log, "first-play guide"));
}

TEST_F(HomeEntrySequenceTest, EachNewFeatureIsAnnouncedOnceAndAPictureThatFailsLeavesItsName) {
    PlayerDataManager::Instance()->IsShowedInfomation = true;
    ASSERT_NO_FATAL_FAILURE(EnterHome(testsupport::LogCapture()));
    LocalSaveManager::Instance()->SetString(KorvoLocalSaveKey::ClosureServiceNoticeViewedDate, "20300101");
    // Mission pass (its banner missing), no master row, the obsolete rank-up bonus, party (no icon).
    PlayerDataManager::Instance()->AddJustBeforeOpenedFeatures(std::vector<std::int32_t>{14, 99, 9, 2});
    // Only a pointer is handed to the sequence, so the pass must live until the sequence has
    // ended, which the wait below makes sure of.
    KorvoMasterData::MasterMissionPass pass;
    pass.banner = "no-such-banner.png";
    testsupport::LogCapture log;
    Home()->StartAfterLoadingProcess(&pass);
    // The announcements play one after the other, hence the larger limit of 1200 frames.
    ASSERT_TRUE(FramesUntil([&] { return Logged(log, kDone); }, 1200));
    std::vector<std::string> announced;
    for (const testsupport::LogEntry& entry : log.Entries())
        if (entry.message.rfind("[FeatureUnlockEffect] ", 0) == 0 && entry.type == engine::LogType::Log)
            announced.push_back(entry.message);
    // Four features went in and two come out, in the order they were added: the one without a
    // master row and the obsolete one are dropped without a line.
    EXPECT_EQ(announced, (std::vector<std::string>{"[FeatureUnlockEffect] 「Mission pass」が解放されました！",
                                                   "[FeatureUnlockEffect] 「Party」が解放されました！"}));
    // The mission pass is announced by name although its banner didn't load; the failure leaves a
    // warning and doesn't hold up the next feature.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no-such-banner.png"));
    FeatureUnlockEffect* effect = Home()->featureUnlockEffect.Get();
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(effect->featureTextFrame->activeSelf()) << "the last one had no icon: its name in the frame";
    EXPECT_EQ(effect->featureText->text(), "Party");
    // The list is emptied once announced, so the next sequence has nothing left to repeat.
    EXPECT_TRUE(PlayerDataManager::Instance()->GetJustBeforeOpenedFeatures().empty());
}
