// The city bosses: their spawn files (the shipped ones and what a malformed one is refused with),
// their classes on their templates and the preload's check of their spawn files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"
#include "ingame/enemies/bosses/big/CityBoss/CityBossRandomBulletSpawnSetting.h"
#include "ingame/enemies/bosses/big/CityBoss/EnemySpineBigBossCityBossBase.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"

namespace {

using Setting = CityBossRandomBulletSpawnSetting;
using Color = CityBossBulletColor;

// The two entries name their fields in opposite orders, so a reader that relied on field order
// would fail here. Entries must keep the order of the list, and an empty list is a valid file that
// yields no spawns.
TEST(CityBossSpawnFile, ReadsColoursAndOffsetsInOrder) {
    const Setting setting = Setting::Parse(R"({"bulletSpawnDatas": [
        {"bulletColor": "Purple", "position": [1.5, -2, 0]},
        {"position": [0, 0.25, 1], "bulletColor": "Green"}
    ]})",
                                           "Spawn.json");
    ASSERT_EQ(setting.bulletSpawnDatas.size(), 2u);
    EXPECT_EQ(setting.bulletSpawnDatas[0].bulletColor, Color::Purple);
    // Exact comparison works because 1.5, -2 and 0.25 have exact binary float values.
    EXPECT_EQ(setting.bulletSpawnDatas[0].position, engine::Vector3(1.5f, -2.0f, 0.0f));
    EXPECT_EQ(setting.bulletSpawnDatas[1].bulletColor, Color::Green);
    EXPECT_EQ(setting.bulletSpawnDatas[1].position, engine::Vector3(0.0f, 0.25f, 1.0f));
    EXPECT_TRUE(Setting::Parse(R"({"bulletSpawnDatas": []})", "Spawn.json").bulletSpawnDatas.empty());
}

// Each malformed text must raise FormatError with exactly the listed message, so rewording a
// message in the parser means changing this table too.
TEST(CityBossSpawnFile, AMalformedFileIsRefusedNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"bulletSpawnDatas\": [\n  {\"bulletColor\": \"Red\", \"position\": [1, 2, 0]},\n  "
         "{\"bulletColor\": \"Orange\", \"position\": [1, 2, 0]}\n]}",
         "Spawn.json:3: bulletSpawnDatas entry 1: bulletColor must be one of Red, Blue, Yellow, Green, "
         "Purple"},
        {"{\"bulletSpawnDatas\": [\n\n  {\"bulletColor\": \"Red\", \"position\": [1, 2]}]}",
         "Spawn.json:3: bulletSpawnDatas entry 0: position must be a list of three numbers"},
        {"{\"bulletSpawnDatas\": [\n  {\"bulletColor\": \"Red\", \"position\": [1, \"2\", 0]}]}",
         "Spawn.json:2: bulletSpawnDatas entry 0: position must be a list of three numbers"},
        {"{\"bulletSpawnDatas\": [\n  {\"bulletColor\": \"Red\", \"position\": [1e9, 0, 0]}]}",
         "Spawn.json:2: bulletSpawnDatas entry 0: position lies beyond 10000 units"},
        {"{\"bulletSpawnDatas\": [\n  {\"bulletColor\": \"Red\", \"position\": [1, 0, 0], \"size\": 2}]}",
         "Spawn.json:2: bulletSpawnDatas entry 0: unknown field size"},
        {"{\"bulletSpawnDatas\": [\n  7,\n  {\"bulletColor\": \"Red\", \"position\": [1, 0, 0]}]}",
         "Spawn.json:2: bulletSpawnDatas entry 0: is no object"},
        {"{\"bulletSpawnDatas\": [\n  {\"bulletColor\": \"Red\",\n", "Spawn.json:3: not JSON"},
        {"[]", "Spawn.json:1: the file must hold one object"},
        {"{\"spawns\": []}", "Spawn.json:1: bulletSpawnDatas must be a list"},
        {"{\"bulletSpawnDatas\": [], \"extra\": 1}", "Spawn.json:1: unknown field extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Setting::Parse(c.text, "Spawn.json");
            // Reached only when Parse returns normally, which means the malformed text was taken
            // as valid.
            ADD_FAILURE() << "accepted";
        } catch (const Setting::FormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
    // A file that cannot be opened raises the same exception type as a malformed one, so a caller
    // can handle both in one place.
    EXPECT_THROW(Setting::Load("/nonexistent/Spawn.json"), Setting::FormatError);
}

