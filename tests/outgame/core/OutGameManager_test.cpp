// The screen manager on the Outgame scene with test screens: the entry, the switch of its edge
// cases, the pooled screen, the music, the refusals, requests during a switch, and what it offers
// the back key and the player data cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/time/TimeUtility.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/core/footer/IFooterBadgeRules.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/core/pools/OutGamePoolManager.h"

namespace {

using namespace outgamecoretest;
using M = MenuCategory;

using HomeScreen = RecordingScreen<M::Home>;
using StageScreen = RecordingScreen<M::QuestStageSelect>;
using MatchingScreen = RecordingScreen<M::MatchingPreparation>;
using ListScreen = RecordingScreen<M::CharacterList>;
using ShopScreen = RecordingScreen<M::Shop>;
using RankingScreen = RecordingScreen<M::EventQuestDamageRanking>;
using PassScreen = RecordingScreen<M::MissionPass>;

class OutGameManagerTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        AddScreen<HomeScreen>();
        AddScreen<StageScreen>();
        AddScreen<MatchingScreen>();
        AddScreen<ListScreen>();
        AddScreen<ShopScreen>();
        AddScreen<RankingScreen>();
        // Its template lacks a controller.
        AddScreen<PassScreen>(false);
        AddPooledScreen();
        screens_.music = {{M::Home, BgmKind::HomeMyRoom},
                          {M::CharacterList, BgmKind::Home},
                          {M::Shop, BgmKind::Home},
                          {M::EventQuestDamageRanking, BgmKind::DamageRankingTop}};
    }

    bool Active(engine::GameObject* part) const { return part->activeSelf(); }
    static float AlphaOf(engine::Behaviour* part) {
        return part->GetComponent<engine::CanvasGroup>()->alpha();
    }
};

TEST_F(OutGameManagerTest, TheEntryOpensTheReturnMenuThenLocksTheFooterClearsTheFadePanelAndResetsTheBridge) {
    InGameBridgeManager* bridge = InGameBridgeManager::Instance();
    bridge->OutGameReturnMenu = M::EventQuestDamageRanking;
    bridge->IsDamageRankingEvent = true;
    FadePanel::Instance()->alpha = 1.0f;
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_EQ(entryJournal_,
              (Journal{"Setup EventQuestDamageRanking", "AfterFadeIn EventQuestDamageRanking"}))
        << "the first open has no screen to fade out";
    EXPECT_EQ(manager_->activeMenuCategory(), M::EventQuestDamageRanking);
    EXPECT_FALSE(Active(Header()->gameObject())) << "the ranking screen hides the header";
    EXPECT_TRUE(Active(Footer()->gameObject()));
    EXPECT_TRUE(Footer()->enhanceToggle->IsLocked()) << "the equipment feature is not open";
    EXPECT_FALSE(Footer()->shopToggle->IsLocked());
    EXPECT_FALSE(Footer()->homeToggle->IsLocked());
    EXPECT_EQ(FadePanel::Instance()->alpha, 0.0f);
    EXPECT_EQ(bridge->OutGameReturnMenu, M::Home);
    EXPECT_FALSE(bridge->IsDamageRankingEvent);
    ASSERT_NE(OutGamePoolManager::Instance(), nullptr);
    EXPECT_NE(OutGamePoolManager::Instance()->ScreenPool(M::PartyEdit), nullptr);
    EXPECT_EQ(OutGamePoolManager::Instance()->ScreenPool(M::Home), nullptr);
    EXPECT_EQ(music_->PlayingOutGameBGM(), BgmKind::DamageRankingTop);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[OutGameManager] EventQuestDamageRanking settled at frame"));
}

// A request for the shown category does nothing unless isNotChangeSameMenu is false: then the
// screen is closed, destroyed, reloaded and set up again.
TEST_F(OutGameManagerTest, TheSameCategoryChangesNothingUnlessTheSameMenuGuardIsOff) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const engine::ObjectRef<OutGameControllerBase> first(manager_->activeMenuController());
    engine::Task<void> same = manager_->ChangeMenuAsync(M::Home, nullptr, true, true);
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_TRUE(manager_->IsReady());
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_TRUE(manager_->IsReady());
    }
    EXPECT_TRUE(screens_.journal.empty());
    EXPECT_EQ(manager_->activeMenuController(), first.Get());

    ASSERT_NO_FATAL_FAILURE(Switch(M::Home, nullptr, false, false));
    EXPECT_EQ(screens_.journal,
              (Journal{"BeforeFadeOut Home -> Home", "Unload Home", "Setup Home", "AfterFadeIn Home"}));
    EXPECT_EQ(first.Get(), nullptr) << "the old screen was destroyed";
    EXPECT_EQ(manager_->activeMenuCategory(), M::Home);
}

