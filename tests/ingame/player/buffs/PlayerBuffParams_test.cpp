// PlayerBuffParams on the sample characters Elsk (1, class 1), Gavro (2, class 3) and Fennic (3)
// and the sample buff skills 1011 to 1020: the list selection, the target filter, the cap, the
// derived values, the assist-evolution table and the party contributions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/buffs/PlayerPartyBuffParams.h"
#include "ingame/player/support/SkillFixture.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "stats/SharedBuffSkillUtility.h"
#include "support/LogCapture.h"

using Mode = BuffSkillEffectMode;
using Kind = SkillDefs::Kind;
using PartyKind = PlayerPartyBuffParams::EffectKind;

namespace {

// The kinds are cast to int here because `Buff` takes its kind as a plain int and hands it on as
// the first argument of `BuffInfo`.
constexpr int kOwn = static_cast<int>(BuffKind::CharacterLevelBuff);
constexpr int kAllChara = static_cast<int>(BuffKind::AllCharacterBuff);
constexpr int kTreasure = static_cast<int>(BuffKind::TreasureBuff);
constexpr int kElsk = 1;
constexpr int kGavro = 2;

// For a rate buff, value1 is in ten-thousandths, so 500 reads as 0.05; for an actual-value buff it
// is read as it stands, so 3 means 3. For the capped skills, value2 is the cap in the same unit.
// The condition is a class or a character id, depending on the buff skill's target.
BuffInfo Buff(int buffSkillId, int value1, int value2 = 0, int condition = 0, int kind = kOwn) {
    return BuffInfo(kind, buffSkillId, value1, value2, 0, condition);
}

class BuffParams : public skilltest::SkillMasterData {
  protected:
    // The result of the lookup is dereferenced at once, so the id has to belong to a character of
    // the sample data.
    const KorvoMasterData::MasterCharacter& Character(int id) const {
        return *MasterDataManager::Instance()->GetCharacter(id);
    }

    // The tests fill this by position, so the order own, treasure, all, assist is part of its use;
    // swapping two fields would still compile and silently move buffs to another list. The empty
    // defaults let a test leave out the trailing lists.
    struct Lists {
        std::vector<BuffInfo> own = {}, treasure = {}, all = {}, assist = {};
    };

    // Returns fresh parameters by value, but also registers the player's party contribution in the
    // shared `party`. A call therefore has an effect even when its result is dropped, and a second
    // call with the same playerId replaces that player's earlier contribution.
    PlayerBuffParams Setup(int characterId, const Lists& lists, bool isAI = false, int playerId = 1) {
        PlayerBuffParams params;
        params.Setup(playerId, isAI, lists.own, lists.treasure, lists.all, Character(characterId),
                     lists.assist, &party);
        return params;
    }

    // Shared by the `Setup` calls of one test. GoogleTest builds a new fixture for each test, so
    // no registration carries over into the next one.
    PlayerPartyBuffParams party;
};

TEST_F(BuffParams, AMemberWithoutBuffsReadsTheNeutralValues) {
    const PlayerBuffParams params = Setup(kGavro, {});
    // Neutral depends on how a value is used: rates that are added start at 0, factors that are
    // multiplied start at 1, and the shield and critical hit rates start from the character's own
    // row.
    EXPECT_FLOAT_EQ(params.CalculatedAttackPowerUpRate(), 0.0f);
    EXPECT_FLOAT_EQ(params.CalculatedReduceAllDamageRate(), 0.0f);
    EXPECT_EQ(params.CalculatedReduceBulletDamageValue(), 0);
    EXPECT_FLOAT_EQ(params.CalculatedAllHealEffectRate(), 1.0f);
    EXPECT_FLOAT_EQ(params.CalculatedPlayerMoveSpeedRate(), 1.0f);
    EXPECT_FLOAT_EQ(params.CalculatedTapSkillDamageUpRate(), 1.0f);
    EXPECT_FLOAT_EQ(params.CalculatedTapItemLifeTimeUppRate(), 1.0f);
    EXPECT_FLOAT_EQ(params.CalculatedCriticalDamageRate(), 1.5f);
    EXPECT_FLOAT_EQ(params.CalculatedShieldDamageRate(), 1.2f) << "Gavro's base shield rate";
    EXPECT_FLOAT_EQ(params.CalculatedCriticalHitRate(), 0.15f) << "Gavro's base critical rate";
    EXPECT_FALSE(params.EnableBuffInvincible());
    EXPECT_FLOAT_EQ(params.CalculatedElementDamageDealtUpRate(ElementDefs::Type::Fire), 0.0f);
    EXPECT_FALSE(params.IsEffective(Mode::AttackPowerUp));
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::AttackUp), 0.0f)
        << "a member without party buffs registers 0";
}

