// The home screen's menu from its template on the Outgame scene: the buttons of unopened features
// locked (a tap showing the unlock condition), the trial button locked without a toast, the
// badges of the server's counters, the bag's select box and an ended expedition (a badge wished on
// a locked button is held until it is unlocked), the two display modes with the standing figure
// and its tap reactions, and the expanded view.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "audio/AudioClipLoader.h"
#include "audio/AudioManager.h"
#include "backend/records/ExpeditionRecords.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/time/TimeUtility.h"
#include "engine/anim/SkeletonGraphic.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeMenuButton.h"
#include "outgame/home/HomeMenuMissionPassButton.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/ui/character/CharacterTapPlayers.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::BadgeData;
// A menu button of the home screen, whatever its kind.
using Button = HomeMenuButton* (*)(const HomeController&);
template <auto Member>
HomeMenuButton* Of(const HomeController& home) {
    return (home.*Member).Get();
}
using Category = PopupDefinition::PopupCategory;

class HomeMenuTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
    }
    HomeController* Home() const { return dynamic_cast<HomeController*>(manager_->activeMenuController()); }
    HomeMenuButton* ButtonOf(Button button) const { return button(*Home()); }
    // A new home screen (the last one destroyed), set up on the cache as it is now.
    void Reenter() { ASSERT_NO_FATAL_FAILURE(Switch(M::Home, nullptr, false, false)); }

    using M = OutGameManagerDefs::MenuCategory;
};

struct NamedButton {
    const char* name;
    Button button;
};

const std::vector<NamedButton>& FeatureButtons() {
    static const std::vector<NamedButton> buttons = {
        {"expedition", &Of<&HomeController::expeditionButton>},
        {"bag", &Of<&HomeController::bagButton>},
        {"monthly pass", &Of<&HomeController::monthlypassButton>},
        {"sale", &Of<&HomeController::saleButton>},
        {"multi quest", &Of<&HomeController::questMultiButton>},
        {"friend", &Of<&HomeController::friendButton>},
        {"treasure", &Of<&HomeController::treasureButton>},
        {"mission pass", &Of<&HomeController::missionPassButton>},
    };
    return buttons;
}

}  // namespace

TEST_F(HomeMenuTest, TheButtonsOfUnopenedFeaturesAreLockedAndATapShowsTheUnlockCondition) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NE(Home(), nullptr);
    // The fixture's player has the features 1, 2 and 5 open.
    for (const NamedButton& named : FeatureButtons()) {
        SCOPED_TRACE(named.name);
        HomeMenuButton* button = ButtonOf(named.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->locked());
        EXPECT_FALSE(button->IsButtonEnabled());
        EXPECT_TRUE(button->lockObject->activeSelf());
    }
    for (Button open : {&Of<&HomeController::missionButton>, &Of<&HomeController::presentButton>,
                        &Of<&HomeController::questSoloButton>, &Of<&HomeController::roomButton>}) {
        EXPECT_FALSE(ButtonOf(open)->locked());
        EXPECT_FALSE(ButtonOf(open)->lockObject->activeSelf());
    }
    // The expedition opens with the clear of quest 10002; the trial button answers nothing.
    EXPECT_TRUE(ButtonOf(&Of<&HomeController::trialButton>)->locked());
    EXPECT_EQ(ButtonOf(&Of<&HomeController::trialButton>)->DisabledClickButton(), nullptr);
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(ButtonOf(&Of<&HomeController::expeditionButton>)->gameObject())));
    std::vector<std::string> toasts;
    for (const testsupport::LogEntry& entry : log.Entries())
        if (entry.message.rfind("[UINotificationTextOnly] Show:", 0) == 0) toasts.push_back(entry.message);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "[UINotificationTextOnly] Show: \"「Forest Road」をクリアすると解放されます\"");
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(ButtonOf(&Of<&HomeController::trialButton>)->gameObject())));
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "[UINotificationTextOnly] Show:"));

    // Opened on the server, they are unlocked at the next visit; the trial stays locked.
    PlayerDataManager::Instance()->SetOpenedFeatures(
        std::vector<std::int32_t>{1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 14});
    ASSERT_NO_FATAL_FAILURE(Reenter());
    for (const NamedButton& named : FeatureButtons()) {
        SCOPED_TRACE(named.name);
        EXPECT_FALSE(ButtonOf(named.button)->locked());
        EXPECT_TRUE(ButtonOf(named.button)->IsButtonEnabled());
        EXPECT_EQ(ButtonOf(named.button)->DisabledClickButton(), nullptr) << "no unlock toast when unlocked";
    }
    EXPECT_TRUE(ButtonOf(&Of<&HomeController::trialButton>)->locked());
}

