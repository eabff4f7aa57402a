// The stat engine over owned records: the base value with the player's owned equipment, the
// parameters built from the player's data, the resonance battle power, the roster's total, and
// the decks' battle power with the player data cache's deck rules on it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StatTestRows.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "core/singletons/Installed.h"
#include "stats/CharacterUtility.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/SharedUtility.h"
#include "stats/StatEngineDeckBattlePower.h"

using KorvoFunctionApp::AssistCharacterData;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::EquipmentData;

namespace {

using statstest::Buff;

// Level comes before rarity in the arguments; both are ints, so swapping them would compile and
// change the expected figures.
EquipmentData OwnedItem(const std::string& instanceId, int equipmentId, int level, int rarity) {
    EquipmentData item;
    item.itemInstanceId = instanceId;
    item.equipmentId = equipmentId;
    item.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    item.status->level = level;
    item.status->rarity = rarity;
    return item;
}

CharacterData Character(int id, int level, bool open = true) {
    CharacterData character;
    character.characterId = id;
    character.level = level;
    character.isOpen = open;
    return character;
}

AssistCharacterData Assist(int id, int level, bool open = true) {
    AssistCharacterData assist;
    assist.assistCharacterId = id;
    assist.level = level;
    assist.isOpen = open;
    return assist;
}

// The player's data of the worked example: character 9102 wearing a rarity-3 weapon 9200,
// character 9100 (its 5 % all-character level buff), treasure 9300 (fixed 50) and assists 9401
// (400 HP, in the deck with its 10 % buff) and 9402 at level 20 (2000 HP).
class OwnedStats : public statstest::StatMasterData {
  protected:
    // The base class loads the master data with fatal assertions. Those return only from the
    // function they stand in, so the check after the call is needed to stop here when loading
    // failed.
    void SetUp() override {
        StatMasterData::SetUp();
        if (HasFatalFailure()) return;
        PlayerDataManager& player = *PlayerDataManager::Instance();
        // Both items are equipment 9200. "spare" stands first with another level and rarity, so a
        // lookup by equipment id instead of instance id would pick the wrong piece and change the
        // figures.
        player.GetEquipmentListData =
            std::vector<EquipmentData>{OwnedItem("spare", 9200, 9, 1), OwnedItem("w", 9200, 1, 3)};
        player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
        player.CharacterListData->characters =
            std::vector<CharacterData>{Character(9102, 1), Character(9100, 1)};
        // At level 1 the treasure row gives its initial value, the fixed 50 HP of the worked
        // example.
        KorvoFunctionApp::PlayerTreasureInfo treasure;
        treasure.treasureId = 9300;
        treasure.rarity = 2;
        treasure.level = 1;
        player.TreasureInfos = std::vector<KorvoFunctionApp::PlayerTreasureInfo>{treasure};
        player.AssistCharacterListData = std::make_shared<KorvoFunctionApp::AssistCharacterListData>();
        // 9403 is not open and must stay out of the totals, which are therefore 400 + 2000 = 2400
        // HP.
        player.AssistCharacterListData->assistCharacters =
            std::vector<AssistCharacterData>{Assist(9401, 10), Assist(9402, 20), Assist(9403, 3, false)};
        equip.weapon = "w";
        KorvoFunctionApp::ResDeckAssistCharacterData slot;
        slot.assistCharaData = std::make_shared<AssistCharacterData>(Assist(9401, 10));
        KorvoFunctionApp::ResDeckAssistCharacterData closed;
        closed.assistCharaData = std::make_shared<AssistCharacterData>(Assist(9402, 20, false));
        // One open assist, one that is not open and one slot without an assist record: only 9401
        // may count as a deck assist in the worked example.
        deck.deckAssistChara = std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>{slot, closed, {}};
    }
    // The player data is a singleton and would otherwise carry over into the next test. It goes
    // before the base class tears down the master data.
    void TearDown() override {
        PlayerDataManager::Destroy();
        StatMasterData::TearDown();
    }

    KorvoFunctionApp::CharaEquip equip;
    KorvoFunctionApp::ResDeckData deck;
};

}  // namespace

