// The quest's end on a manual clock: the result record, its request to the facade (the QuestResult
// endpoint is a double until the back end's quest endpoints exist), the result panel's data, the
// game over's wait, the retirement, the refusals and the business-day check.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "backend/records/QuestResultRequestParameter.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/QuestStartSelection.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;
using Status = InGameQuestFlow::GameOverStatus;
using KorvoFunctionApp::QuestEndType;

// What the double endpoint saw and how it answers.
struct ResultServer {
    // Accept fills an answer and hands it to the success callback. Refuse returns normally with
    // IsSuccess false and no callback. Critical publishes a critical error and then throws it.
    enum class Answer { Accept, Refuse, Critical };
    Answer answer = Answer::Accept;
    // Taken when the struct is built, so assigning a fresh ResultServer also moves the start to
    // that moment. The business-day test overwrites it.
    JstDateTime questStartTime = TimeUtility::JstNow();
    int calls = 0;
    // Empty until a request arrives, so comparing it with an end type also fails when nothing was
    // sent.
    std::optional<QuestEndType> endType;
    // Starts at -1 because 0 is a real answer: a quest lost in area 1 reports 0 cleared areas.
    int clearAreaNumber = -1;
    int stageId = 0;
    std::vector<KorvoFunctionApp::clearTime> clearTimes;
    std::vector<KorvoFunctionApp::skillData> skills;
    // Each id becomes one drop with a count of 2 in the accepted answer.
    std::vector<int> dropIds{161000};
};

// One instance serves one request, so all that a test reads afterwards is kept in the
// ResultServer. It is held by reference and must outlive the endpoint.
class DoubleQuestResult final : public IRequestAPI {
  public:
    explicit DoubleQuestResult(ResultServer& server) : server_(server) {}
    engine::Task<void> Request(FailedAction, const IRequestParameter& param,
                               engine::CancellationToken) override {
        // A parameter of another type ends the request uncounted, and IsSuccess stays false.
        const auto* result = dynamic_cast<const QuestResultRequestParameter*>(&param);
        if (!result) co_return;
        // The request is noted before the answer is chosen, so refused and critical requests can
        // be counted and inspected too.
        ++server_.calls;
        server_.endType = result->QuestEndType;
        server_.clearAreaNumber = result->ClearAreaNumber;
        server_.stageId = result->StageId;
        server_.clearTimes = result->ClearTimes;
        server_.skills = result->Skills;
        if (server_.answer == ResultServer::Answer::Critical) {
            const KorvoApiException error("QuestResult : refused by the double");
            // Published before it is thrown, so the handler has this text by the time the caller
            // sees the exception. The refusal test then checks that the flow adds no second
            // message of its own.
            ExceptionHandler<KorvoCriticalException>::Publish(error);
            throw error;
        }
        // On a refusal the callback is skipped, which leaves IsSuccess as the one sign the caller
        // gets.
        success_ = server_.answer == ResultServer::Answer::Accept;
        if (!success_) co_return;
        KorvoFunctionApp::QuestResultData data;
        data.addExperienceData = std::make_shared<KorvoFunctionApp::AddExperienceData>();
        // Experience comes first, then level: 100 at level 5 before the quest and 180 at level 6
        // after it. The panel test looks for the levels 5 and 6.
        data.addExperienceData->beforeInfo =
            std::make_shared<KorvoFunctionApp::ExperienceInfo>(KorvoFunctionApp::ExperienceInfo{100, 5});
        data.addExperienceData->afterInfo =
            std::make_shared<KorvoFunctionApp::ExperienceInfo>(KorvoFunctionApp::ExperienceInfo{180, 6});
        KorvoFunctionApp::MultiPlayerInfo other;
        other.userName = "other";
        other.userRank = 12;
        other.characterId = 3;
        other.isFriend = true;
        data.multiPlayerInfos = std::vector{other};
        data.dropItem.emplace();
        for (const int itemId : server_.dropIds) {
            KorvoFunctionApp::QuestItemData drop;
            drop.itemId = itemId;
            drop.num = 2;
            data.dropItem->push_back(drop);
        }
        data.questStartTime = server_.questStartTime;
        // The clear test expects type 1 to show as a double AP quest. The multiplier 12000 differs
        // from the 10000 of a developer start, so finding it on the panel proves that it came from
        // this answer.
        data.apBoostType = 1;
        data.playerExtMultiplier = 12000;
        if (result->SuccessCallBack) result->SuccessCallBack(data);
    }
    bool IsSuccess() const override { return success_; }

