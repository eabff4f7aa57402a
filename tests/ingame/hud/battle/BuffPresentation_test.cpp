// The visible side of the in-game buffs on the real player and HUD: the generic effect's runs and
// their hand-over, the Ivret wait, the popups of buffs and debuffs with the stun's lifetime, the
// owners that show none, a popup template that lacks its text, and the thunder-mark icon, with the
// effects, popups and icon lent from the pools of the content templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudPlayerFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/hud/InGameDebuffIcons.h"
#include "ingame/hud/InGameMessagePopupUI.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/support/BuffTargets.h"
#include "masterdata/tables/BuffTables.h"
#include "support/LogCapture.h"

namespace buffpresentationtest {

using Loaded = IngameManagerDefs::LoadedObjects;
using Status = InGameBuffProcesser::BuffEffectStatus;
using BuffKind = InGameBuffDefs::Kind;

// Adds nothing to its base: it is the component type the fixture creates the in-game manager with.
// SetUp registers the templates in it, then builds and warms its pools, and the tests read from
// those pools how many objects are lent out.
class PresentationCatalogue : public IngameManagerBase {};

// A buff target with a transform of its own, ended by hand.
struct Target final : IBuffEffectTarget, IInGameBufPopupBaseObject {
    explicit Target(engine::Transform* transform) : transform_(transform) {}
    engine::Transform* MyTransform() override { return transform_; }
    bool IsPause() override { return false; }
    // Constant and apart from engine time, so a target's buffs move on by the number of Progress
    // calls and not by the frames stepped.
    float GetActionDT() override { return 1.0f; }
    engine::Vector3 GetBuffEffectOffset() override { return {}; }
    float GetBuffEffectScale() override { return 1.0f; }
    engine::Vector3 GetCenterPosition() const override { return {}; }
    float HpRate() const override { return 1.0f; }
    void UpdateMaxHp() override {}
    void SetHpWithRate(float) override {}
    // The effect's token and the popup's token come from the same source, so one Cancel on `ended`
    // ends the target for both.
    engine::CancellationToken CancelAsBuffEffectTarget() override { return ended.Token(); }
    engine::Vector3 GetInGameBuffPopupPosition() override { return {}; }
    engine::CancellationToken CancelAsPopupBase() override { return ended.Token(); }
    bool IsDead() override { return false; }
    bool CanPlayBuffEffectSound() override { return true; }

    engine::Transform* transform_;
    engine::CancellationTokenSource ended;
};

class BuffPresentation : public hudplayertest::HudPlayerSkillsTest {
  protected:
    // The in-game buffs act where an enemy manager is (the in-game scene runs): one before the player.
    Player* MakePlayer() override {
        engine::GameObject::Create("EnemyManager")->AddComponent<bufftest::StandInEnemyManager>();
        return HudPlayerSkillsTest::MakePlayer();
    }

    void SetUp() override {
        HudPlayerSkillsTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here before its objects are used.
        if (HasFatalFailure()) return;
        catalogue = engine::GameObject::Create("IngameManager")->AddComponent<PresentationCatalogue>();
        for (Loaded kind : {Loaded::InGameBuffEffectLoop, Loaded::PowerUpDrinkEffect,
                            Loaded::InGameDeBuffIcon, Loaded::InGameDeBuffPoupTextUI})
            Register(kind);
        // These two go through virtual hooks so that a derived fixture can put a defective
        // template in their place before the pools are built.
        RegisterActivationTemplate();
        RegisterPopupTemplate();
        // The pool set warms three kinds of its own; the stunned player shows its mark.
        for (Loaded kind : {Loaded::EnemyAttackAreaCircle, Loaded::AttackingSignRect,
                            Loaded::EnemyDisappearEffect_GeneralPurpose, Loaded::EnemyStunEffect})
            RegisterBare(kind);
        // The templates must be registered by now: this call and the warming loop below both make
        // objects from them.
        catalogue->CreatePoolSet(8);
        // Leaves four idle objects in each of these pools, the baseline that Out() counts from.
        for (Loaded kind : kPooled)
            catalogue->Pool()->loadedObjectPools().PreInstantiateAndReleaseObjects(kind, kWarmed);
        // The thunder-mark icon is expected under this canvas, so it has to be registered before a
        // mark is added.
        engine::GameObject* mapUi = engine::GameObject::Create("MapObjectUI");
        mapUi->AddComponent<engine::RectTransform>();
        engine::Canvas* mapCanvas = mapUi->AddComponent<engine::Canvas>();
        CanvasManager::Instance()->RegisterCanvas(CanvasManager::Kind::MapObjectUI, mapCanvas);
        Step();
    }