TEST_F(HomeMenuTest, BadgesFollowTheServerCountersTheSelectBoxAndAnEndedExpedition) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const struct {
        const char* name;
        std::int32_t BadgeData::*counter;
        Button button;
        bool lockedNow;
    } counters[] = {
        {"presents", &BadgeData::presentBox, &Of<&HomeController::presentButton>, false},
        {"missions", &BadgeData::mission, &Of<&HomeController::missionButton>, false},
        {"solo quests", &BadgeData::soloQuest, &Of<&HomeController::questSoloButton>, false},
        {"period store", &BadgeData::periodChangeStore, &Of<&HomeController::saleButton>, true},
        {"mission pass", &BadgeData::missionPass, &Of<&HomeController::missionPassButton>, true},
    };
    for (const auto& c : counters) {
        SCOPED_TRACE(c.name);
        HomeMenuButton* button = ButtonOf(c.button);
        EXPECT_FALSE(button->badgeActive());
        auto badges = std::make_shared<BadgeData>();
        (*badges).*c.counter = 2;
        PlayerDataManager::Instance()->UpdateBadgeData(badges);
        EXPECT_TRUE(button->badgeActive());
        EXPECT_EQ(button->IsBadgeShown(), !c.lockedNow) << "a locked button shows no badge";
        if (c.lockedNow) {
            button->SetLock(false);
            EXPECT_TRUE(button->IsBadgeShown()) << "the badge held while locked shows once unlocked";
            button->SetLock(true);
        }
        PlayerDataManager::Instance()->UpdateBadgeData(std::make_shared<BadgeData>());
        EXPECT_FALSE(button->badgeActive());
    }
    // A badge event without a record keeps the counters' badges.
    auto present = std::make_shared<BadgeData>();
    present->presentBox = 1;
    PlayerDataManager::Instance()->UpdateBadgeData(present);
    PlayerDataManager::Instance()->UpdateBadgeData();
    EXPECT_TRUE(ButtonOf(&Of<&HomeController::presentButton>)->badgeActive());

    // A select box in the bag, whatever its count, wishes the bag's badge (the bag is locked).
    PlayerDataManager::Instance()->SetupItemListData(
        std::vector<KorvoFunctionApp::ItemInfo>{{{}, 800001, 0}});
    PlayerDataManager::Instance()->UpdateBadgeData();
    EXPECT_TRUE(ButtonOf(&Of<&HomeController::bagButton>)->badgeActive());
    PlayerDataManager::Instance()->SetupItemListData(
        std::vector<KorvoFunctionApp::ItemInfo>{{{}, 130000, 5}});
    PlayerDataManager::Instance()->UpdateBadgeData();
    EXPECT_FALSE(ButtonOf(&Of<&HomeController::bagButton>)->badgeActive());

    // An expedition that has ended, at the next visit.
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 4, 5});
    auto expedition = std::make_shared<KorvoFunctionApp::PlayerExpeditionData>();
    expedition->expeditionData = std::make_shared<KorvoFunctionApp::ExpeditionData>();
    expedition->expeditionData->endDatetime = TimeUtility::JstNow() - std::chrono::minutes(1);
    PlayerDataManager::Instance()->PlayerExpeditionData = expedition;
    PlayerDataManager::Instance()->ExpeditionId = 3;
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_TRUE(ButtonOf(&Of<&HomeController::expeditionButton>)->IsBadgeShown());
    expedition->expeditionData->endDatetime = TimeUtility::JstNow() + std::chrono::hours(1);
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_FALSE(ButtonOf(&Of<&HomeController::expeditionButton>)->badgeActive()) << "still running";
}