// Home to the stage selection fades the header out and switches it off, the footer staying; back
// home the header comes back and fades in from where it stood. The matching screen hides both.
TEST_F(OutGameManagerTest, HeaderAndFooterFollowTheCategoriesThatHideThem) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(Switch(M::QuestStageSelect));
    EXPECT_FALSE(Active(Header()->gameObject()));
    EXPECT_EQ(AlphaOf(Header()), 0.0f);
    EXPECT_TRUE(Active(Header()->maskObject.Get())) << "the mask is up while the header is faded out";
    EXPECT_TRUE(Active(Footer()->gameObject()));
    EXPECT_EQ(AlphaOf(Footer()), 1.0f);

    ASSERT_NO_FATAL_FAILURE(Switch(M::Home));
    EXPECT_TRUE(Active(Header()->gameObject()));
    EXPECT_EQ(AlphaOf(Header()), 1.0f);
    EXPECT_FALSE(Active(Header()->maskObject.Get()));
    EXPECT_EQ(screens_.journal,
              (Journal{"BeforeFadeOut Home -> QuestStageSelect", "Unload Home", "Setup QuestStageSelect",
                       "AfterFadeIn QuestStageSelect", "BeforeFadeOut QuestStageSelect -> Home",
                       "Unload QuestStageSelect", "Setup Home", "AfterFadeIn Home"}));

    ASSERT_NO_FATAL_FAILURE(Switch(M::MatchingPreparation));
    EXPECT_FALSE(Active(Header()->gameObject()));
    EXPECT_FALSE(Active(Footer()->gameObject()));
    EXPECT_EQ(manager_->CurrentScreenKind(), IBackKeyTargets::ScreenKind::NoBackKey);
}

struct DateChanges {
    int count = 0;
    void OnError(const std::shared_ptr<const KorvoCriticalException>& error) {
        count += dynamic_cast<const ChangedDateException*>(error.get()) != nullptr;
    }
};

// A switch after the Japan date changed ends at its first step: the footer, the touch guard and
// IsReady are untouched, and the date-change error went to the hub.
TEST_F(OutGameManagerTest, AChangedDateStopsTheSwitchBeforeAnythingChanges) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    DateTimeContext& clock = *Installed<DateTimeContext>::Get();
    clock.UpdateServerTime(TimeUtility::JstNow());
    clock.SetLastCheckDateTimeUtc(clock.UtcNow() - std::chrono::hours(24));
    DateChanges changes;
    using Hub = ExceptionHandler<KorvoCriticalException>;
    const Hub::HandleException handler = Hub::HandleException::Bind<&DateChanges::OnError>(changes);
    Hub::RaiseEvent(handler);
    engine::Task<void> change = manager_->ChangeMenuAsync(M::CharacterList, nullptr, true, true);
    EXPECT_TRUE(change.IsCompleted());
    Hub::RemoveEvent(handler);
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(manager_->IsReady());
    EXPECT_FALSE(TouchGuardUp());
    EXPECT_EQ(Footer()->CurrentSelectToggle(), Footer()->homeToggle.Get());
    Frames(30);
    EXPECT_TRUE(screens_.journal.empty());
    EXPECT_EQ(manager_->activeMenuCategory(), M::Home);
}