    virtual void RegisterPopupTemplate() { Register(Loaded::InGameBuffPoupTextUI); }
    virtual void RegisterActivationTemplate() { Register(Loaded::InGameBuffEffect); }
    // A template of the kind with only its root.
    void RegisterBare(Loaded kind) {
        // The root takes the asset name of the kind. For an asset named X the parsed text is
        // {"root": {"name": "X"}}, with no components and no children.
        const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
        catalogue->RegisterActualLoadedObject(std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate::Parse(name, R"({"root": {"name": ")" + name + R"("}})")));
    }

    void Register(Loaded kind) {
        // The real content file is read from the source tree, so the tests do not depend on the
        // working directory and do notice a change to the shipped template.
        const std::string path = std::string(KORVO_SOURCE_DIR) + "/content/assets/" +
                                 std::string(kIngameAssetRoot) + "/" +
                                 std::string(IngameManagerBase::IngameCommonResources()[kind].address);
        catalogue->RegisterActualLoadedObject(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(path)));
    }
    // Out() has a meaning for these kinds only, as no other pool is warmed with kWarmed objects.
    // The popups are not among them, which is why Popups() searches the scene instead.
    static constexpr Loaded kPooled[] = {Loaded::InGameBuffEffect, Loaded::InGameBuffEffectLoop,
                                         Loaded::PowerUpDrinkEffect, Loaded::InGameDeBuffIcon};
    static constexpr int kWarmed = 4;
    // The objects of a pooled kind out of its pool.
    int Out(Loaded kind) const {
        // Warmed less idle: with 4 made and 3 idle, 1 is out. This holds as long as a pool makes
        // no objects beyond the warmed ones.
        return kWarmed - catalogue->Pool()->loadedObjectPools().CountInactive(kind);
    }
    InGameBuffProcesser& Buffs() { return *player->inGameBuffProcesser; }
    const KorvoMasterData::MasterInGameBuff& Row(BuffKind kind) {
        return SkillManager::Instance()->GetInGameBuff(kind);
    }
    // Adds the buff as a hit does (no chance roll).
    void Give(BuffKind kind) {
        Buffs().AddInGameBuff(nullptr, Row(kind), false, player, true, true, nullptr);
    }
    // Adds the buff's effect only: no popup, no generic effect.
    void Quietly(BuffKind kind) {
        // Each effect of the buff is added by itself, so the status exists while no run has been
        // started. A test can then start the one run it wants to watch.
        for (const auto* effect : SkillManager::Instance()->GetInGameBuffEffectList(static_cast<int>(kind)))
            Buffs().AddInGameBuffEffect(nullptr, Row(kind), *effect, false, nullptr);
    }
    // The popups on show with the text, anywhere in the scene.
    static int Popups(const std::string& text) {
        int count = 0;
        // Walks the tree with its own stack from the scene's roots, so a popup is found whatever
        // canvas or parent it hangs under.
        std::vector<engine::Transform*> pending;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            pending.push_back(root->transform());
        while (!pending.empty()) {
            engine::Transform* at = pending.back();
            pending.pop_back();
            for (int i = 0; i < at->childCount(); ++i)
                pending.push_back(at->GetChild(i));
            // Destruction is deferred, so a popup replaced in this frame is still in the tree.
            // Skipping it lets a test see the replacement at once, without a step. Its children
            // were pushed above and are still visited.
            if (at->gameObject()->IsDestroyPending()) continue;
            if (const auto* popup = at->gameObject()->GetComponent<InGameBuffPopupUI>())
                if (popup->popupText && popup->popupText->text() == text) ++count;
        }
        return count;
    }

    PresentationCatalogue* catalogue = nullptr;
};