  private:
    ResultServer& server_;
    bool success_ = false;
};

// Runs a whole quest against a scripted ResultServer and keeps the flow's log lines. A test sets
// results_, installs the endpoint if it wants one, calls Build and then steps frames until the
// state it needs.
class QuestResultTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // A fatal assertion in the base SetUp leaves that function but not this one, so the
        // failure has to be checked before building on the fixture.
        if (HasFatalFailure()) return;
        logId_ = engine::Debug::AddLogCallback(
            [this](const std::string& message, const std::string&, engine::LogType) {
                // Just these two prefixes are kept, so lines_.back() means the last result or flow
                // line, whatever else was logged after it.
                if (message.rfind("[Result] ", 0) == 0 || message.rfind("[InGameQuestFlow] ", 0) == 0)
                    lines_.push_back(message);
            });
        server_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    }
    void TearDown() override {
        // The callback captures this fixture, so it is removed before the base class tears the
        // rest down.
        engine::Debug::RemoveLogCallback(logId_);
        QuestTest::TearDown();
        PlayerDataManager::Destroy();
        // The start record is shared state outside the fixture. Left set, it would make the next
        // test's quest look like one started by a logged-in user.
        QuestStartRecord::Current().reset();
    }
    void InstallEndpoint() {
        // The factory builds a new double for each request and reads results_ through a reference,
        // so a test may still change the answer after installing the endpoint.
        server_->SetQuestResultEndpoint([this] { return std::make_unique<DoubleQuestResult>(results_); });
    }
    // Starts the quest through the scene controller; loggedIn: for a logged-in user, as the normal
    // flow starts it (the result is sent), else as the developer start does.
    void Build(int questId, bool loggedIn) {
        // Both records are cleared first because some tests build several quests in a row, and a
        // developer start must not inherit the login of the build before it.
        PlayerDataManager::Destroy();
        QuestStartRecord::Current().reset();
        if (loggedIn) {
            RecordLoggedInQuestStart(questId);
        }
        WriteSoloRoom(questId, 7);
        BuildIngameScene();
    }
    // Null while there is no manager, so conditions that start stepping right after Build test the
    // pointer before using it.
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }
    // Gives false when the frames run out first. The quest plays on without input from the test,
    // so the default has to cover a full clear of quest 90001.
    bool RunUntilFinished(int frames = 4000) {
        return StepUntil([this] { return Flow() && Flow()->IsFinished(); }, frames);
    }
    bool RunUntilGaming() {
        return StepUntil([this] { return Flow() && Flow()->IsGaming(); }, 2000);
    }
    // Returns the first result line, or an empty string if there is none. Tests that run several
    // quests clear lines_ between them, or they would read the earlier quest's line.
    std::string ResultLine() const {
        for (const std::string& line : lines_)
            if (line.rfind("[Result] ", 0) == 0) return line;
        return "";
    }

    int logId_ = 0;
    std::vector<std::string> lines_;
    ServerAccessManager* server_ = nullptr;
    ResultServer results_;
};