TEST_F(BuffParams, BuffsOfOneModeAddAndTheGainTypeChoosesTheTable) {
    // The two 1018 entries are equal on purpose: duplicates are summed and not merged, so 500 +
    // 500 = 1000 gives 0.1.
    const PlayerBuffParams params = Setup(kElsk, {{Buff(1018, 500), Buff(1018, 500), Buff(1019, 1000),
                                                   Buff(1020, 3), Buff(1012, 2500), Buff(1001, 9000)}});
    EXPECT_FLOAT_EQ(params.CalculatedAttackPowerUpRate(), 0.1f) << "1001 is a composing buff, not read here";
    // The two charge reductions stay apart by gain type: 1019's 1000 is read as the rate 0.1, and
    // 1020's 3 as three seconds. Adding them in one table would mix units.
    EXPECT_FLOAT_EQ(params.CalculatedTapSkillChargeReduceRate(), 0.1f);
    EXPECT_FLOAT_EQ(params.CalculatedTapSkillChargeReduceSecond(), 3.0f);
    EXPECT_FLOAT_EQ(params.CalculatedShieldDamageRate(), 1.25f) << "Elsk's 1.0 x (1 + 0.25)";
    EXPECT_TRUE(params.IsEffective(Mode::TapSkillCDTimeDown));
}

TEST_F(BuffParams, OwnAllCharacterEntriesAreDroppedTheOwnersListCounts) {
    // The same buff is dropped or counted depending on the list it arrives in: an all-character
    // entry in the own list gives nothing, while in the all-character list it counts, which keeps
    // it from being added twice.
    const PlayerBuffParams dropped = Setup(kElsk, {{Buff(1016, 500, 0, 0, kAllChara)}});
    EXPECT_FLOAT_EQ(dropped.GetEffectRate(Mode::PartyMemberAttackUp), 0.0f);
    const PlayerBuffParams counted =
        Setup(kElsk, {{}, {Buff(1016, 300, 0, 0, kTreasure)}, {Buff(1016, 500, 0, 0, kAllChara)}});
    // Buffs of one mode add across lists too: 300 from treasure and 500 from the all-character
    // list make 800, which reads as 0.08.
    EXPECT_FLOAT_EQ(counted.GetEffectRate(Mode::PartyMemberAttackUp), 0.08f);
}

TEST_F(BuffParams, TheTargetFilterKeepsTheBuffsOfThisCharacter) {
    struct Case {
        const char* name;
        int buffSkillId;
        int condition;
        int characterId;
        bool isAI;
        Mode mode;
        bool effective;
    };
    // Gavro's id 2 and class 3 differ, so a filter that compared the condition with the wrong one
    // of the two would fail the rows that expect him to be matched.
    const Case cases[] = {
        {"partners only, a user", 1013, 0, kElsk, false, Mode::HealEffectUp, false},
        {"partners only, a partner", 1013, 0, kElsk, true, Mode::HealEffectUp, true},
        {"class 3, Gavro", 1014, 3, kGavro, false, Mode::SkillCDTimeDown, true},
        {"class 3, Elsk", 1014, 3, kElsk, false, Mode::SkillCDTimeDown, false},
        {"character 2, Gavro", 1015, kGavro, kGavro, false, Mode::AllSkillDamageUp, true},
        {"character 2, Elsk", 1015, kGavro, kElsk, false, Mode::AllSkillDamageUp, false},
        {"all characters", 1016, 0, kElsk, false, Mode::PartyMemberAttackUp, true},
    };
    for (const Case& c : cases) {
        const PlayerBuffParams params =
            Setup(c.characterId, {{}, {Buff(c.buffSkillId, 400, 0, c.condition)}}, c.isAI);
        // Both reads are checked because a filtered buff has to be absent from the mode as well as
        // add nothing: a kept 400 gives 0.04, a filtered one 0.
        EXPECT_EQ(params.IsEffective(c.mode), c.effective) << c.name;
        EXPECT_FLOAT_EQ(params.GetEffectRate(c.mode), c.effective ? 0.04f : 0.0f) << c.name;
    }
    // Set up as an AI because 1013 reaches partners only. Its 1200 is added to the neutral 1, so
    // both heal factors become 1.12.
    const PlayerBuffParams healer = Setup(kElsk, {{}, {Buff(1013, 1200)}}, true);
    EXPECT_FLOAT_EQ(healer.CalculatedAllHealEffectRate(), 1.12f);
    EXPECT_FLOAT_EQ(healer.CalculatedHealItemEffectRate(), 1.12f);
}

