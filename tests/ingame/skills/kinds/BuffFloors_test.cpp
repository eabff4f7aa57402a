// The buff floors on the real pools and their content templates: the lender's set-up of each
// kind, the heal floor's ending, and player 1's battle-timing buffs placing them on its walk among
// an enemy, with the pools balanced after the player is disabled and after the area clears.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/skills/kinds/BuffFloors/BuffFloorObjects.h"
#include "ingame/skills/kinds/BuffFloors/BuffSkillObjectFloors.h"
#include "support/LogCapture.h"

namespace attacktest {
namespace {

using FloorSkill = SkillDefs::Kind;

// The four tail arguments are the same for each buff, so the buffs of these tests differ by their
// skill id alone.
BuffInfo FloorBuff(int buffSkillId) {
    return BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), buffSkillId, 1, 0, 0, 0);
}

class BuffFloorsTest : public AttackTest {
  protected:
    // The fixture leaves early after a fatal failure in the base set-up, since the player look-up
    // below needs what that set-up made. The player then stands with its centre at (10, 10), the
    // point the walk and the enemy's place are measured from.
    void SetUp() override {
        AttackTest::SetUp();
        if (HasFatalFailure()) return;
        player = players->GetPlayerById(1);
        Centre(*player, engine::Vector3(10.0f, 10.0f, 0.0f));
        Step();
    }

    // Puts the player's centre, not its transform's origin, at the point: the offset between them
    // is taken off first. Transform and body get the same place, so neither holds the old one at
    // the next step, and the zeroed velocity keeps the body from drifting on from it.
    static void Centre(Player& p, engine::Vector3 centre) {
        const engine::Vector3 at = centre - p.GetCenterOffset();
        p.transform()->SetPosition(at);
        if (p.rigidbody2d) {
            p.rigidbody2d->SetPosition(engine::Vector2(at.x, at.y));
            p.rigidbody2d->SetVelocity(engine::Vector2::zero);
        }
    }
    // Replaces the player's whole buff set instead of adding to it, so after the call it holds
    // just the listed buffs. It needs the player that SetUp finds.
    void Buffs(const std::vector<BuffInfo>& own) {
        player->buffParams = std::make_unique<PlayerBuffParams>();
        player->buffParams->Setup(*player, false, own, {}, {}, *player->CharacterMaster, {},
                                  &players->PartyBuffParams());
    }
    // The capacity of the kind's pool (AttackFixture's content kinds) less its idle objects.
    int Out(Kind kind) const {
        // For example a pool of 15 with 14 idle objects has 1 out.
        for (const auto& [pooled, count] : kContentKinds)
            if (pooled == kind) return count - Idle(kind);
        // A kind without a pool in the table gives -1, which matches neither 0 nor 1, so a wrong
        // kind fails the check instead of passing as an empty count.
        return -1;
    }

    // Declared before its scope: members are destroyed in reverse order, so the lender is
    // uninstalled before it is destroyed.
    BuffFloorObjects floors;
    Installed<IBuffFloorObjects>::Scope floorsScope{floors};
    Player* player = nullptr;
};