// A screen without music keeps the music that plays; one that names the music already playing does
// not restart it; another music replaces it.
TEST_F(OutGameManagerTest, TheMusicChangesOnlyForAScreenThatNamesOtherMusic) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_EQ(music_->PlayingOutGameBGM(), BgmKind::HomeMyRoom);
    ASSERT_NO_FATAL_FAILURE(Switch(M::QuestStageSelect));
    Frames(30);
    EXPECT_EQ(music_->PlayingOutGameBGM(), BgmKind::HomeMyRoom) << "None keeps the music";
    ASSERT_NO_FATAL_FAILURE(Switch(M::CharacterList));
    ASSERT_TRUE(FramesUntil([this] { return music_->PlayingOutGameBGM() == BgmKind::Home; }));
    EXPECT_NE(music_->Player(BgmKind::HomeMyRoom)->CurrentStatus(),
              KorvoAudioDefinition::AudioPlayer::Status::Playing);
    engine::Task<void> toShop = manager_->ChangeMenuAsync(M::Shop);
    ASSERT_TRUE(FramesUntil([&] {
        EXPECT_EQ(music_->Player(BgmKind::Home)->CurrentStatus(),
                  KorvoAudioDefinition::AudioPlayer::Status::Playing)
            << "the same music is not restarted";
        return toShop.IsCompleted();
    }));
    Frames(30);
    EXPECT_EQ(music_->Player(BgmKind::Home)->CurrentStatus(),
              KorvoAudioDefinition::AudioPlayer::Status::Playing);
}

// A category no library registered is refused with one error before anything closes.
TEST_F(OutGameManagerTest, ACategoryWithoutAScreenIsRefusedByNameAndTheShownScreenStays) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    testsupport::LogCapture log(
        {"[OutGameManager] No screen is registered for Treasure: the shown screen stays"});
    engine::Task<void> change = manager_->ChangeMenuAsync(M::Treasure);
    EXPECT_TRUE(change.IsCompleted());
    change.GetResult();
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(manager_->IsReady());
    EXPECT_FALSE(TouchGuardUp());
    Frames(30);
    EXPECT_TRUE(screens_.journal.empty());
    EXPECT_EQ(manager_->activeMenuCategory(), M::Home);
    EXPECT_EQ(AlphaOf(manager_->activeMenuController()), 1.0f);
}

// A screen template without a controller fails the switch after its instantiation: no setup,
// background or fade; IsReady stays false, the touch guard goes down.
TEST_F(OutGameManagerTest, ATemplateWithoutAControllerFailsTheSwitchWithTheGuardDown) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    engine::Task<void> change = manager_->ChangeMenuAsync(M::MissionPass);
    ASSERT_TRUE(FramesUntil([&] { return change.IsCompleted(); }));
    try {
        change.GetResult();
        FAIL() << "the switch succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "[OutGameManager] The template of MissionPass has no OutGameControllerBase on its root");
    }
    EXPECT_FALSE(manager_->IsReady());
    EXPECT_FALSE(TouchGuardUp());
    EXPECT_EQ(manager_->activeMenuController(), nullptr);
    EXPECT_EQ(screens_.journal, (Journal{"BeforeFadeOut Home -> MissionPass", "Unload Home"}));
}