// Each visit subscribes once and its destruction unsubscribes: after three visits the badge
// event reaches only the screen shown.
TEST_F(HomeMenuTest, AHomeScreenLeavesTheBadgeEventWhenItIsDestroyed) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const std::size_t handlers = PlayerDataManager::Instance()->OnUpdateBadgeData.Handlers().size();
    ASSERT_NO_FATAL_FAILURE(Reenter());
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_EQ(PlayerDataManager::Instance()->OnUpdateBadgeData.Handlers().size(), handlers);
    auto badges = std::make_shared<BadgeData>();
    badges->mission = 1;
    PlayerDataManager::Instance()->UpdateBadgeData(badges);
    EXPECT_TRUE(ButtonOf(&Of<&HomeController::missionButton>)->IsBadgeShown());
}

// A player who never switched sees the my-room mode with its music and the my-room view in place of
// the menu background; the switch saves the standing-figure mode, plays its music and shows the
// background instead of the room, and the next visit keeps it. Switching back brings the my-room
// music and the room again.
TEST_F(HomeMenuTest, TheDisplayModeSwitchIsSavedWithItsMusicAndKeptByTheNextVisit) {
    PlayerDataManager::Instance()->PlayerData->userInfo->homeCharacterId = 1;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_EQ(HomeController::SavedShowMode(), HomeController::ShowMode::SD);
    EXPECT_EQ(Home()->Bgm(), BgmKind::HomeMyRoom);
    ASSERT_TRUE(FramesUntil([this] { return music_->PlayingOutGameBGM() == BgmKind::HomeMyRoom; }));
    const auto roomShown = [this] { return Home()->myRoom->activeSelf(); };
    EXPECT_FALSE(BackGroundManager::Instance()->gameObject()->activeSelf());
    EXPECT_TRUE(roomShown());

    testsupport::LogCapture log;
    Home()->switchingButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([this] { return music_->PlayingOutGameBGM() == BgmKind::Home; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[HomeController] Show mode HOME: character 1"));
    EXPECT_EQ(HomeController::SavedShowMode(), HomeController::ShowMode::HOME);
    EXPECT_TRUE(BackGroundManager::Instance()->gameObject()->activeSelf());
    EXPECT_FALSE(roomShown());
    EXPECT_EQ(LocalSaveManagerExtension::Get<std::string>(KorvoLocalSaveKey::MyRoomSaveData, ""),
              R"({"lastShowMode":1})");

    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_EQ(Home()->Bgm(), BgmKind::Home);
    ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
    EXPECT_EQ(music_->PlayingOutGameBGM(), BgmKind::Home);
    EXPECT_TRUE(BackGroundManager::Instance()->gameObject()->activeSelf());
    EXPECT_FALSE(roomShown());

    Home()->switchingButton2->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([this] { return music_->PlayingOutGameBGM() == BgmKind::HomeMyRoom; }));
    EXPECT_EQ(HomeController::SavedShowMode(), HomeController::ShowMode::SD);
    EXPECT_FALSE(BackGroundManager::Instance()->gameObject()->activeSelf());
    EXPECT_TRUE(roomShown());
}

// A record of the my-room save that does not read is a new one (the my-room mode), with a warning.
TEST_F(HomeMenuTest, AMyRoomRecordThatDoesNotReadGivesTheMyRoomMode) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    for (const char* stored : {"not json", R"({"lastShowMode":"HOME"})", "[1]"}) {
        SCOPED_TRACE(stored);
        LocalSaveManagerExtension::Set<std::string>(KorvoLocalSaveKey::MyRoomSaveData, stored);
        testsupport::LogCapture log;
        EXPECT_EQ(HomeController::SavedShowMode(), HomeController::ShowMode::SD);
        EXPECT_TRUE(
            log.Contains(engine::LogType::Warning, "[MyRoomSaveData] The stored record does not read"));
    }
    // Members of the my-room view are kept by a switch.
    LocalSaveManagerExtension::Set<std::string>(KorvoLocalSaveKey::MyRoomSaveData,
                                                R"({"characters":[3],"lastShowMode":0})");
    Home()->switchingButton->CustomOnClickCallBack();
    EXPECT_EQ(LocalSaveManagerExtension::Get<std::string>(KorvoLocalSaveKey::MyRoomSaveData, ""),
              R"({"characters":[3],"lastShowMode":1})");
    ASSERT_TRUE(FramesUntil([this] { return music_->PlayingOutGameBGM() == BgmKind::Home; }));
}