TEST_F(BuffFloorsTest, TheLenderSetsEachKindUpAtThePlayersCentreOrAsItsChild) {
    struct Case {
        FloorSkill kind;
        Kind catalogue;
        IBuffFloorObjects::Switches switches;
    };
    // The three floors that slow, ice and electrify share these switches; the field and the heal
    // floor carry their own in the table.
    const IBuffFloorObjects::Switches floor{false, true, true, true, false, false};
    const Case cases[] = {
        {FloorSkill::BuffSkillObjectSlowDownFloor, Kind::BuffSkillObjectSlowDownFloor, floor},
        {FloorSkill::BuffSkillObjectIcedFloor, Kind::BuffSkillObjectIcedFloor, floor},
        {FloorSkill::BuffSkillObjectElectricFloor, Kind::BuffSkillObjectElectricFloor, floor},
        {FloorSkill::BuffSkillObjectSlowDownFields,
         Kind::BuffSkillObjectSlowDownField,
         {false, true, false, false, false, true}},
        {FloorSkill::BuffSkillObjectHealHpFloor,
         Kind::BuffSkillObjectHealHpFloor,
         {false, false, true, false, false, false}},
    };
    // Each case gives its floor back before the next begins, so the count out reads 1 and then 0
    // on every pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        EXPECT_EQ(BuffFloorObjects::CatalogueKindOf(c.kind), c.catalogue);
        const engine::ObjectRef<engine::Behaviour> lent = floors.Lend(*player, Params(c.kind, 1), c.switches);
        // The lender hands out a plain Behaviour. The cast gives null for a lent object of another
        // type, which the assertion catches before the checks read through it.
        auto* object = dynamic_cast<AttackSkillCommonBase*>(lent.Get());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->LoadedObjects(), c.catalogue);
        EXPECT_EQ(object->SkillKind(), c.kind);
        EXPECT_EQ(object->CanSelfDestroy(), c.switches.canSelfDestroy);
        EXPECT_EQ(Out(c.catalogue), 1);
        if (c.switches.childOfPlayer)
            EXPECT_EQ(object->transform()->parent(), player->transform());
        else
            EXPECT_EQ(object->transform()->parent(), nullptr);
        // Compared in world space, so one check serves both the floor that is the player's child
        // and those without a parent.
        EXPECT_LT((object->transform()->position() - player->GetCenterPosition()).magnitude(), 1e-4f);
        Steps(2);
        EXPECT_FALSE(object->IsReleased());
        floors.Disappear(*object);
        // From here on only the ref is read; the raw pointer would still point at the pooled
        // object and could not show that the lending has ended.
        EXPECT_EQ(lent.Get(), nullptr) << "the ref reads as none once the floor is back";
        EXPECT_EQ(Out(c.catalogue), 0);
    }
    // A skill that is no floor has no catalogue kind.
    EXPECT_EQ(BuffFloorObjects::CatalogueKindOf(FloorSkill::Rock), Kind::None);
}

TEST_F(BuffFloorsTest, TheHealFloorsEndingFiresItsAnimatorsEnd) {
    // Five switches are given here, which leaves the sixth at its default.
    const engine::ObjectRef<engine::Behaviour> lent = floors.Lend(
        *player, Params(FloorSkill::BuffSkillObjectHealHpFloor, 1), {false, false, true, false, false});
    auto* heal = dynamic_cast<BuffSkillObjectHealHpFloor*>(lent.Get());
    ASSERT_NE(heal, nullptr);
    ASSERT_NE(heal->animator.Get(), nullptr);
    // The steps let the animator reach its loop, so the change to the ending state below can be
    // told from its start.
    Steps(2);
    EXPECT_TRUE(heal->animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    floors.BeginEnding(*heal);
    // No step lies between the call and this check: BeginEnding itself has to change the state.
    EXPECT_TRUE(heal->animator->GetCurrentAnimatorStateInfo(0).IsName("End"));
    floors.Disappear(*heal);
}

TEST_F(BuffFloorsTest, TheWalkPlacesFloorsThatHitAnEnemyAndThePoolsBalanceAfterADisableAndTheAreaClear) {
    // The enemy stands 3 units to the right of the player's start, just where the walk ends, so
    // the player lays floors on its way to it.
    EnemyObject* enemy = MakeEnemy(engine::Vector3(13.0f, 10.0f, 0.0f), 1);
    ASSERT_NE(enemy, nullptr);
    Buffs({FloorBuff(1031), FloorBuff(1030), FloorBuff(1034)});
    player->AppearSlowdownField();
    // The token is tied to the player's destruction, not its disabling, so the two loops started
    // below are not cancelled through it when the object is switched off later.
    const engine::CancellationToken token = player->GetCancellationTokenOnDestroy();
    PlayerBuffParams::AppearPlayerIcedFloorAsync(*player, token).Forget();
    PlayerBuffParams::AppearPlayerFootprintsAsync(*player, token).Forget();
    Step();
    // Six moves of 0.5 take the centre from x 10 to 13. The iced floor's 2.5 units are reached on
    // the fifth move and the heal floor's 3 on the sixth, so neither kind can be due a second time
    // yet.
    for (int step = 1; step <= 6; ++step) {
        Centre(*player, engine::Vector3(10.0f + 0.5f * static_cast<float>(step), 10.0f, 0.0f));
        Step();
    }
    EXPECT_EQ(Out(Kind::BuffSkillObjectSlowDownField), 1);
    EXPECT_EQ(Out(Kind::BuffSkillObjectIcedFloor), 1) << "one after 2.5 units";
    EXPECT_EQ(Out(Kind::BuffSkillObjectHealHpFloor), 1) << "one after 3 units";
    Steps(5);
    EXPECT_LT(enemy->BuffProcesser().GetCalcParams().MoveSpeedRate, 1.0f)
        << "the enemy on the floors is slowed";

    player->gameObject()->SetActive(false);
    // Read before any step, so the floor must go back during the deactivation itself.
    EXPECT_EQ(Out(Kind::BuffSkillObjectHealHpFloor), 0) << "the disable gave the heal floor back";
    player->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Out(Kind::BuffSkillObjectSlowDownField), 1) << "re-activated with its field, no second one";

    // The state is set directly, without playing the area to its end; one step must be enough for
    // all three kinds to go back.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    Step();
    for (const auto& [kind, count] :
         {std::pair{Kind::BuffSkillObjectIcedFloor, 15}, std::pair{Kind::BuffSkillObjectSlowDownField, 5},
          std::pair{Kind::BuffSkillObjectHealHpFloor, 15}}) {
        EXPECT_EQ(Out(kind), 0) << NameOf(kind) << ": lent minus returned after the area clear";
    }
    // Put back so that the tear-down runs in the ordinary state.
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
}