// Runs the calculation from the player's cached data to the final parameters. Buff values are
// hundredths of a percent, so 500 is 5 %. The 1500 is the character's 1000 plus 500 from its level
// row. The 440 is the deck assist's 400 with its own 10 %, and the 2 % is taken of the 2000 HP of
// the assists outside the deck.
TEST_F(OwnedStats, ThePlayersDataGiveTheWorkedExample) {
    // HP: 1500, +100, +160 and +80 on 1600, +50, +300 of the weapon, +66 (3 % of 2190), +440 and
    // 2 % of 2000: 2736. Attack: 600 + 20 of the weapon + 2 (0.3 % of 620) = 622.
    const CharacterData character = Character(9102, 1);
    const CharacterParameters parameters =
        SharedCharacterUtility::GetCharacterParameters(&deck, character, &equip, nullptr);
    EXPECT_EQ(parameters.Hp, 2736);
    EXPECT_EQ(parameters.Attack, 622);
    // The two parts are kept apart because they are rounded down separately: 248 is four tenths of
    // attack 622, and 273 is a tenth of HP 2736.
    EXPECT_EQ(parameters.BattlePower, 248 + 273);
    // Without a deck: no deck assists, 2 % of the whole 2400.
    EXPECT_EQ(SharedCharacterUtility::GetCharacterParameters(nullptr, character, &equip, nullptr).Hp,
              2736 - 480 + 48);
    // The seven-argument form takes the same assist totals.
    const std::optional<std::vector<AssistCharacterInfo>> assists =
        std::vector<AssistCharacterInfo>{{9401, 10, 0, 0}};
    const auto& player = *PlayerDataManager::Instance();
    // Here the roster, treasures, deck assists and owned equipment are passed in as pointers into
    // the cached lists, and the result must equal that of the form that reads them itself.
    EXPECT_EQ(CharacterUtility::GetCharacterParameters(
                  character, &equip, nullptr, &*player.CharacterListData->characters, &*player.TreasureInfos,
                  assists, &*player.GetEquipmentListData)
                  .Hp,
              2736);
}

// The buff lists are passed in ready made, so only the worn pieces' own values depend on the
// player's equipment list.
TEST_F(OwnedStats, TheOwnedBaseValueReadsThePiecesOfThePlayersList) {
    const statstest::WorkedExampleBuffs buffs;
    // The names bind by position and must keep the declaration order of WorkedExampleBuffs:
    // character, treasure, all-character, assists.
    const auto& [chara, treasure, all, assists] = buffs;
    const CharacterData character = Character(9102, 1);
    const auto hp = [&](const KorvoFunctionApp::CharaEquip* worn) {
        return SharedCharacterUtility::CalcCharacterBaseValue(CalcTarget::Hp, character, worn, chara,
                                                              treasure, all, assists, 2400, false);
    };
    EXPECT_EQ(hp(&equip), 2736);
    // No pieces: 1890 + 57 (3 % of 1890, 56.7 up) + 480.
    EXPECT_EQ(hp(nullptr), 2427);
    KorvoFunctionApp::CharaEquip notOwned;
    // An id that is not among the owned items counts like wearing nothing.
    notOwned.weapon = "gone";
    EXPECT_EQ(hp(&notOwned), 2427);
    // The worn equipment is passed but must not be counted, so the result equals the one without
    // pieces.
    EXPECT_EQ(CharacterUtility::CalcCharacterBaseValueWithoutEquipment(
                  CalcTarget::Hp, character, &equip, chara, treasure, all, assists, 2400, false),
              2427);
    // Without the player's list the id "w" cannot be resolved, and the value falls back to the one
    // without pieces.
    PlayerDataManager::Instance()->GetEquipmentListData.reset();
    EXPECT_EQ(hp(&equip), 2427);
}