// The record of each way a quest ends, built on a flow standing in the given area.
TEST_F(QuestResultTest, TheRecordCarriesTheEndTypeTheAreaAndTheFixedValues) {
    // A clear counts the area the flow stands in, and any other end counts the area before it. So
    // a clear in area 3 gives 3, the timer running out in area 2 gives 1, and a death in area 1
    // gives 0.
    struct Case {
        bool cleared;
        Status status;
        int area;
        QuestEndType endType;
        int clearAreaNumber;
    };
    const Case cases[] = {
        {true, Status::None, 2, QuestEndType::Clear, 2},
        {true, Status::None, 3, QuestEndType::Clear, 3},
        {false, Status::PlayerDead, 1, QuestEndType::Lose, 0},
        {false, Status::AreaTimerOver, 2, QuestEndType::Lose, 1},
        {false, Status::Retire, 1, QuestEndType::Retired, 0},
        {false, Status::DisconnectMultiplay, 3, QuestEndType::Retired, 2},
    };
    Build(90001, false);
    ASSERT_TRUE(RunUntilGaming());
    for (const Case& c : cases) {
        // Each case gets a flow of its own beside the running quest's, so that area and status can
        // be set freely without playing up to them.
        InGameQuestFlow* flow = engine::GameObject::Create("Flow")->AddComponent<InGameQuestFlow>();
        flow->Setup(90001, c.area, 1, 0.0f, {}, InGameQuestFlow::InGameBGM::Kind::None);
        flow->SetGameOverStatus(c.status);
        // The record is built directly and sent nowhere, so this test needs no endpoint.
        const QuestResultRequestParameter record =
            flow->BuildQuestResult(c.cleared, flow->GetEnemyDestructionCountInfo());
        EXPECT_EQ(record.QuestEndType, c.endType) << "area " << c.area;
        EXPECT_EQ(record.ClearAreaNumber, c.clearAreaNumber) << "area " << c.area;
        // Play time and coins are the same constants in every case, whatever the flow did.
        EXPECT_EQ(record.PlayTime, 999);
        EXPECT_EQ(record.DropCoin, 9999);
        EXPECT_EQ(record.StageId, 90001);
        EXPECT_EQ(record.PlayType, 1);
        // Fatal, because front() on an empty vector in the next check would be undefined.
        ASSERT_FALSE(record.ClearTimes.empty());
        EXPECT_EQ(record.ClearTimes.front().area, 0);
        EXPECT_EQ(record.TotalDamage, 0);
        ASSERT_NE(record.CharacterDamages, nullptr);
        EXPECT_TRUE(record.CharacterDamages->empty());
        ASSERT_NE(record.EnemyDestroyByEnemyRace, nullptr);
        engine::Object::Destroy(flow->gameObject());
    }
}

TEST_F(QuestResultTest, AClearFromTheOutGameSendsItsResultAndBuildsThePanelFromTheAnswer) {
    InstallEndpoint();
    Build(90001, true);
    // Both areas are played to the end here, and the result panel is closed on the way, before
    // IsFinished turns true.
    ASSERT_TRUE(RunUntilFinished()) << ::testing::PrintToString(lines_);
    EXPECT_EQ(results_.calls, 1);
    EXPECT_EQ(results_.endType, QuestEndType::Clear);
    EXPECT_EQ(results_.clearAreaNumber, 2);
    EXPECT_EQ(results_.stageId, 90001);
    // The whole quest, then areas 1 and 2.
    ASSERT_EQ(results_.clearTimes.size(), 3u);
    EXPECT_EQ(results_.clearTimes[0].area, 0);
    EXPECT_EQ(results_.clearTimes[1].area, 1);
    EXPECT_EQ(results_.clearTimes[2].area, 2);
    const std::optional<GameResultPanelParam>& panel = Flow()->ResultPanelParam();
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->QuestId, 90001);
    EXPECT_TRUE(panel->IsClear);
    // Expected false although Build wrote a solo room. The answer names another player, and the
    // panel lists two participants.
    EXPECT_FALSE(panel->IsSolo);
    EXPECT_TRUE(panel->IsDoubleAp);
    EXPECT_EQ(panel->PlayerExtMultiplier, 12000);
    EXPECT_EQ(panel->ExpBeforeInfo.level, 5);
    EXPECT_EQ(panel->ExpAfterInfo.level, 6);
    // This device's player comes first, followed by the one player named in the answer. The fatal
    // check guards the indexing below.
    ASSERT_EQ(panel->PartocopantList.size(), 2u);
    EXPECT_EQ(panel->PartocopantList[0].RankValue, 5);
    EXPECT_FALSE(panel->PartocopantList[0].IconMParam.IsFriend);
    EXPECT_EQ(panel->PartocopantList[1].PlayerName, "other");
    EXPECT_EQ(panel->PartocopantList[1].RankValue, 12);
    EXPECT_TRUE(panel->PartocopantList[1].IconMParam.IsFriend);
    ASSERT_EQ(panel->DisplayDropItemList.size(), 1u);
    EXPECT_EQ(panel->DisplayDropItemList[0].itemId, 161000);
    EXPECT_EQ(ResultLine(),
              "[Result] Clear, quest 90001: kills 0, team level 1 -> 1, experience +0, tap items picked 0, "
              "used 0; sent");
    EXPECT_TRUE(CriticalRecorder::Messages().empty())
        << ::testing::PrintToString(CriticalRecorder::Messages());
    // The BGM is stopped at the clear.
    EXPECT_EQ(audio_->PlayingInGameBGM(), KorvoAudioDefinition::InGameBGM::Kind::None);
}