// The expanded view hides the menu, the header and the footer; either expand button brings them
// back; a new visit starts normal.
TEST_F(HomeMenuTest, TheExpandedViewHidesTheMenuTheHeaderAndTheFooterAndIsNotKept) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const auto menuShown = [this] { return Home()->normalMode[0]->activeSelf(); };
    const auto barShown = [this] { return Home()->expandMode[0]->activeSelf(); };
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(barShown());
    Home()->expandButton->CustomOnClickCallBack();
    EXPECT_EQ(Home()->currentScreenMode, HomeController::ScreenMode::EXPAND);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(barShown());
    EXPECT_FALSE(Header()->gameObject()->activeSelf());
    EXPECT_FALSE(Footer()->gameObject()->activeSelf());
    Home()->expandButton2->CustomOnClickCallBack();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(barShown());
    EXPECT_TRUE(Header()->gameObject()->activeSelf());
    EXPECT_TRUE(Footer()->gameObject()->activeSelf());

    Home()->expandButton->CustomOnClickCallBack();
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_EQ(Home()->currentScreenMode, HomeController::ScreenMode::NORMAL);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(Header()->gameObject()->activeSelf());
    EXPECT_TRUE(Footer()->gameObject()->activeSelf());
}

namespace {

// The player's characters: those of the ids, each open (owned).
void OwnCharacters(const std::vector<int>& ids) {
    auto list = std::make_shared<KorvoFunctionApp::CharacterListData>();
    list->characters.emplace();
    for (const int id : ids) {
        KorvoFunctionApp::CharacterData& character = list->characters->emplace_back();
        character.characterId = id;
        character.isOpen = true;
    }
    PlayerDataManager::Instance()->SetupCharacterListData(list);
}

// The figure of a stand shown: its skeleton's animation on track 0.
std::string TrackZero(const engine::GameObject& stand) {
    const engine::TrackEntry* entry =
        stand.GetComponent<engine::SkeletonGraphic>()->AnimationStateOf()->GetCurrent(0);
    return entry ? entry->animationName + (entry->loop ? " (loop)" : "") : "";
}

// The stand's local position is (x, y, 0), within the float steps of its anchored position.
void ExpectStandAt(const engine::GameObject& stand, float x, float y) {
    const engine::Vector3 at = stand.transform()->localPosition();
    EXPECT_NEAR(at.x, x, 1e-3f) << stand.name();
    EXPECT_NEAR(at.y, y, 1e-3f) << stand.name();
    EXPECT_EQ(at.z, 0.0f) << stand.name();
}

}  // namespace