TEST_F(OwnedStats, ResonanceBattlePowerCountsResonatedItemsByTypeAndRarity) {
    KorvoFunctionApp::EquipmentResonanceData resonance;
    resonance.armor = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.armor->slot1 = "w";  // 9200 of rarity 3: rows of 50 and 7
    // Equipment 9201 has no row in the equipment table, so it has no type to look a battle power
    // up by and adds nothing.
    resonance.armor->slot2 = "nomaster";
    resonance.boots = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    resonance.boots->slot3 = "w";  // counted once
    const std::vector<EquipmentData> owned = {OwnedItem("w", 9200, 1, 3), OwnedItem("nomaster", 9201, 1, 3),
                                              OwnedItem("loose", 9200, 1, 1)};
    // Both rows of type 901 and rarity 3 are added, 50 + 7. The rarity-1 row of 1000 would show at
    // once if lower rarities or the owned but unresonated "loose" were counted.
    EXPECT_EQ(SharedCharacterUtility::GetResonanceEquipmentsBattlePower(&resonance, &owned), 57);
    EXPECT_EQ(SharedCharacterUtility::GetResonanceEquipmentsBattlePower(nullptr, &owned), 0);
    EXPECT_EQ(SharedCharacterUtility::GetResonanceEquipmentsBattlePower(&resonance, nullptr), 0);
}

// Checks the roster's total against figures worked out by hand.
TEST_F(OwnedStats, TheTotalBattlePowerCountsReleasedCharactersWithoutEquipment) {
    // 9102 without pieces and deck assists: HP 1500 + 100, + 160, + 50, + 2 % of 2400 = 1858 and
    // attack 600: 240 + 185.
    auto& player = *PlayerDataManager::Instance();
    // Replacing the roster also removes 9100 and its 5 % buff, which is why no 80 appears in the
    // sum above. The second 9102 is not released and adds no power.
    player.CharacterListData->characters =
        std::vector<CharacterData>{Character(9102, 1), Character(9102, 1, false)};
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), 240 + 185);
    // Characters are counted per record: a second released 9102 doubles the total to 850.
    player.CharacterListData->characters->push_back(Character(9102, 1));
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), 2 * (240 + 185));
    player.CharacterListData.reset();
    EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), 0);
}

// The total is the sum of each released character's battle power with the whole roster's
// all-character buffs (9100's 5 %), the treasures and no deck assists.
TEST_F(OwnedStats, TheTotalBattlePowerIsTheSumOfTheReleasedCharactersParameters) {
    // The rosters cover an unreleased 9100, whose buff still reaches the others, repeated records,
    // a roster with nobody released and an empty one.
    const std::vector<std::vector<CharacterData>> rosters = {
        {Character(9102, 1), Character(9100, 1)},
        {Character(9100, 1, false), Character(9102, 1), Character(9102, 1, false)},
        {Character(9100, 1), Character(9100, 1), Character(9102, 1), Character(9100, 1, false),
         Character(9102, 1), Character(9100, 1)},
        {Character(9102, 1, false)},
        {},
    };
    auto& player = *PlayerDataManager::Instance();
    // Taken once before the loop, since the assist totals do not depend on the roster.
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    // The optional holds an empty list, meaning no assist is in a deck, so the share is taken of
    // the full assist totals.
    const std::optional<std::vector<AssistCharacterInfo>> noAssists = std::vector<AssistCharacterInfo>{};
    for (const std::vector<CharacterData>& roster : rosters) {
        SCOPED_TRACE(roster.size());
        // The cache gets a copy of the same roster that is passed explicitly below, so both
        // calculations work on equal data.
        player.CharacterListData->characters = roster;
        std::int32_t expected = 0;
        for (const CharacterData& character : roster)
            if (character.isOpen)
                expected += SharedCharacterUtility::GetCharacterParameters(
                                character, nullptr, nullptr, &roster, SharedUtility::GetTreasureInfos(),
                                noAssists, totals.Hp, totals.Attack, SharedUtility::GetEquipmentListData())
                                .BattlePower;
        EXPECT_EQ(SharedCharacterUtility::CalcCharacterTotalBattlePower(), expected);
    }
    // 9100's buff raises 9102's power: the roster's list is in the sum.
    const auto total = [&](std::vector<CharacterData> roster) {
        player.CharacterListData->characters = std::move(roster);
        return SharedCharacterUtility::CalcCharacterTotalBattlePower();
    };
    // Subtracting 9100's own power leaves what 9102 contributes beside it. With the 5 % its HP is
    // 1858 + 80 = 1938, which gives 240 + 193 = 433 against 425 alone.
    EXPECT_GT(total({Character(9102, 1), Character(9100, 1)}) - total({Character(9100, 1)}),
              total({Character(9102, 1)}));
}