// Requests made while a switch runs wait for it; the latest wins, the earlier ones end without a
// switch.
TEST_F(OutGameManagerTest, RequestsDuringASwitchRunAfterItAndTheLatestWins) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    testsupport::LogCapture log;
    engine::Task<void> first = manager_->ChangeMenuAsync(M::CharacterList);
    Frames(3);
    ASSERT_FALSE(manager_->IsReady());
    EXPECT_TRUE(TouchGuardUp()) << "the touch guard is up while a switch runs";
    engine::Task<void> second = manager_->ChangeMenuAsync(M::QuestStageSelect);
    engine::Task<void> third = manager_->ChangeMenuAsync(M::Shop);
    ASSERT_TRUE(
        FramesUntil([&] { return first.IsCompleted() && second.IsCompleted() && third.IsCompleted(); }));
    ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
    EXPECT_EQ(manager_->activeMenuCategory(), M::Shop);
    EXPECT_FALSE(TouchGuardUp());
    EXPECT_EQ(screens_.journal,
              (Journal{"BeforeFadeOut Home -> CharacterList", "Unload Home", "Setup CharacterList",
                       "AfterFadeIn CharacterList", "BeforeFadeOut CharacterList -> Shop",
                       "Unload CharacterList", "Setup Shop", "AfterFadeIn Shop"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[OutGameManager] QuestStageSelect was replaced by a later request"));
}

// Leaving the pooled screen parks it without unloading it; opening it again rents the parked one
// and brings it up to date with SetupCache instead of Setup.
TEST_F(OutGameManagerTest, ThePooledScreenIsParkedAndReusedWithSetupCache) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(Switch(M::PartyEdit, std::make_shared<OutGameMenuParamBase>()));
    // The component's handle is renewed when it is parked; its object's stays.
    const engine::ObjectRef<engine::GameObject> screen(manager_->activeMenuController()->gameObject());
    ASSERT_NE(screen.Get(), nullptr);
    EXPECT_EQ(screen->transform()->parent(), manager_->menuParentTransform.Get());
    ASSERT_NO_FATAL_FAILURE(Switch(M::Home));
    IOutGameScreenPool* pool = OutGamePoolManager::Instance()->ScreenPool(M::PartyEdit);
    EXPECT_TRUE(pool->HasParkedScreen());
    ASSERT_NO_FATAL_FAILURE(Switch(M::PartyEdit, std::make_shared<OutGameMenuParamBase>()));
    ASSERT_NE(screen.Get(), nullptr);
    EXPECT_EQ(manager_->activeMenuController()->gameObject(), screen.Get()) << "the parked screen came back";
    EXPECT_EQ(screen->transform()->parent(), manager_->menuParentTransform.Get());
    EXPECT_EQ(AlphaOf(manager_->activeMenuController()), 1.0f);
    EXPECT_EQ(screens_.journal,
              (Journal{"BeforeFadeOut Home -> PartyEdit", "Unload Home", "Setup PartyEdit with a record",
                       "AfterFadeIn PartyEdit", "BeforeFadeOut PartyEdit -> Home", "Setup Home",
                       "AfterFadeIn Home", "BeforeFadeOut Home -> PartyEdit", "Unload Home",
                       "SetupCache PartyEdit with a record", "AfterFadeIn PartyEdit"}));
}

// isChangeFooterToggle selects the category's toggle; the back key's return to the home screen
// deselects every toggle; Expand hides header and footer.
TEST_F(OutGameManagerTest, TheFooterToggleFollowsOnRequestAndTheReturnHomeDeselectsEveryToggle) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_EQ(manager_->CurrentScreenKind(), IBackKeyTargets::ScreenKind::Home);
    ASSERT_NO_FATAL_FAILURE(Switch(M::CharacterList, nullptr, true));
    EXPECT_EQ(Footer()->CurrentSelectToggle(), Footer()->characterToggle.Get());
    EXPECT_EQ(manager_->CurrentScreenKind(), IBackKeyTargets::ScreenKind::Other);
    manager_->ReturnToHome();
    ASSERT_TRUE(FramesUntil([this] { return manager_->activeMenuCategory() == M::Home && Settled(); }));
    EXPECT_EQ(Footer()->CurrentSelectToggle(), nullptr);
    for (FooterToggle* toggle : {Footer()->homeToggle.Get(), Footer()->characterToggle.Get()})
        EXPECT_FALSE(toggle->IsSelected());
    manager_->Expand(true);
    EXPECT_FALSE(Active(Header()->gameObject()));
    EXPECT_FALSE(Active(Footer()->gameObject()));
    manager_->Expand(false);
    EXPECT_TRUE(Active(Header()->gameObject()));
    EXPECT_TRUE(Active(Footer()->gameObject()));
}

class BadgeRules final : public IFooterBadgeRules {
  public:
    bool ShowCharacterBadge() const override { return true; }
    bool ShowCompositionBadge() const override { return false; }
};

// While it lives the manager is the cache's screen refresher: a new wallet redraws the header, a
// new item list the character badge.
TEST_F(OutGameManagerTest, TheCacheRefreshesTheHeaderAndTheCharacterBadgeThroughTheManager) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_EQ(Installed<IPlayerDataScreens>::Get(), manager_);
    auto wallet = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
    wallet->gold = 2345;
    wallet->stoneUnpaid = 60;
    PlayerDataManager::Instance()->SetupCurrency(wallet);
    Frame();
    EXPECT_EQ(Header()->coinValueText->text(), "2345");
    EXPECT_EQ(Header()->diamondValueText->text(), "60");
    BadgeRules rules;
    const Installed<IFooterBadgeRules>::Scope install(rules);
    PlayerDataManager::Instance()->SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{});
    EXPECT_TRUE(Footer()->characterToggle->IsBadgeShown());
    engine::Object::Destroy(manager_->gameObject());
    Frame();
    EXPECT_EQ(Installed<IPlayerDataScreens>::Get(), nullptr);
}

}  // namespace