// The standing-figure mode shows the home character's stand at its offset (character 1: 0.5 down),
// made on the first entry into the mode and only shown again after; the my-room mode hides it. A
// new home character gets its own stand, the old one hidden and kept.
TEST_F(HomeMenuTest, TheStandingModeShowsTheHomeCharactersStandMadeOnceAtItsOffset) {
    PlayerDataManager::Instance()->PlayerData->userInfo->homeCharacterId = 1;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    CharacterSpineGenerator* generator = Home()->characterSpineGenerator.Get();
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(generator->spineDict.empty()) << "no stand in the my-room mode";
    EXPECT_EQ(Home()->spineObject.Get(), nullptr);

    Home()->switchingButton->CustomOnClickCallBack();
    ASSERT_TRUE(
        FramesUntil([this] { return Home()->spineObject && Home()->spineObject->activeInHierarchy(); }));
    engine::GameObject* stand = Home()->spineObject.Get();
    EXPECT_EQ(stand->name(), "spine_stand_1");
    EXPECT_EQ(stand->transform()->parent(), generator->transform());
    ExpectStandAt(*stand, 0.0f, -0.5f);
    EXPECT_EQ(Home()->showingSpineId, 1);

    Home()->switchingButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([this] { return music_->PlayingOutGameBGM() == BgmKind::HomeMyRoom; }));
    EXPECT_FALSE(stand->activeSelf());
    Home()->switchingButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([stand] { return stand->activeSelf(); }));
    EXPECT_EQ(Home()->spineObject.Get(), stand);
    EXPECT_EQ(generator->spineDict.size(), 1u);

    PlayerDataManager::Instance()->PlayerData->userInfo->homeCharacterId = 2;
    engine::Task<void> show = Home()->ShowCharacterSpine(2);
    ASSERT_TRUE(FramesUntil([&] { return show.IsCompleted(); }));
    ASSERT_NE(Home()->spineObject.Get(), nullptr);
    EXPECT_EQ(Home()->spineObject->name(), "spine_stand_2");
    ExpectStandAt(*Home()->spineObject, 0.2f, -0.3f);
    EXPECT_FALSE(stand->activeSelf());
    EXPECT_EQ(generator->spineDict.size(), 2u);
}

// The generator on its own: without the offset a stand stands at the origin; a character without
// a stand template gives no players, shows nothing (the stand shown before stays hidden) and is
// named in one warning; a character's stand made before is shown again, at its offset.
TEST_F(HomeMenuTest, TheStandGeneratorPlacesAtTheOriginWithoutOffsetAndShowsNothingWithoutATemplate) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    CharacterSpineGenerator* generator = Home()->characterSpineGenerator.Get();
    const auto generate = [&](int id, bool applyOffset) {
        engine::Task<CharacterSpineGenerator::TapPlayers> made =
            generator->GenerateSpine(id, false, applyOffset);
        EXPECT_TRUE(FramesUntil([&] { return made.IsCompleted(); }));
        return made.IsCompleted() ? made.GetResult() : CharacterSpineGenerator::TapPlayers{};
    };
    const CharacterSpineGenerator::TapPlayers first = generate(1, false);
    ASSERT_TRUE(first.first && first.second);
    engine::GameObject* stand = first.first->gameObject();
    ExpectStandAt(*stand, 0.0f, 0.0f);
    EXPECT_EQ(first.first->characterId, 1);

    testsupport::LogCapture log;
    const CharacterSpineGenerator::TapPlayers none = generate(99, true);
    EXPECT_FALSE(none.first);
    EXPECT_FALSE(none.second);
    EXPECT_FALSE(stand->activeSelf());
    EXPECT_EQ(generator->spineDict.size(), 1u);
    const std::vector<testsupport::LogEntry> warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("[CharacterSpineGenerator] No stand of character 99"),
              std::string::npos)
        << warnings[0].message;

    // The stand of character 1 again: the one made, shown and at its offset now.
    const CharacterSpineGenerator::TapPlayers again = generate(1, true);
    EXPECT_EQ(again.first.Get(), first.first.Get());
    EXPECT_TRUE(stand->activeSelf());
    ExpectStandAt(*stand, 0.0f, -0.5f);
    EXPECT_EQ(generator->spineDict.size(), 1u);
}