// The heal floor's content template without its animator field.
class HealFloorWithoutAnimator : public BuffFloorsTest {
  protected:
    // Every other kind keeps its real template; only the heal floor's text is cut before it is
    // registered.
    void RegisterContentKind(Kind kind) override {
        if (kind != Kind::BuffSkillObjectHealHpFloor) return RegisterContentTemplate(kind);
        std::ifstream file(std::string(KORVO_SOURCE_DIR) + "/content/assets/" +
                           std::string(kIngameAssetRoot) + "/" +
                           std::string(IngameManagerBase::IngameCommonResources()[kind].address));
        std::stringstream content;
        content << file.rdbuf();
        std::string text = content.str();
        const std::size_t field = text.find(R"("animator")");
        // An unreadable file gives an empty text, so it fails here too.
        ASSERT_NE(field, std::string::npos);
        // Cuts from the comma before the field to the first closing brace after it, so the text
        // stays well formed: {"a":1,"animator":{"id":7},"b":2} becomes {"a":1,"b":2}. This needs a
        // field that is not the first and whose value is an object with no braces inside.
        const std::size_t from = text.rfind(',', field);
        text.erase(from, text.find('}', field) + 1 - from);
        RegisterTemplate(AssetName(kind), text);
    }
};

TEST_F(HealFloorWithoutAnimator, IsOneErrorNamingTemplateAndFieldAndTheFloorsStillHealAndGoBack) {
    testsupport::LogCapture log({"BuffSkillObjectHealHpFloor lacks animator"});
    Buffs({FloorBuff(1030)});
    // At half of the maximum there is room to heal; a player at full health could not show a gain.
    player->statuses.SetHp(player->statuses.MaxHp / 2, PlayerStatuses::HpChangingReason::Damage);
    const int hp = player->statuses.CurrentHp();
    // Applied directly, without a walk: each call places one floor, so two are out.
    player->buffParams->ApplyNoConditionBattleTimingBuff(BuffSkillBattleTiming::OnFootprints);
    player->buffParams->ApplyNoConditionBattleTimingBuff(BuffSkillBattleTiming::OnFootprints);
    EXPECT_EQ(Out(Kind::BuffSkillObjectHealHpFloor), 2);
    auto* heal = dynamic_cast<BuffSkillObjectHealHpFloor*>(
        player->buffParams->HealHpFloorBuffList().front()->EffectObject().Get());
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->animator.Get(), nullptr);
    // One step more than a second at 60 steps a second.
    Steps(61);
    EXPECT_GT(player->statuses.CurrentHp(), hp) << "the floors heal";
    Steps(4 * 60 + 121);
    EXPECT_EQ(Out(Kind::BuffSkillObjectHealHpFloor), 0) << "and go back after their ending time";
    // Two floors were lent without an animator, yet the error comes once and not per floor.
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace attacktest