// A select box among the drops: once the result panel is closed the quest waits for the select-box
// notice, on the real popup framework, and finishes when it is closed.
TEST_F(QuestResultTest, ASelectBoxAmongTheDropsIsNoticedBeforeTheQuestFinishes) {
    // Declared ahead of Build, so the popup table and the manager made from the template exist
    // before the flow asks for the notice.
    PopupTable popups{registry_};
    RegisterOutGameUiPopups(popups);
    engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
    // The first id is the default drop, so the second one is what brings up the notice.
    results_.dropIds = {161000, 800001};
    InstallEndpoint();
    Build(90001, true);
    MessagePopup* notice = nullptr;
    // Stepping also stops when the quest finishes. A missing notice is then reported by the check
    // below instead of using up all the frames.
    ASSERT_TRUE(StepUntil(
        [&] {
            notice = PopupManager::Instance()->GetOpenningPopup<MessagePopup>(
                PopupDefinition::PopupCategory::MessagePopup);
            return notice != nullptr || (Flow() && Flow()->IsFinished());
        },
        4000));
    ASSERT_NE(notice, nullptr) << "the quest finished without the notice";
    EXPECT_EQ(notice->titleText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_SELECTBOX_GET_TITLE));
    // With the notice left open, 120 more frames must not finish the quest. This shows a real wait
    // and not just a popup drawn over the ending.
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_FALSE(Flow()->IsFinished()) << "the end waits for the notice";
    notice->Close();
    ASSERT_TRUE(RunUntilFinished(600));
}

// The clear times run from each opening's end on the game clock: the whole quest from area 1's,
// each area from its own to its clear.
TEST_F(QuestResultTest, TheClearTimesRunFromTheOpeningsToTheClears) {
    InstallEndpoint();
    Build(90001, true);
    // Each moment is taken on the first frame its condition holds, and the empty check keeps later
    // frames from overwriting it. The four are filled in the order the quest reaches them.
    std::optional<double> start1, clear1, start2, questClear;
    const auto now = [] { return engine::Time::realtimeSinceStartupAsDouble(); };
    ASSERT_TRUE(StepUntil(
        [&] {
            InGameQuestFlow* flow = Flow();
            if (!flow) return false;
            if (!start1 && flow->IsGaming() && flow->AreaId() == 1) start1 = now();
            // Any phase other than 0 means that an area clear is running, and the first one seen
            // belongs to area 1.
            if (!clear1 && flow->AreaClearPhase() != 0) clear1 = now();
            if (!start2 && flow->IsGaming() && flow->AreaId() == 2) start2 = now();
            if (!questClear && flow->IsGameCleared()) questClear = now();
            return flow->IsFinished();
        },
        4000))
        << ::testing::PrintToString(lines_);
    ASSERT_TRUE(start1 && clear1 && start2 && questClear);
    // Cuts to whole seconds, so 12.9 s counts as 12. The sent values are compared exactly, which
    // requires the flow to cut them the same way.
    const auto seconds = [](double from, double to) { return static_cast<int>(to - from); };
    ASSERT_EQ(results_.clearTimes.size(), 3u);
    EXPECT_EQ(results_.clearTimes[0].clearSec, seconds(*start1, *questClear));
    EXPECT_EQ(results_.clearTimes[1].clearSec, seconds(*start1, *clear1));
    EXPECT_EQ(results_.clearTimes[2].clearSec, seconds(*start2, *questClear));
    // The area change and the second opening lie between the two areas' times.
    EXPECT_GT(results_.clearTimes[0].clearSec,
              results_.clearTimes[1].clearSec + results_.clearTimes[2].clearSec);
}