TEST_F(BuffParams, ACappedBattleTimingBuffGrantsUpToItsCapThenNothing) {
    PlayerBuffParams params = Setup(kElsk, {{Buff(1011, 300, 1000)}});
    EXPECT_FALSE(params.IsEffective(Mode::CriticalRateUp)) << "a battle-timing buff waits for its event";
    // Reading a grant uses up part of the cap held in the entry, which is why `params` is not
    // const here and the list is taken by reference.
    auto& kills = params.BattleTimingBuffEffectParamsList(BuffSkillBattleTiming::ZakoKillCount);
    ASSERT_EQ(kills.size(), 1u);
    // The grants are collected first, with one read each, because a repeated read inside an
    // assertion or its message would spend more of the cap and shift the later values.
    std::vector<float> grants;
    for (int i = 0; i < 5; ++i)
        grants.push_back(kills[0].GetEffectRate());
    ASSERT_EQ(grants.size(), 5u);
    // Each grant is 300 until the cap of 1000 is near: three make 900, the fourth is cut to the
    // remaining 100, and the fifth gets 0.
    const float expected[] = {0.03f, 0.03f, 0.03f, 0.01f, 0.0f};
    // A fixed tolerance is used because the last grants are what remains after float subtractions,
    // and `EXPECT_FLOAT_EQ` leaves almost no room around 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(grants[i], expected[i], 1e-6f) << "grant " << i;

    PlayerBuffParams other = Setup(kElsk, {{Buff(1011, 300, 1000), Buff(1011, 300, 1000)}});
    auto& two = other.BattleTimingBuffEffectParamsList(BuffSkillBattleTiming::ZakoKillCount);
    ASSERT_EQ(two.size(), 2u);
    // Four reads use up the first buff completely (0.03, 0.03, 0.03, 0.01), so a cap shared
    // between the two entries would leave nothing for the second.
    for (int i = 0; i < 4; ++i)
        two[0].GetEffectRate();
    EXPECT_NEAR(two[1].GetEffectRate(), 0.03f, 1e-6f) << "each buff has its own cap";
}

// 1096: an equipment-skill count of +{0} at each kill, up to {1} in all.
class CappedValueBuffParams : public BuffParams {
  protected:
    // The two rows belong together: the buff skill points to mode 43, and that mode names
    // parameter 1 as the effect and parameter 2 as the limit. This is what makes `Buff(1096, 2,
    // 5)` grant 2 per read up to 5.
    std::string Patch() const override {
        return R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (43, 'EquipmentSkillCountUp', 'Equipment skill count up', 1, 0, 1, 2);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1096, 1, 'g1', 0, 1, 3, 'Equipment skills +{0} per kill, up to {1}', '', 43, 2, 2, 2, 0, 1, 3, 1);
)";
    }
};

TEST_F(CappedValueBuffParams, EveryReadOfACappedBuffCountsAgainstItsCapAlsoAComparison) {
    PlayerBuffParams params = Setup(kElsk, {{Buff(1096, 2, 5)}});
    auto& kills = params.BattleTimingBuffEffectParamsList(BuffSkillBattleTiming::ZakoKillCount);
    ASSERT_EQ(kills.size(), 1u);
    ASSERT_EQ(kills[0].GainType(), BuffSkillGainType::ActualValue);
    // Each read is stored once, since even a read meant just for comparing is charged: 2, 2, 1 and
    // 0 add up to the cap of 5. Callers that need the value twice have to keep it.
    const int compared = kills[0].GetEffectValue();
    const int granted = kills[0].GetEffectValue();
    EXPECT_EQ(compared, 2);
    EXPECT_EQ(granted, 2) << "the comparison took 2 of the 5";
    EXPECT_EQ(kills[0].GetEffectValue(), 1) << "what is left of the cap";
    EXPECT_EQ(kills[0].GetEffectValue(), 0);
}