TEST_F(OwnedStats, AssistTotalsAndParametersCountOpenAssists) {
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    EXPECT_EQ(totals.Hp, 2400);
    EXPECT_EQ(totals.Attack, 0);
    // The parameters follow the record passed in, here at level 15, not the player's stored 9402
    // at level 20.
    const CharacterParameters assist = SharedCharacterUtility::GetAssistCharacterParameters(Assist(9402, 15));
    EXPECT_EQ(assist.BattlePower, 0);
    // Level 15 lies between the curve's rows for levels 10 and 20, and gives 500 HP less than the
    // 2000 of level 20.
    EXPECT_EQ(assist.Hp, 1500);
    EXPECT_EQ(assist.Attack, 0);
}

namespace {

// A deck member: a character record (none: an empty slot) wearing the pieces of worn, with the
// back end's combatPower.
KorvoFunctionApp::ResDeckCharacterData Member(std::optional<CharacterData> character,
                                              const KorvoFunctionApp::CharaEquip& worn, int combatPower = 0) {
    KorvoFunctionApp::ResDeckCharacterData member;
    // Without a character the pointer stays null, while equipment and combatPower are still set.
    // An empty slot can thus carry figures that the calculation has to ignore.
    if (character) member.characterData = std::make_shared<CharacterData>(*character);
    // Each member gets its own copy of the equipment, so later changes to the fixture's equip do
    // not reach it.
    member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>(worn);
    member.combatPower = combatPower;
    return member;
}

// The worked example's 9102 with the weapon and the deck's assist 9401: 248 + 273.
constexpr int kWorkedPower = 248 + 273;

}  // namespace

// A stored figure of 1 or more is used as it is; 0 means there is none and the client computes it.
// The cases 0 and 1 sit on either side of that boundary, for the deck and for a member.
TEST_F(OwnedStats, TheDecksBattlePowerIsTheBackEndsFigureFromOneOnAndOtherwiseTheClientsSum) {
    deck.deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{
        Member(Character(9102, 1), equip), Member(std::nullopt, equip), Member(Character(9102, 1), equip)};
    EXPECT_EQ(SharedUtility::GetClientDeckBattlePower(deck), 2 * kWorkedPower) << "the empty slot adds 0";
    const std::vector<std::pair<int, int>> deckCases = {{0, 2 * kWorkedPower}, {1, 1}, {5000, 5000}};
    for (const auto& [totalPower, expected] : deckCases) {
        deck.totalPower = totalPower;
        EXPECT_EQ(SharedUtility::GetDeckBattlePower(deck), expected) << "totalPower " << totalPower;
    }
    // A member's figure: its combatPower from 1 on; the client's ignores it.
    const std::vector<std::pair<int, int>> memberCases = {{0, kWorkedPower}, {1, 1}, {5000, 5000}};
    for (const auto& [combatPower, expected] : memberCases) {
        const KorvoFunctionApp::ResDeckCharacterData member = Member(Character(9102, 1), equip, combatPower);
        // The deck's totalPower is still 5000 from the loop above, which shows that a member's
        // figure does not depend on it.
        EXPECT_EQ(SharedUtility::GetCharacterBattlePower(member, deck), expected)
            << "combatPower " << combatPower;
        EXPECT_EQ(SharedUtility::GetClientCharacterBattlePower(member, deck), kWorkedPower);
        // The main character is the first member of the deck, so the case is put there before
        // asking.
        deck.deckChara->front() = member;
        EXPECT_EQ(SharedUtility::GetMainCharacterBattlePower(&deck), expected)
            << "combatPower " << combatPower;
    }
    // Having no character outweighs the stored 5000.
    EXPECT_EQ(SharedUtility::GetClientCharacterBattlePower(Member(std::nullopt, equip, 5000), deck), 0);
    // The worn pieces' resonance is in the client's figure.
    KorvoFunctionApp::ResDeckCharacterData resonated = Member(Character(9102, 1), equip);
    resonated.resonance = std::make_shared<KorvoFunctionApp::EquipmentResonanceData>();
    resonated.resonance->armor = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    // The same item is worn as the weapon and resonated in an armor slot; both uses count.
    resonated.resonance->armor->slot1 = "w";
    const int withResonance = SharedUtility::GetClientCharacterBattlePower(resonated, deck);
    EXPECT_GT(withResonance, kWorkedPower);
    EXPECT_EQ(withResonance, SharedCharacterUtility::GetCharacterParameters(&deck, Character(9102, 1), &equip,
                                                                            resonated.resonance.get())
                                 .BattlePower);
    // No deck or no member: 0.
    EXPECT_EQ(SharedUtility::GetMainCharacterBattlePower(nullptr), 0);
    deck.deckChara->clear();
    EXPECT_EQ(SharedUtility::GetMainCharacterBattlePower(&deck), 0);
    deck.deckChara.reset();
    // Neither an empty member list nor an absent one makes the main character's figure fall back
    // on the deck's totalPower.
    EXPECT_EQ(SharedUtility::GetMainCharacterBattlePower(&deck), 0);
    EXPECT_EQ(SharedUtility::GetClientDeckBattlePower(deck), 0);
}