// The won and the lost quest both report the current player's skills: its weapon first, then its
// other attack skills in the order it took them, each with its level.
TEST_F(QuestResultTest, TheResultListsTheCurrentPlayersSkillsWeaponFirst) {
    InstallEndpoint();
    // Quest 90002 ends in a loss by its area timer and quest 90001 in a clear, so both paths to
    // the result are covered.
    for (const int questId : {90002, 90001}) {
        SCOPED_TRACE(questId);
        // Starts from an empty record, so the second quest cannot pass on the skills sent by the
        // first.
        results_ = ResultServer{};
        Build(questId, true);
        ASSERT_TRUE(RunUntilFinished()) << ::testing::PrintToString(lines_);
        const Player* player = PlayerManager::Instance()->CurrentPlayer();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->playerSkills, nullptr);
        const PlayerSkills& owned = *player->playerSkills;
        const SkillDefs::Kind weapon = owned.GetCurrentEquipmentSkill();
        ASSERT_NE(weapon, SkillDefs::Kind::None);
        // The expectation is read from the live player after the finish, which is why the scene is
        // destroyed only at the end of the turn.
        std::vector<std::pair<int, int>> expected{
            {static_cast<int>(weapon), owned.GetAttackSkillLevel(weapon)}};
        for (const SkillDefs::Kind kind : owned.OrderedAttackSkillKinds())
            if (kind != weapon)
                expected.emplace_back(static_cast<int>(kind), owned.GetAttackSkillLevel(kind));
        std::vector<std::pair<int, int>> sent;
        for (const KorvoFunctionApp::skillData& skill : results_.skills)
            sent.emplace_back(skill.skillId, skill.level);
        EXPECT_EQ(sent, expected);
        // Guards against both lists agreeing on an unlearned weapon at level 0.
        EXPECT_GE(expected.front().second, 1);
        DestroyIngameScene();
        lines_.clear();
    }
}

// A partner AI that notes its destruction (the partner-AI library is not in this build).
class NotingPartnerAi final : public INPCPlayerProcesser {
  public:
    explicit NotingPartnerAi(std::vector<int>& destroyed, int playerId)
        : destroyed_(destroyed), playerId_(playerId) {}
    void UpdateActorAI() override {}
    void ResetAndActivate() override {}
    void DeactivateActorAI(ActivateTarget) override {}
    // Adds an entry on every call, so destroying the same partner twice would show up as a
    // duplicate id.
    void DestroyActorAI() override { destroyed_.push_back(playerId_); }

  private:
    std::vector<int>& destroyed_;
    int playerId_;
};

// The quest clear destroys the partner AI of every NPC-controlled player of this device and the
// players drop it.
TEST_F(QuestResultTest, TheQuestClearDestroysThePartnersAi) {
    std::vector<int> destroyed;
    INPCPlayerProcesser::SetFactory([&destroyed](Player& player, bool) {
        return std::make_unique<NotingPartnerAi>(destroyed, player.PlayerId);
    });
    // Takes the factory out again on every way out of the test, including a failed fatal check. It
    // is declared after the vector and so destroyed before it, which means that no factory is left
    // holding a reference to a dead vector.
    struct Uninstall {
        ~Uninstall() { INPCPlayerProcesser::SetFactory({}); }
    } uninstall;
    Build(90001, false);
    ASSERT_TRUE(RunUntilGaming());
    // Collected while the quest still runs, because after the clear the players no longer hold the
    // processers this loop looks for.
    std::vector<int> partners;
    for (const auto& [id, player] : PlayerManager::Instance()->Players())
        if (player.Get() && player->NpcProcesser()) partners.push_back(player->PlayerId);
    // Without a partner, the comparison of the two lists below would pass on two empty ones.
    EXPECT_FALSE(partners.empty());
    ASSERT_TRUE(StepUntil([this] { return Flow()->IsGameCleared(); }, 4000));
    Step();
    // Compares ids, count and order: each partner is destroyed exactly once, in the order of the
    // player list.
    EXPECT_EQ(destroyed, partners);
    for (const auto& [id, player] : PlayerManager::Instance()->Players())
        EXPECT_EQ(player->NpcProcesser(), nullptr) << id;
    // Torn down while the vector is still in scope, because the partner AIs write to it through a
    // reference.
    DestroyIngameScene();
}