// A tap on the stand plays its reaction once and goes back to the idle loop; taps within 2 s of an
// accepted one are blocked. The voice player plays for an owned character only, one voice at a
// time: a voice whose clip is not loaded (length -1) cools down for 1 s.
TEST_F(HomeMenuTest, TheStandsTapsAreBlockedFor2SecondsAndItsVoiceCoolsDownAndNeedsTheCharacter) {
    PlayerDataManager::Instance()->PlayerData->userInfo->homeCharacterId = 1;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    Home()->switchingButton->CustomOnClickCallBack();
    ASSERT_TRUE(
        FramesUntil([this] { return Home()->spineObject && Home()->spineObject->activeInHierarchy(); }));
    engine::GameObject* stand = Home()->spineObject.Get();
    auto* animation = stand->GetComponent<CharacterTapAnimationPlayer>();
    auto* voice = stand->GetComponent<CharacterTapVoicePlayer>();
    ASSERT_TRUE(animation && voice);

    int reactions = 0;
    animation->onPointerClick = [&reactions] { ++reactions; };
    engine::PointerEventData tap;
    animation->OnPointerClick(tap);
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(TrackZero(*stand), "00_action1");
    Frames(30);
    EXPECT_TRUE(animation->OnClick()) << "blocked half a second later";
    animation->OnPointerClick(tap);
    EXPECT_EQ(reactions, 1);
    // The reaction (1.2 s) ends in the idle loop.
    ASSERT_TRUE(FramesUntil([&] { return TrackZero(*stand) == "01_normal_lp (loop)"; }, 60));
    EXPECT_TRUE(animation->IsBlocked());
    ASSERT_TRUE(FramesUntil([&] { return !animation->IsBlocked(); }, 60));
    EXPECT_FALSE(animation->OnClick()) << "a tap 2 s later reacts again";

    voice->SetRandomVoiceKindList({KorvoAudioDefinition::OutGameCharacterVoice::Kind::CharaTapRandom1_Elsk});
    OwnCharacters({2});
    voice->OnPointerClick(tap);
    EXPECT_FALSE(voice->IsPlayingRandomVoice()) << "character 1 not owned";
    OwnCharacters({1});
    voice->OnPointerClick(tap);
    EXPECT_TRUE(voice->IsPlayingRandomVoice());
    Frames(50);
    EXPECT_TRUE(voice->IsPlayingRandomVoice()) << "cooling down";
    ASSERT_TRUE(FramesUntil([&] { return !voice->IsPlayingRandomVoice(); }, 30));
    voice->OnPointerClick(tap);
    EXPECT_TRUE(voice->IsPlayingRandomVoice());
    voice->StopAllVoice();
    EXPECT_FALSE(voice->IsPlayingRandomVoice());
}

// With the sound banks set up, the voice's clip (Elsk's first tap voice, 0.5 s) loads: the next
// voice can start 2 s later, its length plus 2 s cut to whole seconds.
TEST_F(HomeMenuTest, ALoadedVoiceCoolsDownForItsLengthPlus2SecondsInWholeSeconds) {
    using Voice = KorvoAudioDefinition::OutGameCharacterVoice::Kind;
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    KorvoAudioDefinition::InstallAudioClipLoader();
    audio->Initialize();
    PlayerDataManager::Instance()->PlayerData->userInfo->homeCharacterId = 1;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    Home()->switchingButton->CustomOnClickCallBack();
    ASSERT_TRUE(
        FramesUntil([this] { return Home()->spineObject && Home()->spineObject->activeInHierarchy(); }));
    auto* voice = Home()->spineObject->GetComponent<CharacterTapVoicePlayer>();
    ASSERT_NE(voice, nullptr);
    voice->SetRandomVoiceKindList({Voice::CharaTapRandom1_Elsk});
    OwnCharacters({1});

    engine::PointerEventData tap;
    voice->OnPointerClick(tap);
    ASSERT_TRUE(voice->IsPlayingRandomVoice());
    ASSERT_TRUE(
        FramesUntil([&] { return audio->GetOutGameVoiceLength(Voice::CharaTapRandom1_Elsk) > 0.0f; }, 10));
    EXPECT_NEAR(audio->GetOutGameVoiceLength(Voice::CharaTapRandom1_Elsk), 0.5f, 0.01f);
    Frames(110);
    EXPECT_TRUE(voice->IsPlayingRandomVoice()) << "still cooling down after 1.8 s";
    voice->OnPointerClick(tap);
    ASSERT_TRUE(FramesUntil([&] { return !voice->IsPlayingRandomVoice(); }, 20)) << "free again at 2 s";
    voice->OnPointerClick(tap);
    EXPECT_TRUE(voice->IsPlayingRandomVoice());
}