// The cache's deck rules on the stat engine the start-up installs.
class CachedDeckPower : public OwnedStats {
  protected:
    // Builds three decks whose numbers 1, 3 and 5 differ from their positions 0, 1 and 2, so
    // confusing number and index shows up. All are copies of the fixture's deck and keep its
    // assists, which the figure of 521 per member needs.
    void SetUp() override {
        OwnedStats::SetUp();
        if (HasFatalFailure()) return;
        // Deck 1: the back end's 9999 over 9102 (its 7777) and an empty slot. Deck 3: no figure,
        // two 9102. Deck 5: no member.
        KorvoFunctionApp::ResDeckData first = deck;
        first.deckNumber = 1;
        first.totalPower = 9999;
        first.deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{
            Member(Character(9102, 1), equip, 7777), Member(std::nullopt, equip, 12)};
        KorvoFunctionApp::ResDeckData third = deck;
        third.deckNumber = 3;
        third.deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{
            Member(Character(9102, 1), equip), Member(Character(9102, 1), equip)};
        KorvoFunctionApp::ResDeckData fifth = deck;
        fifth.deckNumber = 5;
        // Creates an empty member list as opposed to none; Figures dereferences the list and
        // relies on it being there.
        fifth.deckChara.emplace();
        PlayerDataManager::Instance()->DeckList =
            std::vector<KorvoFunctionApp::ResDeckData>{first, third, fifth};
    }
    // Takes the position in the list, not the deck number, and returns a reference into the cache,
    // so tests can change the stored deck through it.
    static KorvoFunctionApp::ResDeckData& Deck(std::size_t index) {
        return PlayerDataManager::Instance()->DeckList->at(index);
    }
    // The deck's totalPower first, then the combatPower of its members in slot order.
    static std::vector<int> Figures(const KorvoFunctionApp::ResDeckData& held) {
        std::vector<int> figures = {held.totalPower};
        for (const KorvoFunctionApp::ResDeckCharacterData& member : *held.deckChara)
            figures.push_back(member.combatPower);
        return figures;
    }

    // Must be declared before install_, which is constructed from it. Members are destroyed in
    // reverse order, so the installation ends while the engine still exists.
    StatEngineDeckBattlePower statEngine_;
    Installed<const IDeckBattlePower>::Scope install_{statEngine_};
};