// An enemy of a kind as the kill counters see it.
class ScriptedKill final : public IInGameBuffEnemy {
  public:
    explicit ScriptedKill(EnemyDefs::Kind kind) : kind_(kind) {}
    EnemyDefs::Category GetEnemyCategory() const override { return EnemyDefs::Category::Common; }
    EnemyDefs::Kind GetEnemyKind() const override { return kind_; }
    int GetGaugeColorIndex() const override { return 0; }

  private:
    EnemyDefs::Kind kind_;
};

// A developer start sends nothing: its record holds the battle's own counts (the current player
// with its character's name, team level and class key; the team's experience and level from 0 and
// 1; no drops, no bonus), its line says so, and its result panel closes to the quest's finish.
TEST_F(QuestResultTest, ADeveloperStartSendsNothingAndBuildsThePanelFromItsOwnCounts) {
    // The endpoint is installed on purpose. Zero calls then mean that the quest chose not to send,
    // not that there was nowhere to send to.
    InstallEndpoint();
    // The experience raises levels: their panels take their left button instead of holding the
    // action for a tap.
    SkillSelectorAutoPick autoPick;
    const engine::Installed<SkillSelectorAutoPick>::Scope picking(autoPick);
    for (const bool win : {true, false}) {
        Build(90001, false);
        ASSERT_TRUE(RunUntilGaming());
        Player* player = PlayerManager::Instance()->CurrentPlayer();
        ASSERT_NE(player, nullptr);
        const ScriptedKill slime(EnemyDefs::Kind::FireSlime);
        const ScriptedKill bird(EnemyDefs::Kind::WaterBird);
        // The birds are killed first, yet the result line expects FireSlime 5 before WaterBird 3,
        // so the line does not follow the order of the kills.
        for (int i = 0; i < 3; ++i)
            player->KilledEnemy(bird);
        for (int i = 0; i < 5; ++i)
            player->KilledEnemy(slime);
        // Starting from experience 0 at level 1, 152 points lead to level 6. The panel, the rank
        // value and the result line must all agree on that.
        player->AddExp(152);
        if (!win) {
            // The cause is set before the event, so the game over state finds it when it starts.
            Flow()->SetGameOverStatus(Status::AreaTimerOver);
            ASSERT_TRUE(Flow()->SetStateEvent(Id::GameOver));
        }
        ASSERT_TRUE(RunUntilFinished()) << ::testing::PrintToString(lines_);
        EXPECT_EQ(results_.calls, 0);
        const std::optional<GameResultPanelParam>& panel = Flow()->ResultPanelParam();
        ASSERT_TRUE(panel.has_value());
        EXPECT_TRUE(panel->IsDeveloperStart);
        EXPECT_EQ(panel->IsClear, win);
        EXPECT_TRUE(panel->IsSolo);
        EXPECT_EQ(panel->KillCount, 8);
        EXPECT_EQ(panel->ExpBeforeInfo, (KorvoFunctionApp::ExperienceInfo{0, 1}));
        EXPECT_EQ(panel->ExpAfterInfo, (KorvoFunctionApp::ExperienceInfo{152, 6}));
        EXPECT_TRUE(panel->DisplayDropItemList.empty());
        EXPECT_FALSE(panel->IsDoubleAp);
        EXPECT_EQ(panel->QuestStartTime, Flow()->QuestStartTime());
        EXPECT_EQ(panel->PlayerExtMultiplier, 10000);
        ASSERT_EQ(panel->PartocopantList.size(), 1u);
        const GameResultPlayerPanelPalam& solo = panel->PartocopantList.front();
        EXPECT_EQ(solo.IconMParam.CharacterId, player->CharacterId);
        EXPECT_EQ(solo.PlayerName,
                  PlayerManager::Instance()->GetMasterDataCharacter(player->CharacterId)->name);
        EXPECT_EQ(solo.RankValue, 6);
        // A search limited to position 0 gives 0 only when the key begins with this prefix. The
        // rest of the key depends on the character.
        EXPECT_EQ(solo.ClassNameKey.rfind("KEY_CLASS_TYPE_", 0), 0u) << solo.ClassNameKey;
        EXPECT_EQ(ResultLine(),
                  std::string("[Result] ") + (win ? "Clear" : "Lose") +
                      ", quest 90001: kills 8 (FireSlime 5, WaterBird 3), team level 1 -> 6, "
                      "experience +152, tap items picked 0, used 0; not sent (developer start)");
        EXPECT_EQ(lines_.back(),
                  std::string("[InGameQuestFlow] Result closed (") + (win ? "win" : "lose") + ")");
        DestroyIngameScene();
        lines_.clear();
    }
}