TEST_F(BuffPresentation, ANewBuffDuringTheLoopStopsItReturnsItsObjectAndPlaysTheActivationAgain) {
    Give(BuffKind::AttackPowerUp);
    // Read before any frame has run: the popup appears within the adding call, while the effect is
    // only checked after two steps.
    EXPECT_EQ(Popups("Attack Up"), 1);
    Step();
    Step();
    EXPECT_EQ(Buffs().GetBuffEffectStatus(), Status::Running);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 1);
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 0);
    // Makes 50 frames since the buff was added, just past the 48 of the activation.
    Steps(48);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0) << "the activation lasts 48 frames";
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 1);
    Give(BuffKind::PowerUpDrink_NearHpFull);
    // Enough for the old run to stop and the new one to start, and far short of the 48 frames
    // after which a second loop object would be out.
    Steps(3);
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 0) << "the old loop gave its object back";
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 1) << "the new run's activation";
    EXPECT_EQ(Buffs().GetBuffEffectStatus(), Status::Running);
}

TEST_F(BuffPresentation, ACancelledRunGivesItsObjectsBackAndEndsFinished) {
    // The run needs a buff to go on for. Attack up lasts 600 frames, and both rounds together take
    // 12 + 62 = 74, so an ending seen here comes from the cancel and not from the buff.
    Quietly(BuffKind::AttackPowerUp);
    // Frame 10 falls within the activation's 48 frames and frame 60 within the loop, so both
    // phases are cancelled once.
    for (const int cancelAt : {10, 60}) {
        SCOPED_TRACE("cancelled after " + std::to_string(cancelAt) + " frames");
        engine::CancellationTokenSource owner;
        Buffs().InGameBuffEffectAsync(owner.Token(), false).Forget();
        Steps(cancelAt);
        // The sum is 1 in either phase, since the activation's object is back before the loop
        // shows its own. It also proves that there is something to give back.
        ASSERT_EQ(Out(Loaded::InGameBuffEffect) + Out(Loaded::InGameBuffEffectLoop), 1);
        owner.Cancel();
        Steps(2);
        EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0);
        EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 0);
        EXPECT_EQ(Buffs().GetBuffEffectStatus(), Status::Finished);
    }
}

TEST_F(BuffPresentation, TheLoopEndsWithTheLastBuff) {
    Give(BuffKind::AttackPowerUp);
    Steps(60);
    ASSERT_EQ(Out(Loaded::InGameBuffEffectLoop), 1);
    // With the 60 frames above this makes 660, past the 600 of the buff.
    Steps(600);  // attack up lasts 10 s
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 0);
    EXPECT_EQ(Buffs().GetBuffEffectStatus(), Status::Finished);
}

TEST_F(BuffPresentation, ADebuffAloneShowsItsPopupAndNoEffect) {
    Give(BuffKind::Burned);
    EXPECT_EQ(Popups("Burned"), 1);
    // A run would be visible by now: with a real buff the activation's object is out after two
    // frames.
    Steps(5);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0);
    EXPECT_EQ(Buffs().GetBuffEffectStatus(), Status::Finished);
}

