// The quest's audio set: the classes and sounds of the players, the tutorial's reserved sounds,
// the BGM of the areas and the voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "ingame/catalogue/InGameTutorialProcesser.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/catalogue/demand/DemandFixture.h"
#include "masterdata/MasterDataManager.h"

namespace demandtest {
namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Bgm = KorvoAudioDefinition::InGameBGM::Kind;
using Classes = std::vector<std::string_view>;
using Area = KorvoMasterData::MasterQuestAreaResource;

// Runs without an audio manager; QuestVoiceTest adds one for the cases that need it. The helpers
// fetch a quest's area rows and look up a sound in a list.
class QuestAudioTest : public DemandTest {
  protected:
    // The selected area rows of the quest, from master data.
    std::vector<const Area*> AreasOf(int questId) const {
        // The vector holds only pointers; the rows themselves belong to the master data and must
        // not be used after it is gone.
        std::vector<const Area*> areas;
        for (const Area* row : MasterDataManager::Instance()->GetMasterQuestAreaResources(questId))
            areas.push_back(row);
        return areas;
    }
    static bool Has(const std::vector<Sound>& sounds, Sound sound) {
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
};

TEST_F(QuestAudioTest, TheSampleDecksClassListsInQuest10002) {
    SampleDeck();
    const auto lists = manager->GetPlayerSoundClasses(AreasOf(10002), 1);
    // The round brackets matter: they build six copies of the name. Three spears with one
    // evolution each give 3 * 2 = 6, so the class lists keep repeats, and it is
    // GetPlayerSoundKinds that has to return each sound once.
    EXPECT_EQ(lists.A, Classes(6, "PlayerSkillProcessSpear")) << "three spears, each with its evolution";
    EXPECT_EQ(lists.B,
              (Classes{"PlayerSkillProcessThunder", "PlayerSkillProcessThunder", "PlayerSkillProcessThunder",
                       "PlayerSkillProcessRock", "PlayerSkillProcessRock"}))
        << "Elsk's thunder and rock with their evolutions";
    // C follows from A: each of its six class names contributes one entry per row of the spear's
    // attack table, repeats included.
    EXPECT_EQ(lists.C.size(), 6u * LoadingTarget::attackTable().at("PlayerSkillProcessSpear").size());
    EXPECT_EQ(lists.C.front(), "EquipmentSkillSpearSlashAttack");
    EXPECT_EQ(lists.D.front(), "AttackSkillThunder");
    EXPECT_EQ(lists.E, (Classes{"TapSkillShoutProcess", "TapSkillLaserProcess", "TapSkillHealFieldProcess"}));
    EXPECT_EQ(lists.F, (Classes{"PlayerTapItemProcessBomb", "PlayerTapItemProcessTorch"}))
        << "the first area's breakable drops the bomb, the second's the torch";
}

TEST_F(QuestAudioTest, TheSampleDecksSoundsEachOnceWithTheBombsThroughItsObjectClass) {
    SampleDeck();
    const std::vector<Sound> sounds = manager->GetPlayerSoundKinds(AreasOf(10002), 1);
    // A set drops duplicates, so equal sizes mean that no sound occurs twice.
    EXPECT_EQ(std::set<Sound>(sounds.begin(), sounds.end()).size(), sounds.size());
    for (Sound sound :
         {Sound::SubSkill_Thunder_HitExplosion, Sound::SubSkill_Rock_Appear, Sound::TapSkill_Shout,
          Sound::TapItem_Torch_Burn, Sound::TapItem_Bomb_Blink, Sound::TapItem_Bomb_Explosion})
        EXPECT_TRUE(Has(sounds, sound)) << static_cast<int>(sound);
    EXPECT_FALSE(Has(sounds, Sound::TapItem_Barrier_Broken))
        << "no breakable drops the barrier or the turret";
}

TEST_F(QuestAudioTest, OnlyTheCurrentPlayersCharacterGivesLearnableSkills) {
    SampleDeck();
    // Without areas only the deck and the character id matter. Character 3 gives three thunder
    // entries, while 9 is not in the sample deck and gives an empty list instead of a failure.
    EXPECT_EQ(manager->GetPlayerSoundClasses({}, 3).B, (Classes(3, "PlayerSkillProcessThunder")))
        << "Fennic's thunder";
    EXPECT_TRUE(manager->GetPlayerSoundClasses({}, 9).B.empty());
}

TEST_F(QuestAudioTest, AWeaponOfIdZeroAndEmptyResonanceSlotsGiveNothing) {
    // The third argument is the weapon id. Zero means no weapon, and it must be passed over
    // without adding a class.
    manager->decks[0] = Slot(1, 1, 0);
    EXPECT_TRUE(manager->GetPlayerSoundClasses({}, 1).A.empty());
}

TEST_F(QuestAudioTest, TheTutorialReservesItsSkillsSoundsAndThoseOfTheTapSkills) {
    // Only the shout is handed in. The thunder and gatling sounds expected below come from the
    // tutorial's fixed skills, and the rock, which is neither fixed nor handed in, must stay out.
    const Skill shout[] = {Skill::TapSkillShout};
    const std::vector<Sound> sounds = InGameTutorialProcesser::ReservedSounds(shout);
    EXPECT_TRUE(Has(sounds, Sound::SubSkill_Thunder_HitExplosion));
    EXPECT_TRUE(Has(sounds, Sound::SubSkill_Gatlinggun_Shoot));
    EXPECT_TRUE(Has(sounds, Sound::TapSkill_Shout));
    EXPECT_FALSE(Has(sounds, Sound::SubSkill_Rock_Appear));
    EXPECT_EQ(std::set<Sound>(sounds.begin(), sounds.end()).size(), sounds.size());
}

TEST_F(QuestAudioTest, TheAreasBgmFirstRowOfAnAreaWinsAndABossAreaWithoutBgmKeepsNone) {
    Area first, second, boss, silentBoss;
    first.area = 1;
    // Counting up from None gives two ids that differ from each other and from None, whatever
    // number None has.
    first.normal_map_bgm_id = static_cast<int>(Bgm::None) + 1;
    second.area = 1;
    second.normal_map_bgm_id = first.normal_map_bgm_id + 1;
    boss.area = 2;
    boss.boss_map = 1;
    boss.boss_map_bgm_id = first.normal_map_bgm_id;
    silentBoss = boss;
    silentBoss.boss_map_bgm_id = 0;
    std::vector<const Area*> areas = {&first, &second, &boss};
    engine::Task<int> load = manager->LoadInGameBgmAsync(areas);
    ASSERT_TRUE(Drive(load));
    // Three rows give two loads: area 1 counts once, with its first row's BGM, and the boss area
    // adds one. The boss uses the same id as area 1 and is still counted.
    EXPECT_EQ(load.GetResult(), 2);
    ASSERT_EQ(manager->loadedNormalMapBgmList.size(), 1u);
    EXPECT_EQ(static_cast<int>(manager->loadedNormalMapBgmList[0].second), first.normal_map_bgm_id);
    EXPECT_EQ(static_cast<int>(manager->loadedBossMapBgm), first.normal_map_bgm_id);
    areas = {&silentBoss};
    // The previous load left a BGM in loadedBossMapBgm, so this also shows that a boss row with id
    // 0 overwrites the old value with None.
    engine::Task<int> silent = manager->LoadInGameBgmAsync(areas);
    ASSERT_TRUE(Drive(silent));
    EXPECT_EQ(manager->loadedBossMapBgm, Bgm::None);
}

TEST_F(QuestAudioTest, WithoutAnAudioManagerTheUnloadersLeaveTheListsAlone) {
    // The values are planted by hand because only their survival is tested: without an audio
    // manager the unloaders must not clear what they could not unload.
    manager->loadedBossMapBgm = static_cast<Bgm>(1);
    manager->loadedEnemySoundKindList = {static_cast<KorvoAudioDefinition::InGameEnemySound::Kind>(1)};
    manager->UnloadInGameBgm();
    manager->UnloadEnemySound();
    EXPECT_EQ(manager->loadedBossMapBgm, static_cast<Bgm>(1));
    EXPECT_EQ(manager->loadedEnemySoundKindList.size(), 1u);
}

// Adds a real audio manager to the fixture, which is what the voice lists and the unloaders work
// with.
class QuestVoiceTest : public QuestAudioTest {
  protected:
    void SetUp() override {
        QuestAudioTest::SetUp();
        if (HasFatalFailure()) return;
        audio =
            engine::GameObject::Create("AudioManager")->AddComponent<KorvoAudioDefinition::AudioManager>();
        // The mixer is handed over before Initialize, so that it is already in place when the
        // manager sets itself up.
        audio->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio->Initialize();
    }
    // Not owned here: the component belongs to the game object it was added to.
    KorvoAudioDefinition::AudioManager* audio = nullptr;
};

TEST_F(QuestVoiceTest, TheCurrentPlayersFullVoicesThenThePartnersUncontrolledOnes) {
    SampleDeck();
    // The expected list is built from the audio manager's own lists, so the test fixes the order
    // and the choice of list: the full one for character 1, then the reduced ones for 2 and 3.
    std::vector<KorvoAudioDefinition::InGameCharacterVoice::Kind> expected =
        *audio->GetInGameCharaVoiceKindList(1);
    for (int character : {2, 3}) {
        const auto uncontrolled = audio->GetInGameCharaVoiceKindListForUncontrolPlayer(character);
        ASSERT_TRUE(uncontrolled.has_value());
        expected.insert(expected.end(), uncontrolled->begin(), uncontrolled->end());
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(manager->GetCharacterVoiceKinds(1), expected);
    manager->decks[2] = Slot(3, 1, 10000);  // Elsk twice: her voices once
    const auto twice = manager->GetCharacterVoiceKinds(1);
    EXPECT_EQ(std::set(twice.begin(), twice.end()).size(), twice.size());
}

TEST_F(QuestVoiceTest, TheUnloadersEmptyTheRememberedLists) {
    SampleDeck();
    // The lists are filled directly and no loader is called, so the unloaders also have to cope
    // with sounds that are remembered but were not loaded.
    manager->loadedCharacterVoiceList = manager->GetCharacterVoiceKinds(1);
    manager->loadedEnemySoundKindList = manager->GetEnemySoundKinds(AreasOf(10002));
    manager->loadedNormalMapBgmList = {{1, static_cast<Bgm>(1)}};
    manager->loadedBossMapBgm = static_cast<Bgm>(1);
    manager->UnloadCharacterVoice();
    manager->UnloadEnemySound();
    manager->UnloadPlayerSound();
    manager->UnloadCommmonSound();
    manager->UnloadInGameJingle();
    manager->UnloadInGameBgm();
    EXPECT_TRUE(manager->loadedCharacterVoiceList.empty());
    EXPECT_TRUE(manager->loadedEnemySoundKindList.empty());
    EXPECT_TRUE(manager->loadedNormalMapBgmList.empty());
    EXPECT_EQ(manager->loadedBossMapBgm, Bgm::None);
}

// Monster Drill II's fourteen monsters bring the sounds of their races: the dragon's, the drake's,
// the armor's, and the hound's and the reaper's two each; none of the slime's race or of the
// monsters that are not in it.
TEST_F(QuestVoiceTest, TheMonsterDrillsRacesBringTheirMonstersSounds) {
    using Enemy = KorvoAudioDefinition::InGameEnemySound::Kind;
    const std::vector<Enemy> kinds = manager->GetEnemySoundKinds(AreasOf(90021));
    // Several of the fourteen monsters share a race, so repeats would show here. The comparison
    // below then ignores the order and expects seven kinds: three races with one sound and two
    // with two.
    EXPECT_EQ(std::set<Enemy>(kinds.begin(), kinds.end()).size(), kinds.size());
    EXPECT_EQ(std::set<Enemy>(kinds.begin(), kinds.end()),
              (std::set<Enemy>{Enemy::GrandDragonShotBullet, Enemy::DrakeShotBullet, Enemy::LesserArmorSlash,
                               Enemy::HellHoundShotBullet, Enemy::HellHoundAppearFirePillar,
                               Enemy::GrimReaperShotBullet, Enemy::GrimReaperBulletExplosion}));
}

TEST_F(QuestVoiceTest, AnAreaWithoutSpawnerRowsGivesNoEnemySounds) {
    // A hand-made row whose quest has no spawners. The last check runs the same call on a real
    // quest, so an implementation that always returned nothing would fail.
    Area empty;
    empty.quest_id = 99999;
    empty.area = 1;
    const std::vector<const Area*> areas = {&empty};
    EXPECT_TRUE(manager->GetEnemySoundKinds(areas).empty());
    EXPECT_FALSE(manager->GetEnemySoundKinds(AreasOf(10002)).empty());
}

}  // namespace
}  // namespace demandtest