// A request that fails leaves the quest unfinished with exactly one critical error published: the
// endpoint's own, or the flow's when none came (the hub then leads to the title).
TEST_F(QuestResultTest, ARefusedResultLeavesTheQuestUnfinishedWithOneCriticalError) {
    // The message is the full text of the one critical error expected. The endpoint's own text
    // replaces the flow's when the endpoint published one.
    struct Case {
        const char* name;
        bool endpoint;
        ResultServer::Answer answer;
        const char* message;
    };
    const Case cases[] = {
        {"refused", true, ResultServer::Answer::Refuse,
         "QuestResult : the result of quest 90001 was not accepted"},
        {"critical", true, ResultServer::Answer::Critical, "QuestResult : refused by the double"},
        {"no endpoint", false, ResultServer::Answer::Accept,
         "QuestResult : the result of quest 90001 was not accepted"},
    };
    for (const Case& c : cases) {
        const testsupport::LogCapture log({"QuestResult: no endpoint is installed"});
        // Emptied for each case, because the check below compares the whole list and not just its
        // last entry.
        CriticalRecorder::Messages().clear();
        results_ = ResultServer{};
        results_.answer = c.answer;
        // Removes the endpoint of the case before, so that the last case really runs without one.
        server_->SetQuestResultEndpoint({});
        if (c.endpoint) InstallEndpoint();
        Build(90001, true);
        ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGameCleared(); }, 4000)) << c.name;
        // Gives the request and any late reaction time to happen, so the checks for no finish and
        // no panel are not merely made too early.
        Frames(300);
        EXPECT_FALSE(Flow()->IsFinished()) << c.name;
        EXPECT_FALSE(Flow()->ResultPanelParam().has_value()) << c.name;
        EXPECT_EQ(CriticalRecorder::Messages(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(log.Contains(engine::LogType::Error, "no endpoint"), !c.endpoint) << c.name;
        DestroyIngameScene();
    }
}

// The same on the lose path (quest 90002 is lost by its area timer): no result panel, no finish,
// the flow's one critical error.
TEST_F(QuestResultTest, ARefusedLoseLeavesTheQuestUnfinishedWithOneCriticalError) {
    results_.answer = ResultServer::Answer::Refuse;
    InstallEndpoint();
    Build(90002, true);
    // Waits for the request itself, since a lost quest never reaches the cleared state that the
    // other refusal test waits for.
    ASSERT_TRUE(StepUntil([this] { return results_.calls > 0; }, 4000)) << ::testing::PrintToString(lines_);
    Frames(300);
    // Still one call after 300 more frames, so a refused result is not sent again.
    EXPECT_EQ(results_.calls, 1);
    EXPECT_EQ(results_.endType, QuestEndType::Lose);
    EXPECT_EQ(Flow()->CurrentState(), Id::GameOver);
    EXPECT_FALSE(Flow()->IsFinished());
    EXPECT_FALSE(Flow()->ResultPanelParam().has_value());
    EXPECT_EQ(Flow()->ResultPanel(), nullptr);
    EXPECT_EQ(CriticalRecorder::Messages(),
              std::vector<std::string>{"QuestResult : the result of quest 90002 was not accepted"});
}