TEST_F(BuffPresentation, TheIvretRunWaits72UnpausedFramesBeforeItsLoopAndNoActivation) {
    // No run starts with the buff, so the loop object awaited below can only come from the Ivret
    // call.
    Quietly(BuffKind::AttackPowerUp);
    Buffs().DisplayIvretBuffContinuationEffect(*player);
    Steps(30);
    game->requestActionPause = true;
    // If these frames counted, 30 + 40 = 70 of the 72 would be gone and the loop would appear
    // after about 2 more. The sum below would then be near 32 and miss its lower bound.
    Steps(40);
    game->requestActionPause = false;
    int frames = 0;
    // The limit keeps a loop that never starts from hanging the test: 30 + 200 = 230 then breaks
    // the upper bound.
    while (Out(Loaded::InGameBuffEffectLoop) == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0) << "no activation effect";
    EXPECT_GE(30 + frames, 72) << "72 frames of the target's action clock";
    EXPECT_LE(30 + frames, 74) << "the paused frames do not count";
}

TEST_F(BuffPresentation, APlayersStunTextStaysAsLongAsTheStunAndAReplacingPopupFollowsItsOwnRule) {
    Give(BuffKind::Stun);
    // 60 of the stun's 90 frames; the 40 that follow bring it to 100, past its end.
    Steps(60);
    EXPECT_EQ(Popups("Stun"), 1) << "its animation repeats while the stun lasts";
    Steps(40);  // the stun lasts 1.5 s
    EXPECT_EQ(Popups("Stun"), 0);

    // By now 300 frames have passed since the first stun. Its 90 and the cool time's 180 make 270,
    // so a second stun is accepted.
    Steps(200);  // the stun's cool time of 3 s
    Give(BuffKind::Stun);
    Steps(10);
    ASSERT_EQ(Popups("Stun"), 1);
    Give(BuffKind::AttackPowerUp);
    // Checked without a step, which works because Popups() leaves out objects waiting for
    // destruction.
    EXPECT_EQ(Popups("Stun"), 0) << "replaced";
    Steps(30);
    EXPECT_EQ(Popups("Attack Up"), 1) << "the replacing text follows its own rule";
}