class CityBossTest : public bosstest::BossTest {
  protected:
    std::vector<EnemyDefs::Kind> MoreBossKinds() const override {
        return {EnemyDefs::Kind::BossWaterCityBoss, EnemyDefs::Kind::BossWoodCityBoss,
                EnemyDefs::Kind::BossWaterRareCityBoss};
    }
    void TearDown() override {
        // The copies go before the base fixture tears down, while what it set up still stands.
        for (engine::GameObject* copy : copies_)
            engine::Destroy(copy);
        BossTest::TearDown();
    }
    EnemySpineBigBossCityBossBase* CopyOf(EnemyDefs::Kind kind) {
        engine::GameObject* made = enemies->GetLoadedEnemyObject(kind)->Instantiate(registry_, nullptr);
        // Recorded before the component lookup, so the copy is destroyed even if the lookup finds
        // nothing. The fixture keeps ownership; callers must not destroy the boss, and they check
        // the result for null.
        copies_.push_back(made);
        return made->GetComponent<EnemySpineBigBossCityBossBase>();
    }
    // The sample boss's row as a city boss of `kind` without attacks.
    KorvoMasterData::MasterEnemy RowOf(EnemyDefs::Kind kind) const {
        // A copy by value, so the edits below leave the manager's own row untouched.
        KorvoMasterData::MasterEnemy row = enemies->GetEnemyData(kBossRow);
        row.kind = static_cast<int>(kind);
        row.boss_attack_order = "";
        row.boss_special_attack_hp = "";
        // Must follow the edits, so that it works on the changed kind and the emptied attack
        // strings.
        row.Initialize();
        return row;
    }

  private:
    std::vector<engine::GameObject*> copies_;
};

TEST_F(CityBossTest, EachCityBossTemplateCarriesItsClassAndItsSpawnPoints) {
    struct Case {
        EnemyDefs::Kind kind;
        const char* className;
        // The colour expected at index 3, where the Wood boss's spawns differ from those of the
        // two Water bosses.
        Color fourth;
    };
    const Case cases[] = {
        {EnemyDefs::Kind::BossWaterCityBoss, "EnemySpineBigBossWaterCityBoss", Color::Green},
        {EnemyDefs::Kind::BossWoodCityBoss, "EnemySpineBigBossWoodCityBoss", Color::Purple},
        {EnemyDefs::Kind::BossWaterRareCityBoss, "EnemySpineBigBossWawterRareCityBoss", Color::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const BossEnemyEntry* entry = BossEnemyTable::Find(c.kind);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->className, c.className);
        EnemySpineBigBossCityBossBase* boss = CopyOf(c.kind);
        ASSERT_NE(boss, nullptr);
        // Compares the object's runtime class through the base pointer, so a class derived from
        // the registered one would not match.
        EXPECT_TRUE(typeid(*boss) == entry->classType);
        const auto& spawns = boss->RandomBuleltSpawnDatas();
        ASSERT_EQ(spawns.size(), 12u);
        EXPECT_EQ(spawns[0].bulletColor, Color::Red);
        EXPECT_EQ(spawns[3].bulletColor, c.fourth);
        EXPECT_NEAR(spawns[0].position.x, 3.0f, 1e-6f);
        // An empty optional means the check accepts the boss; a refusal would carry its message.
        EXPECT_EQ(BossEnemyTable::Check(RowOf(c.kind), *enemies, boss->gameObject()), std::nullopt);
    }
}

TEST_F(CityBossTest, ThePreloadRefusesACityBossWhoseSpawnFileDoesNotRead) {
    EnemySpineBigBossCityBossBase* boss = CopyOf(EnemyDefs::Kind::BossWoodCityBoss);
    ASSERT_NE(boss, nullptr);
    // Set on the copy after it is made, so the template keeps its own file name.
    boss->randomBuleltSpawnDataFile = "CityBossRandomBulletSpawnMissing.json";
    const auto refusal =
        BossEnemyTable::Check(RowOf(EnemyDefs::Kind::BossWoodCityBoss), *enemies, boss->gameObject());
    ASSERT_TRUE(refusal.has_value());
    // Searches for fragments, leaving the start of the message and the directory before "bosses/"
    // open. Together they require the kind, the class, the field and the reason.
    EXPECT_NE(refusal->find("(BossWoodCityBoss, EnemySpineBigBossWoodCityBoss): randomBuleltSpawnDataFile: "),
              std::string::npos)
        << *refusal;
    EXPECT_NE(refusal->find("bosses/CityBossRandomBulletSpawnMissing.json: cannot be read"),
              std::string::npos)
        << *refusal;
}

}  // namespace