TEST_F(QuestResultTest, AResultClosedOnAnotherBusinessDayPublishesTheDateChange) {
    InstallEndpoint();
    // A full day back falls on another business day whatever the hour of the test run, so no fixed
    // date is needed. The double reads the value when it answers, so setting it after the install
    // is early enough.
    results_.questStartTime = TimeUtility::JstNow() - std::chrono::hours(24);
    Build(90001, true);
    ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGameCleared(); }, 4000));
    // The player closes the panel; the check comes after it.
    StepUntil([] { return false; }, 300);
    EXPECT_FALSE(Flow()->IsFinished());
    EXPECT_EQ(CriticalRecorder::Messages(), std::vector<std::string>{ChangedDateException().what()});
}

// The area timer's game over goes on at once; any other waits 120 frames for the death to be seen.
TEST_F(QuestResultTest, OnlyTheAreaTimersGameOverSkipsTheDeathWait) {
    // The flag tells whether the quest is expected to have finished within the first 119 frames
    // after the game over.
    struct Case {
        Status status;
        bool finishedBefore120;
    };
    for (const Case c : {Case{Status::AreaTimerOver, true}, Case{Status::PlayerDead, false}}) {
        Build(90001, false);
        ASSERT_TRUE(RunUntilGaming());
        Flow()->SetGameOverStatus(c.status);
        ASSERT_TRUE(Flow()->SetStateEvent(Id::GameOver));
        // The result panel is closed as soon as it waits.
        StepUntil([] { return false; }, 119);
        EXPECT_EQ(Flow()->IsFinished(), c.finishedBefore120) << static_cast<int>(c.status);
        EXPECT_TRUE(RunUntilFinished(300)) << static_cast<int>(c.status);
        EXPECT_EQ(lines_.back(), "[InGameQuestFlow] Result closed (lose)");
        DestroyIngameScene();
        lines_.clear();
    }
}

TEST_F(QuestResultTest, TheAreaTimersGameOverSendsALoseOfTheAreaBefore) {
    InstallEndpoint();
    Build(90002, true);
    ASSERT_TRUE(RunUntilFinished()) << ::testing::PrintToString(lines_);
    EXPECT_EQ(results_.endType, QuestEndType::Lose);
    // The timer runs out in area 1, so no area counts as cleared.
    EXPECT_EQ(results_.clearAreaNumber, 0);
    // A loss still gets a result panel when its result is accepted, unlike a retirement.
    ASSERT_TRUE(Flow()->ResultPanelParam().has_value());
    EXPECT_FALSE(Flow()->ResultPanelParam()->IsClear);
    EXPECT_EQ(ResultLine(),
              "[Result] Lose, quest 90002: kills 0, team level 1 -> 1, experience +0, tap items picked 0, "
              "used 0; sent");
}

TEST_F(QuestResultTest, ARetirementSendsRetiredAndFinishesWithoutAResult) {
    InstallEndpoint();
    Build(90001, true);
    ASSERT_TRUE(RunUntilGaming());
    Flow()->SetGameOverStatus(Status::Retire);
    ASSERT_TRUE(Flow()->SetStateEvent(Id::GameOver));
    ASSERT_TRUE(RunUntilFinished(300));
    EXPECT_EQ(results_.endType, QuestEndType::Retired);
    EXPECT_EQ(results_.clearAreaNumber, 0);
    // The last line is the result itself. With a panel, a line about closing it would have
    // followed.
    EXPECT_EQ(lines_.back(),
              "[Result] Retired, quest 90001: kills 0, team level 1 -> 1, experience +0, tap items picked 0, "
              "used 0; sent");
    // The action pause is still requested after the finish, so the battle does not resume behind a
    // retired quest.
    EXPECT_TRUE(GameManager::Instance()->requestActionPause);
}

}  // namespace
}  // namespace questtest