TEST_F(BuffPresentation, RegularEnemiesShowNeitherPopupNorEffectBossesShowBoth) {
    struct Case {
        const char* name;
        bool isBossKind;
        int popups;
        int effects;
    };
    // Both rounds use the same buff and the same calls. Only the flag differs, passed to the
    // adding call and to each Progress, so the difference in popups and effects is due to it.
    for (const Case& c : {Case{"a regular enemy", false, 0, 0}, Case{"a boss", true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* body = engine::GameObject::Create("Enemy");
        // Declared before the processer that is given its address, so it is destroyed after it.
        Target target(body->transform());
        InGameBuffProcesser buffs;
        buffs.Setup(&target, 3, {});
        buffs.AddInGameBuff(nullptr, Row(BuffKind::AttackPowerUp), false, &target, false, c.isBossKind,
                            nullptr);
        // This processer belongs to no player that would drive it, so the test calls Progress
        // itself before each frame.
        for (int i = 0; i < 3; ++i) {
            buffs.Progress(target.ended.Token(), false, c.isBossKind);
            Step();
        }
        EXPECT_EQ(Popups("Attack Up"), c.popups);
        EXPECT_EQ(Out(Loaded::InGameBuffEffect), c.effects);
        // The run is ended and gets two frames to return its object while the target and its body
        // still exist.
        target.ended.Cancel();
        Steps(2);
        EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0) << "the released target's run gave its object back";
        // Popups() counts over the whole scene, so a popup left from this round would be counted
        // in the next.
        for (const auto* popup : engine::FindObjectsByType<InGameBuffPopupUI>())
            engine::Destroy(popup->gameObject());
        engine::Destroy(body);
        Step();
    }
}

TEST_F(BuffPresentation, TheThunderMarkShowsItsIconOnTheMapCanvasWhileItLasts) {
    KorvoMasterData::MasterInGameBuff mark;
    mark.id = static_cast<int>(BuffKind::MarkOfThunder);
    // Durations are in ten-thousandths of a second, as with the 50000 for 5 s in DrinkOverwrite.
    // This is 2 s, or 120 calls of Progress at one action frame each.
    mark.duration_time = 20000;
    mark.buff_debuff = 2;
    mark.percentage = 10000;
    KorvoMasterData::MasterInGameBuffEffectSet effect;
    effect.in_game_buff_id = mark.id;
    effect.buff_kind = static_cast<int>(InGameBuffEffectDetailDefs::Kind::MarkOfThunder);
    effect.Initialize();
    engine::GameObject* body = engine::GameObject::Create("Enemy");
    Target target(body->transform());
    InGameBuffProcesser buffs;
    buffs.Setup(&target, 3, {});
    buffs.AddInGameBuffEffect(nullptr, mark, effect, false, nullptr);
    buffs.Progress(target.ended.Token(), false, false);
    // No frame has been stepped: the icon is lent within the Progress call.
    ASSERT_NE(buffs.DebuffIconOnShow(), nullptr);
    EXPECT_EQ(Out(Loaded::InGameDeBuffIcon), 1);
    auto* icon = dynamic_cast<InGameDebuffIcons*>(buffs.DebuffIconOnShow());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform()->parent(),
              CanvasManager::Instance()->GetCanvas(CanvasManager::Kind::MapObjectUI)->transform());
    buffs.Progress(target.ended.Token(), false, false);
    EXPECT_EQ(Out(Loaded::InGameDeBuffIcon), 1) << "one icon while the mark lasts";
    // With the two calls above this makes 122, past the mark's 120.
    for (int i = 0; i < 120; ++i)
        buffs.Progress(target.ended.Token(), false, false);
    EXPECT_EQ(buffs.DebuffIconOnShow(), nullptr) << "the mark ran out";
    EXPECT_EQ(Out(Loaded::InGameDeBuffIcon), 0);
    // The first mark has run out, so a fresh one is needed to show that a clear returns the icon
    // before its time is up.
    buffs.AddInGameBuffEffect(nullptr, mark, effect, false, nullptr);
    buffs.Progress(target.ended.Token(), false, false);
    ASSERT_EQ(Out(Loaded::InGameDeBuffIcon), 1);
    buffs.ClearInGameDebuff();
    EXPECT_EQ(Out(Loaded::InGameDeBuffIcon), 0) << "the clear gives it back";
    engine::Destroy(body);
}

class PopupWithoutText : public BuffPresentation {
  protected:
    void RegisterPopupTemplate() override {
        // The template parses and its popup component is created, but nothing in it fills
        // popupText. That field is the only thing the error can be about.
        const std::string name(
            IngameManagerBase::IngameCommonResources()[Loaded::InGameBuffPoupTextUI].AssetName());
        catalogue->RegisterActualLoadedObject(std::make_shared<
                                              engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
            name,
            R"({"root": {"name": ")" + name +
                R"(", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "InGameBuffPopupUI"}]}})")));
    }
};

TEST_F(PopupWithoutText, APopupTemplateWithoutItsTextIsOneErrorNamingTemplateAndFieldAndTheBuffApplies) {
    testsupport::LogCapture log({"InGameBuffPoupTextUI lacks popupText"});
    Give(BuffKind::AttackPowerUp);
    // A second popup from the same template, so that the count below shows the error is not
    // repeated for each popup.
    Give(BuffKind::PowerUpDrink_NearHpFull);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    ASSERT_NE(Buffs().FindStatus(InGameBuffEffectDetailDefs::Kind::AttackPowerUp), nullptr);
    EXPECT_TRUE(Buffs().FindStatus(InGameBuffEffectDetailDefs::Kind::AttackPowerUp)->IsEffective());
}