TEST_F(BuffParams, TalonsAwakeningEvolvesThunder) {
    // This assist entry and the one further down differ in their third field alone, 1 here and 0
    // there, so that field decides whether the evolution buff is present.
    const auto assists = SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(
        std::vector<AssistCharacterInfo>{{2, 1, 1, 0}});
    const PlayerBuffParams params = Setup(kElsk, {{}, {}, {}, assists});
    EXPECT_TRUE(params.IsEffectiveAssistEvolution(Kind::AssistEvolvedThunder));
    // The key is checked first because `at` throws for a missing one.
    ASSERT_EQ(params.CalculatedSkillAttackUpRateDictionary().count(Kind::AssistEvolvedThunder), 1u);
    EXPECT_FLOAT_EQ(params.CalculatedSkillAttackUpRateDictionary().at(Kind::AssistEvolvedThunder), 0.1f);
    EXPECT_FALSE(params.IsEffectiveAssistEvolution(Kind::AssistEvolvedStone));
    EXPECT_FALSE(params.IsEffectiveAssistEvolution(Kind::Thunder)) << "no row of the table";
    EXPECT_FALSE(params.IsEffectiveResonanceAttack(Kind::ResonanceSkillExSpear));

    const PlayerBuffParams unawakened =
        Setup(kElsk, {{},
                      {},
                      {},
                      SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(
                          std::vector<AssistCharacterInfo>{{2, 1, 0, 0}})});
    EXPECT_FALSE(unawakened.IsEffectiveAssistEvolution(Kind::AssistEvolvedThunder));
    // Without the buff the dictionary has no entry at all, not an entry of 0, so readers have to
    // allow for a missing key.
    EXPECT_TRUE(unawakened.CalculatedSkillAttackUpRateDictionary().empty());

    EXPECT_EQ(
        PlayerBuffParams::BuffSkillEffectModeRequiredForAssistEvolutionSkill(Kind::AssistEvolvedThunder),
        Mode::AssistEvolutionForThunder);
    EXPECT_EQ(PlayerBuffParams::BuffSkillEffectModeRequiredForAssistEvolutionSkill(Kind::AssistEvolvedEgg),
              Mode::AssistEvolutionForEgg);
    // A kind outside the table maps to `None`, which must not count as an effective mode;
    // `Thunder` above is therefore not an assist evolution.
    EXPECT_EQ(PlayerBuffParams::BuffSkillEffectModeRequiredForAssistEvolutionSkill(Kind::Thunder),
              Mode::None);
}

TEST_F(BuffParams, PartyBuffsCountForEveryMemberAndTheLastRegistrationWins) {
    // The returned parameters are dropped on purpose, as the test looks at what `Setup` leaves in
    // `party`.
    Setup(kElsk, {{}, {}, {Buff(1016, 500, 0, 0, kAllChara)}}, false, 1);
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::AttackUp), 0.05f);
    Setup(kGavro, {{}, {}, {Buff(1016, 500, 0, 0, kAllChara)}}, false, 2);
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::AttackUp), 0.1f);
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::MaxUpUp), 0.0f);
    // Setting up without the buff has to register a 0 for player 2. If that registration were
    // skipped, the earlier 0.05 would stay and the sum would remain 0.1.
    Setup(kGavro, {}, false, 2);
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::AttackUp), 0.05f)
        << "member 2 set up again without the buff";
}

TEST_F(BuffParams, ABuffWithoutItsRowIsSkippedWithOneWarning) {
    // The capture has to exist before `Setup`, which is where the warnings are logged.
    testsupport::LogCapture log;
    const PlayerBuffParams params =
        Setup(kElsk, {{Buff(9999, 500), Buff(1018, 500)}, {}, {}, {Buff(9998, 100)}});
    EXPECT_FLOAT_EQ(params.CalculatedAttackPowerUpRate(), 0.05f);
    const auto warnings = log.OfType(engine::LogType::Warning);
    // One warning per missing row, own list before assist list. The valid 1018 after the missing
    // 9999 still counts, so a missing row skips its entry and does not end the loop.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].message.find("9999"), std::string::npos) << warnings[0].message;
    EXPECT_NE(warnings[1].message.find("9998"), std::string::npos) << warnings[1].message;
}

TEST(PartyBuffParams, SumsThePlayersSlotsAndIgnoresOtherIds) {
    PlayerPartyBuffParams party;
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::AttackUp), 0.0f);
    EXPECT_EQ(party.GetEffectValue(PartyKind::MaxUpUp), 0);
    party.RegisterEffectRate(1, PartyKind::MaxUpUp, 0.05f);
    party.RegisterEffectRate(4, PartyKind::MaxUpUp, 0.05f);
    party.RegisterEffectRate(4, PartyKind::MaxUpUp, 0.02f);
    // Ids 0 and 5 lie just outside the slots 1 to 4. Their rate of 1.0 is large enough that a leak
    // into the sum could not be missed.
    party.RegisterEffectRate(0, PartyKind::MaxUpUp, 1.0f);
    party.RegisterEffectRate(5, PartyKind::MaxUpUp, 1.0f);
    // Player 4's second registration replaces the first, so the sum is 0.05 + 0.02 = 0.07 and not
    // 0.12.
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::MaxUpUp), 0.07f);
    EXPECT_FLOAT_EQ(party.GetEffectRate(PartyKind::AttackUp), 0.0f);
    party.RegisterEffectValue(2, PartyKind::AttackUp, 30);
    party.RegisterEffectValue(3, PartyKind::AttackUp, 12);
    EXPECT_EQ(party.GetEffectValue(PartyKind::AttackUp), 42);
}

}  // namespace