TEST_F(CachedDeckPower, ALocallyChangedDeckTakesTheClientsFiguresInPlace) {
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    const KorvoFunctionApp::ResDeckData* held = &Deck(0);
    // The argument is the deck number. The stored 9999 and 7777 are overwritten with computed
    // figures, and the empty slot's 12 becomes 0.
    cache.UpdateLocalDeckList(1);
    EXPECT_EQ(&Deck(0), held) << "in place";
    EXPECT_EQ(Figures(Deck(0)), (std::vector<int>{kWorkedPower, kWorkedPower, 0}));
    // The written total is at least 1, so it now counts as the stored figure and is returned
    // without a new sum.
    EXPECT_EQ(SharedUtility::GetDeckBattlePower(Deck(0)), kWorkedPower);
    cache.UpdateLocalDeckList(5);
    EXPECT_EQ(Figures(Deck(2)), (std::vector<int>{0}));
    // A deck number that is not stored changes nothing.
    const std::vector<int> third = Figures(Deck(1));
    cache.UpdateLocalDeckList(4);
    EXPECT_EQ(Figures(Deck(0)), (std::vector<int>{kWorkedPower, kWorkedPower, 0}));
    EXPECT_EQ(Figures(Deck(1)), third);
}

TEST_F(CachedDeckPower, TheMaximaTakeTheLargestDeckAndFirstMemberOverTheStoredDecks) {
    const PlayerDataManager& cache = *PlayerDataManager::Instance();
    // Deck 1's back-end 9999 beats deck 3's client 2 x 521; its first member's 7777 is the best.
    EXPECT_EQ(cache.CurrentMaximumDeckBattlePower(), 9999);
    EXPECT_EQ(cache.CurrentMaximumMainCharaBattlePower(), 7777);
    // Setting both figures to 0 makes the deck and its first member fall back to the client's
    // calculation.
    Deck(0).totalPower = 0;
    Deck(0).deckChara->front().combatPower = 0;
    // Now deck 1 sums its one character, below deck 3's two; every first member computes 521.
    EXPECT_EQ(cache.CurrentMaximumDeckBattlePower(), 2 * kWorkedPower);
    EXPECT_EQ(cache.CurrentMaximumMainCharaBattlePower(), kWorkedPower);
    // The client's sum computes every member; a first member's own figure counts from 1 on.
    Deck(1).deckChara->back().combatPower = 30000;
    EXPECT_EQ(cache.CurrentMaximumDeckBattlePower(), 2 * kWorkedPower);
    EXPECT_EQ(cache.CurrentMaximumMainCharaBattlePower(), kWorkedPower) << "only first members count";
    // Now the large figure is on a first member, and being at least 1 it is taken as it stands.
    Deck(1).deckChara->front().combatPower = 30000;
    EXPECT_EQ(cache.CurrentMaximumMainCharaBattlePower(), 30000);
}

TEST_F(CachedDeckPower, WithoutADeckOrWithoutTheStatEngineTheRulesRaise) {
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    {
        // Replaces the fixture's engine with none until the end of this block.
        Installed<const IDeckBattlePower>::Scope none(nullptr);
        EXPECT_THROW(cache.UpdateLocalDeckList(1), PlayerDataError);
        EXPECT_THROW(cache.CurrentMaximumDeckBattlePower(), PlayerDataError);
        EXPECT_THROW(cache.CurrentMaximumMainCharaBattlePower(), PlayerDataError);
        // The missing engine has to be noticed before the first write, otherwise the deck would be
        // left half updated.
        EXPECT_EQ(Figures(Deck(0)), (std::vector<int>{9999, 7777, 12})) << "nothing was written";
        // The deck is looked up before the engine is needed, so an unknown number passes even
        // without one.
        EXPECT_NO_THROW(cache.UpdateLocalDeckList(4)) << "no deck of that number: nothing to compute";
    }
    // A maximum over no decks has no value, so it raises instead of giving 0; an empty list and an
    // absent one are treated alike.
    cache.DeckList->clear();
    EXPECT_THROW(cache.CurrentMaximumDeckBattlePower(), PlayerDataError);
    EXPECT_THROW(cache.CurrentMaximumMainCharaBattlePower(), PlayerDataError);
    cache.DeckList.reset();
    EXPECT_THROW(cache.CurrentMaximumDeckBattlePower(), PlayerDataError);
    EXPECT_THROW(cache.CurrentMaximumMainCharaBattlePower(), PlayerDataError);
    // Unlike the maxima, an update without a deck list simply finds nothing to change.
    EXPECT_NO_THROW(cache.UpdateLocalDeckList(1));
}