// A power-up drink overwrite (in-game buff 42) of 5 s, with the effect of the drink 37.
class DrinkOverwrite : public BuffPresentation {
  protected:
    // Runs after the sample rows and before the skill manager is made, so the manager reads only
    // these rows for buff 42. The cool time and the override interval are 0, so neither holds the
    // drink back.
    std::string Patch() const override {
        // Buff 42 is this test's own (the sample's drink buff goes).
        return "DELETE FROM master_in_game_buff_effect_sets WHERE in_game_buff_id = 42;"
               "DELETE FROM master_in_game_buffs WHERE id = 42;"
               "INSERT INTO master_in_game_buffs (id, enable, generation, name_label, duration_time, "
               "cooltime_second, percentage, buff_debuff, override_interval_time, enable_popup_on_override) "
               "VALUES (42, 1, 'g1', 'Power Up', 50000, 0, 10000, 1, 0, 1);"
               "INSERT INTO master_in_game_buff_effect_sets (id, enable, generation, in_game_buff_id, "
               "buff_kind, "
               "effect_value, effect_value2, interval_time) VALUES (990001, 1, 'g1', 42, 17, 2000, 0, 0);";
    }
};

TEST_F(DrinkOverwrite, TheDrinkLoopShowsOnlyWhenADrinkRunsAsTheActivationEndsAndEndsWithTheDrink) {
    Give(BuffKind::AttackPowerUp);
    // Past the 48 frames of the activation. The choice of showing the drink's effect has been made
    // by then, without a drink.
    Steps(52);
    ASSERT_EQ(Out(Loaded::InGameBuffEffectLoop), 1);
    EXPECT_EQ(Out(Loaded::PowerUpDrinkEffect), 0) << "no drink as the activation ended";
    Give(BuffKind::PowerUpDrink_OnOverwriteValueNearBaseAp);
    Steps(10);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 1) << "the new run's activation";
    EXPECT_EQ(Out(Loaded::PowerUpDrinkEffect), 0) << "not before the activation has ended";
    // 52 frames since the drink was added, so the second activation has ended as well, this time
    // with the drink running.
    Steps(42);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0);
    EXPECT_EQ(Out(Loaded::PowerUpDrinkEffect), 1) << "the drink runs as the activation ends";
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 1);
    // The drink is now 312 frames old, past its 300. Attack up is at 364 of 600, so the generic
    // loop must outlast the drink's effect.
    Steps(260);  // the drink's 5 s are over, the attack up's 10 s are not
    EXPECT_EQ(Out(Loaded::PowerUpDrinkEffect), 0) << "given back at the drink's end";
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 1);
    EXPECT_EQ(Buffs().GetBuffEffectStatus(), Status::Running);
}

class ActivationWithoutParticles : public BuffPresentation {
  protected:
    // A root without components lends and returns like the real effect but has no ParticleSystem
    // to play.
    void RegisterActivationTemplate() override { RegisterBare(Loaded::InGameBuffEffect); }
};

TEST_F(ActivationWithoutParticles, IsOneErrorNamingTemplateAndFieldAndTheRunGoesOnWithTheBuff) {
    testsupport::LogCapture log({"InGameBuffEffect lacks its ParticleSystem"});
    Give(BuffKind::AttackPowerUp);
    Steps(2);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 1) << "the object shows all the same";
    // Starts a second run with the same defective template, which must neither log again nor stop
    // before its loop.
    Give(BuffKind::PowerUpDrink_NearHpFull);
    Steps(52);
    EXPECT_EQ(Out(Loaded::InGameBuffEffect), 0);
    EXPECT_EQ(Out(Loaded::InGameBuffEffectLoop), 1) << "the second run reached its loop";
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u) << "one error for two runs";
    ASSERT_NE(Buffs().FindStatus(InGameBuffEffectDetailDefs::Kind::AttackPowerUp), nullptr);
    EXPECT_TRUE(Buffs().FindStatus(InGameBuffEffectDetailDefs::Kind::AttackPowerUp)->IsEffective());
}

}  // namespace buffpresentationtest