namespace {

// Quest 10002 (10 stamina) on its sample schedule, quest 10003 past its schedule, both among the
// player's event stages.
class AutoQuestTest : public HomeMenuTest {
  protected:
    std::string MasterPatch() const override {
        return "UPDATE master_quest_schedules SET end_time = 1704034801 WHERE quest_id = 10003;";
    }
    static void SetEventStages() {
        auto stages = std::make_shared<KorvoFunctionApp::UserStageList>();
        KorvoFunctionApp::StageLists events;
        events.stageType = static_cast<int>(KorvoFunctionApp::StageType::Event);
        events.stages =
            std::vector<KorvoFunctionApp::StageData>{{10002, 1, 1, true, false}, {10003, 1, 1, true, false}};
        stages->stageInfo = std::vector<KorvoFunctionApp::StageLists>{events};
        PlayerDataManager::Instance()->SetupQuestData(stages);
    }
};

}  // namespace

TEST_F(AutoQuestTest, TheAutoRepeatEndsWithItsMessageOrGoesOnWithEnoughStamina) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    SetEventStages();
    // No monthly pass: the cost is not doubled.
    PlayerDataManager::Instance()->PlayerData->purchaseData =
        std::make_shared<KorvoFunctionApp::PurchaseData>();
    const struct {
        const char* name;
        int questId;
        bool lost;
        int ap;
        const char* ending;  // null: it goes on
    } cases[] = {
        {"lost, though stamina and schedule allow", 10002, true, 60, "KEY_AUTO_REPEAT_END_3"},
        {"schedule over", 10003, false, 60, "KEY_AUTO_REPEAT_END_1"},
        {"one stamina short", 10002, false, 9, "KEY_AUTO_REPEAT_END_2"},
        {"stamina exactly the cost", 10002, false, 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDataManager::Instance()->PlayerData->ap = c.ap;
        PlayerDataManager::AutoQuestData& record = PlayerDataManager::Instance()->AutoQuest;
        record = {};
        record.RepeatQuest = true;
        record.IsLose = c.lost;
        record.RepeatingQuestId = c.questId;
        testsupport::LogCapture log;
        Home()->AutoQuest();
        for (int i = 0; i < 3; ++i)
            Frame();
        MessagePopup* message =
            PopupManager::Instance()->GetOpenningPopup<MessagePopup>(Category::MessagePopup);
        if (c.ending) {
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->titleText->text(),
                      GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_INFO"));
            EXPECT_EQ(message->bodyText->text(),
                      GameTextStringExtensions::GetOutGameLocalizedString(c.ending));
            EXPECT_FALSE(record.RepeatQuest || record.IsAutoQuestActive || record.IsLose);
            EXPECT_EQ(record.RepeatingQuestId, 0) << "the record is reset";
            message->Close();
            ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
        } else {
            EXPECT_EQ(message, nullptr);
            EXPECT_FALSE(record.RepeatQuest);
            EXPECT_TRUE(record.IsAutoQuestActive);
            EXPECT_EQ(record.RepeatingQuestId, 10002) << "the record stays for the run";
            EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                                     "[HomeController] The popup QuickMatchingPopup is not registered yet"));
        }
    }
    // Called again after a failed match: the request was used, the auto-repeat ends silently.
    Home()->AutoQuest();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(PopupManager::Instance()->GetPopupCount(), 0);
    EXPECT_FALSE(PlayerDataManager::Instance()->AutoQuest.IsAutoQuestActive);
    EXPECT_EQ(PlayerDataManager::Instance()->AutoQuest.RepeatingQuestId, 0);
}
