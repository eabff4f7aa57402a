// AudioManager's sound banks over the sample master rows and the clips of the built-in asset
// catalogue, on the null audio device.
#include "audio/AudioManager.h"
#include "audio/AudioMasterLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AudioGameFixture.h"
#include "LogCapture.h"
#include "TempDirectory.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/LocalFolderAssetProvider.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/FileUtil.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLists.gen.h"

namespace {

using namespace audiogametest;
using namespace KorvoAudioDefinition;
using KorvoMasterData::MasterDataLists;

// The sample database's audio tables, read as the load reads them.
MasterDataLists SampleAudioLists() {
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    // The lists are returned after the connection is closed, so the rows have to be read
    // completely here.
    MasterDataLists lists = ReadAudioMasterLists(db);
    db.SQLiteClose();
    return lists;
}

// Opens the manager's inherited clip dictionaries and player containers to the tests without
// changing its behaviour. The accessors return references or pointers into the manager, so what
// they give is stale after an unload or another Initialize.
class SoundBankAudioManager : public AudioManager {
  public:
    const ClipDictionary<OutGameBGM::Kind>& outGameBgmClips() const { return outGameBgmKindToAudioClipInfo_; }
    const ClipDictionary<InGameCommonSound::Kind>& commonClips() const {
        return inGameCommonSoundKindToAudioClipInfo_;
    }
    // Looks up in two steps: the kind leads to its descriptor, and the descriptor to its group. A
    // kind that is not registered gives null, so a test should load it first.
    AudioPlayerGroup* OutGameBgmGroup(OutGameBGM::Kind kind) const {
        const auto found = outGameBgmKindToAudioClipInfo_.find(kind);
        return found == outGameBgmKindToAudioClipInfo_.end()
                   ? nullptr
                   : outGameBgmPlayerListContainer_->GetAudioPlayerList(found->second);
    }
    AudioPlayerGroup* InGameBgmGroup(InGameBGM::Kind kind) const {
        const auto found = inGameBgmKindToAudioClipInfo_.find(kind);
        return found == inGameBgmKindToAudioClipInfo_.end()
                   ? nullptr
                   : inGameBgmPlayerListContainer_->GetAudioPlayerList(found->second);
    }
    // Returned by reference, so a test sees the registrations as they are at the moment of the
    // check.
    const ClipDictionary<OutGameJingle::Kind>& jingleClips() const {
        return outGameJingleKindToAudioClipInfo_;
    }
    const ClipDictionary<OutGameCharacterVoice::Kind>& voiceClips() const {
        return outGameVoiceKindToAudioClipInfo_;
    }
    // Whether the kind of its category is registered.
    bool Loaded(OutGameBGM::Kind kind) const { return outGameBgmKindToAudioClipInfo_.contains(kind); }
    // These overloads differ in the enum type alone, which lets the Case template below call
    // Loaded(kind) for whichever category it was made for.
    bool Loaded(OutGameJingle::Kind kind) const { return outGameJingleKindToAudioClipInfo_.contains(kind); }
    bool Loaded(OutGameSound::Kind kind) const { return outGameSoundKindToAudioClipInfo_.contains(kind); }
    bool Loaded(OutGameCharacterVoice::Kind kind) const {
        return outGameVoiceKindToAudioClipInfo_.contains(kind);
    }
    bool Loaded(InGameBGM::Kind kind) const { return inGameBgmKindToAudioClipInfo_.contains(kind); }
    bool Loaded(InGameJingle::Kind kind) const { return inGameJingleKindToAudioClipInfo_.contains(kind); }
    bool Loaded(InGameCommonSound::Kind kind) const {
        return inGameCommonSoundKindToAudioClipInfo_.contains(kind);
    }
    bool Loaded(InGamePlayerSound::Kind kind) const {
        return inGamePlayerSoundKindToAudioClipInfo_.contains(kind);
    }
    bool Loaded(InGameEnemySound::Kind kind) const {
        return inGameEnemySoundKindToAudioClipInfo_.contains(kind);
    }
    bool Loaded(InGameCharacterVoice::Kind kind) const {
        return inGameVoiceKindToAudioClipInfo_.contains(kind);
    }
    // Gives null for a kind that is not loaded; the address test relies on this to assert that
    // both of its groups exist.
    AudioPlayerGroup* PlayerSoundGroup(InGamePlayerSound::Kind kind) const {
        const auto found = inGamePlayerSoundKindToAudioClipInfo_.find(kind);
        return found == inGamePlayerSoundKindToAudioClipInfo_.end()
                   ? nullptr
                   : inGamePlayerSoundPlayerListContainer_->GetAudioPlayerList(found->second);
    }
};

using OBgm = OutGameBGM::Kind;
using IBgm = InGameBGM::Kind;
using Common = InGameCommonSound::Kind;
using PlayerSound = InGamePlayerSound::Kind;

// Sets up a manager over the sample rows, the built-in clips and a crate on one root object. Run
// and Await drive its tasks by stepping frames, and PublishClips puts chosen bytes behind an
// address. Tests may call Initialize again with changed rows, which replaces the banks.
class SoundBankTest : public AudioGameTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the mixer and the player prefab used below belong to
        // it.
        AudioGameTest::SetUp();
        // The asset system is global state, so catalogues left by an earlier test are dropped
        // before the built-in one is added.
        engine::AssetSystem::ResetForTests();
        engine::AssetSystem::AddBuiltInCatalogue();
        InstallAudioClipLoader();
        lists_ = SampleAudioLists();
        // Manager and crate share this root, and the player counts below search its children, so
        // they cover the players of the whole manager.
        root_ = engine::GameObject::Create("Root");
        crate_ = root_->AddComponent<AssetCrateManager>();
        manager_ = root_->AddComponent<SoundBankAudioManager>();
        // Mixer and prefabs are handed over before Initialize, which builds the banks and their
        // player containers.
        manager_->SetMainAudioMixer(mixer_);
        manager_->SetAudioPlayerPrefabs(AudioManager::AudioPlayerPrefabs::AllOf(prefab_));
        // Initialize leaves the manager with rows but no clips: a kind has to be loaded before it
        // can play.
        manager_->Initialize(lists_);
    }
    void TearDown() override {
        AudioGameTest::TearDown();
        // Catalogues added by a test must not reach the next one. The reset also runs before the
        // members are destroyed, so the temporary folder still exists while its provider is
        // dropped.
        engine::AssetSystem::ResetForTests();
    }

    // Steps frames until the task is complete or the limit is used up; 600 frames are 10 s at 1/60
    // s each. It does not read the result, so a task that failed passes here and the caller can
    // examine its exception afterwards.
    template <class T>
    void Run(engine::Task<T>& task, int frames = 600) {
        // A task that is already complete takes no frame, which matters to tests that count frames
        // or check a state right after the call.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i)
            Frame();
        // A fatal assertion returns from this function alone, so callers either wrap the call or
        // test for the failure themselves.
        ASSERT_TRUE(task.IsCompleted());
    }
    // Runs the task to its end and hands back its value. GetResult rethrows what the task threw,
    // so an unexpected failure ends the test.
    template <class T>
    T Await(engine::Task<T> task) {
        Run(task);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // tested by hand and a default value is returned. Asking an unfinished task for its result
        // is avoided this way.
        if (HasFatalFailure()) return T{};
        return task.GetResult();
    }
    // The version for tasks without a value. It still calls GetResult, because otherwise a load
    // that threw would pass unnoticed.
    void Await(engine::Task<> task) {
        ASSERT_NO_FATAL_FAILURE(Run(task));
        task.GetResult();
    }
    // Counts players of every status, silent ones included, which makes it suitable for finding
    // groups left behind.
    int PlayerCount() const { return static_cast<int>(root_->GetComponentsInChildren<AudioPlayer>().size()); }
    // The sources of all players that play.
    int PlayingSources() const {
        int playing = 0;
        // Walks the children afresh on each call, since loads and unloads change the set of
        // players. A player without a source is passed over.
        for (AudioPlayer* player : root_->GetComponentsInChildren<AudioPlayer>())
            if (player->audioSource() && player->audioSource()->isPlaying()) ++playing;
        return playing;
    }

    // A newer catalogue over files of a temporary folder: (address, bytes) as clips.
    void PublishClips(const std::vector<std::pair<std::string, std::string>>& clips) {
        // The entries are collected first and published as one catalogue, so all the given clips
        // appear together.
        std::vector<engine::AssetEntry> entries;
        for (const auto& [address, bytes] : clips) {
            // The address may contain folders: "A/B" is written as A/B.wav below the temporary
            // folder. A failed write returns early, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(extra_ / (address + ".wav"), bytes));
            engine::AssetEntry entry;
            // The address carries no extension, as the paths built by the banks have none; the
            // extension appears only in the file name.
            entry.address = address;
            entry.type = engine::AssetType::AudioClip;
            entry.file = address + ".wav";
            // Size and digest are taken from the very bytes written, so the entry describes its
            // file correctly even when the content is no sound.
            entry.size = bytes.size();
            entry.sha256 = engine::crypto::Sha256HexLower(bytes);
            entries.push_back(entry);
        }
        // A catalogue added later answers before the earlier ones, which lets a test replace a
        // built-in clip by using the same address.
        engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(std::move(entries)),
                                          std::make_shared<engine::LocalFolderAssetProvider>(extra_.Path()));
    }

    // Holds the files that published catalogues read, so it has to live as long as those
    // catalogues are in use.
    testsupport::TempDirectory extra_;
    // The unchanged sample rows. Tests that need other rows copy this and alter the copy, which
    // leaves it fit for a later Initialize.
    MasterDataLists lists_;
    engine::GameObject* root_ = nullptr;
    AssetCrateManager* crate_ = nullptr;
    SoundBankAudioManager* manager_ = nullptr;
};

TEST_F(SoundBankTest, TheBanksSplitTheSampleRowsByCategoryAndBuildTheirAddresses) {
    // The expected lists are vectors, so the order of the kinds counts as well as their presence.
    EXPECT_EQ(manager_->GetOutGameBgmKindList(), (std::vector<OBgm>{OBgm::Home, OBgm::HomeMyRoom}));
    // Id 9001 has no named enumerator and is therefore cast; the banks carry such an id like a
    // named one.
    EXPECT_EQ(manager_->GetOutGameJingleKindList(), (std::vector{static_cast<OutGameJingle::Kind>(9001)}));
    EXPECT_EQ(manager_->GetInGameJingleKindList(),
              (std::vector{InGameJingle::Kind::BattleVictory, InGameJingle::Kind::GameOver,
                           InGameJingle::Kind::AreaClear}));
    // Compared in order and in full. A row added to, removed from or moved within the sample
    // player sounds needs the same change in this list.
    EXPECT_EQ(manager_->GetInGamePlayerSoundKindList(),
              (std::vector{PlayerSound::TapSkill_Shout,
                           PlayerSound::EquipmentSkill_Spear_Thurst,
                           PlayerSound::EquipmentSkill_FireWand_ShootBullet,
                           PlayerSound::EquipmentSkill_FireWand_BulletExplosion,
                           PlayerSound::EquipmentSkill_EvolvedFireWand_ShootBullet,
                           PlayerSound::EquipmentSkill_EvolvedFireWand_BulletExplosion,
                           PlayerSound::EquipmentSkill_PineappleWand_ShootBullet,
                           PlayerSound::EquipmentSkill_PineappleWand_BulletExplosion,
                           PlayerSound::EquipmentSkill_EvolvedPineappleWand_ShootBullet,
                           PlayerSound::EquipmentSkill_EvolvedPineappleWand_BulletExplosion,
                           PlayerSound::EquipmentSkill_FlameScythe_ShootScythe,
                           PlayerSound::EquipmentSkill_EvolvedFlameScythe_ShootBigScythe,
                           PlayerSound::EquipmentSkill_EvolvedFlameScythe_ShootSmallScythe,
                           PlayerSound::EquipmentSkill_EvolvedFlameScythe_Appear_SmallScythe,
                           PlayerSound::EquipmentSkill_PenetratingArrow_Shoot,
                           PlayerSound::EquipmentSkill_EvolvedPenetratingArrow_ShootLightArrow,
                           PlayerSound::EquipmentSkill_EvolvedPenetratingArrow_ShootBigLightArrow,
                           PlayerSound::EquipmentSkill_EvolvedPenetratingArrow_ArrowRain,
                           PlayerSound::EquipmentSkill_EvolvedPenetratingArrow_Shoot_RainArrow,
                           PlayerSound::EquipmentSkill_WaterSword_SwingSword,
                           PlayerSound::EquipmentSkill_WaterSword_ShootShockwave,
                           PlayerSound::EquipmentSkill_EvolvedWaterSword_SwingSword,
                           PlayerSound::EquipmentSkill_EvolvedWaterSword_ShootShockwave,
                           PlayerSound::EquipmentSkill_EvolvedWaterSword_CircleSlash,
                           PlayerSound::EquipmentSkill_EvolvedWaterSword_BigCircleSlash,
                           PlayerSound::EquipmentSkill_BattleAxe_SwingAxe,
                           PlayerSound::EquipmentSkill_BattleAxe_ShootShockwave,
                           PlayerSound::EquipmentSkill_EvolvedBattleAxe_SwingAxe,
                           PlayerSound::EquipmentSkill_EvolvedBattleAxe_StockLeaf,
                           PlayerSound::EquipmentSkill_EvolvedBattleAxe_ShootLeaf,
                           PlayerSound::EquipmentSkill_ThunderRod_ShootThunder,
                           PlayerSound::EquipmentSkill_EvolvedThunderRod_ShootThunder,
                           PlayerSound::EquipmentSkill_EvolvedThunderRod_AppearThunderBall,
                           PlayerSound::EquipmentSkill_EvolvedThunderRod_ShootThunderBall,
                           PlayerSound::EquipmentSkill_EvolvedThunderRod_SparkExplosion,
                           PlayerSound::EquipmentSkill_CrossBow_ShootFish,
                           PlayerSound::EquipmentSkill_CrossBow_ShootSunFish,
                           PlayerSound::EquipmentSkill_CrossBow_ShootShark,
                           PlayerSound::EquipmentSkill_CrossBow_BiteShark,
                           PlayerSound::EquipmentSkill_EvolvedWaterCrossBow_Appear_Whale,
                           PlayerSound::EquipmentSkill_EvolvedWaterCrossBow_Appear_WhalesBlow,
                           PlayerSound::EquipmentSkill_WaterGodsChakram_ShootChakram,
                           PlayerSound::EquipmentSkill_EvolvedWaterGodsChakram_ShootChakram,
                           PlayerSound::EquipmentSkill_EvolvedWaterGodsChakram_ShootMiniChakram,
                           PlayerSound::TapSkill_ShotHealBullet,
                           PlayerSound::TapSkill_HealBuleltHit,
                           PlayerSound::TapSkill_ShootLaser,
                           PlayerSound::TapSkill_SetHealField,
                           PlayerSound::TapSkill_HealEffect,
                           PlayerSound::TapSkill_AppearSakeBarrel,
                           PlayerSound::TapSkill_SakeBarrelExplosion,
                           PlayerSound::TapSkill_AppearHammer,
                           PlayerSound::TapSkill_HammerScaleUp,
                           PlayerSound::TapSkill_HammerShockwave,
                           PlayerSound::TapSkill_PoisonBogCharge,
                           PlayerSound::TapSkill_ShotPoisonBogBullet,
                           PlayerSound::TapSkill_AppearPoisonBog,
                           PlayerSound::TapSkill_ActivateIvretBuff,
                           PlayerSound::TapSkill_SetDocy,
                           PlayerSound::TapSkill_DecoyExplosion,
                           PlayerSound::TapSkill_DecoyBlink,
                           PlayerSound::TapSkill_TimeStopBombShoot,
                           PlayerSound::TapSkill_TimeStopBombBlink,
                           PlayerSound::TapSkill_TimeStopBombExplosion,
                           PlayerSound::TapSkill_Regenerate_Rain,
                           PlayerSound::TapSkill_RevolvingSlash_Slash,
                           PlayerSound::TapSkill_RevolvingSlash_Hit,
                           PlayerSound::TapSkill_Petrify_ShootBone,
                           PlayerSound::TapSkill_Petrify_Explosion,
                           PlayerSound::TapSkill_Petrify_StartPetrify,
                           PlayerSound::TapSkill_Petrify_FinishPetrify,
                           PlayerSound::TapSkill_HealingFollowBarrier,
                           PlayerSound::TapSkill_ChargingHorse,
                           PlayerSound::TapSkill_HealingBomb_ShootBom,
                           PlayerSound::TapSkill_HealingBomb_Explosion,
                           PlayerSound::TapSkill_RagingDemon_Start,
                           PlayerSound::TapSkill_RagingDemon_SmallExplosion,
                           PlayerSound::TapSkill_RagingDemon_BigExplosion,
                           PlayerSound::SubSkill_Rock_Appear,
                           PlayerSound::SubSkill_EvolvedRock_Appear,
                           PlayerSound::EquipmentSkill_Spear_AppearFireBall,
                           PlayerSound::EquipmentSkill_Spear_ThurstHit,
                           PlayerSound::EquipmentSkill_EvolvedSpear_ShootBeam,
                           PlayerSound::EquipmentSkill_EvolvedSpear_ThrustHit,
                           PlayerSound::EquipmentSkill_EvolvedSpear_BeamExplosion,
                           PlayerSound::EquipmentSkill_EvolvedSpear_AppearFireBall,
                           PlayerSound::EquipmentSkill_EvolvedSpear_FireRoad,
                           PlayerSound::EquipmentSkill_EvolvedSpear_Appear_FlameWheel,
                           PlayerSound::EquipmentSkill_EvolvedSpear_Shoot_FlameWheel,
                           PlayerSound::SubSkill_Thunder_HitExplosion,
                           PlayerSound::SubSkill_EvolvedThunder_HitExplosion,
                           PlayerSound::SubSkill_AssistEvolvedThunder_AppearMiniThunder,
                           PlayerSound::SubSkill_AssistEvolvedThunder_AppearMegaThunder,
                           PlayerSound::SubSkill_Gatlinggun_Shoot,
                           PlayerSound::SubSkill_EvolvedGatlinggun_Shoot,
                           PlayerSound::SubSkill_Gfield_Start,
                           PlayerSound::SubSkill_EvolvedGField_Start,
                           PlayerSound::SubSkill_Stone_Shoot,
                           PlayerSound::SubSkill_EvolvedStone_Shoot,
                           PlayerSound::SubSkill_AssistEvolvedStone_ShootIronBall,
                           PlayerSound::SubSkill_Wip_Shoot,
                           PlayerSound::SubSkill_EvolvedWip_Shoot,
                           PlayerSound::SubSkill_EvolvedWip_Explosion,
                           PlayerSound::SubSkill_SpreadAim_ShootBullet,
                           PlayerSound::SubSkill_EvolveSpreadAim_ShootBullet,
                           PlayerSound::SubSkill_ThunderHammer_Appear,
                           PlayerSound::SubSkill_ThunderHammer_Spark,
                           PlayerSound::SubSkill_ThunderHammer_Shockwave,
                           PlayerSound::SubSkill_EvolvedThunderHammer_Appear,
                           PlayerSound::SubSkill_EvolvedThunderHammer_Spark,
                           PlayerSound::SubSkill_EvolvedThunderHammer_Explosion,
                           PlayerSound::SubSkill_Wave_Start,
                           PlayerSound::SubSkill_EvolvedWave_Start,
                           PlayerSound::SubSkill_ZenhouiKakusan_Shoot,
                           PlayerSound::SubSkill_EvolvedZenhouiKakusan_Shoot,
                           PlayerSound::SubSkill_ZenhouiKakusan_Explosion,
                           PlayerSound::SubSkill_AssistEvolvedZenhouiKakusan_ShootBullet,
                           PlayerSound::SubSkill_AssistEvolvedZenhouiKakusan_Explosion,
                           PlayerSound::SubSkill_WaterBreath_Shoot,
                           PlayerSound::SubSkill_EvolvedWaterBreath_Shoot,
                           PlayerSound::SubSkill_AssistEvolvedWaterBreath_ShootBreath,
                           PlayerSound::SubSkill_Stun_Shoot,
                           PlayerSound::SubSkill_EvolvedStun_Shoot,
                           PlayerSound::SubSkill_EvolvedStun_Explosion,
                           PlayerSound::SubSkill_Blaze_Shoot,
                           PlayerSound::SubSkill_Blaze_Hit,
                           PlayerSound::SubSkill_EvolvedBlaze_Shoot,
                           PlayerSound::SubSkill_EvolvedBlaze_Hit,
                           PlayerSound::SubSkill_Firework_Set,
                           PlayerSound::SubSkill_BoundBubble_Shoot,
                           PlayerSound::SubSkill_BoundBubble_Bound,
                           PlayerSound::SubSkill_EvolvedBoundBubble_Shoot,
                           PlayerSound::SubSkill_EvolvedBoundBubble_Bound,
                           PlayerSound::SubSkill_EvolvedBoundBubble_Explosion,
                           PlayerSound::SubSkill_AssistEvolvedBoundBubble_ShootBullet,
                           PlayerSound::SubSkill_AssistEvolvedBoundBubble_BoundBullet,
                           PlayerSound::SubSkill_AssistEvolvedBoundBubble_Explosion,
                           PlayerSound::SubSkill_Balloon_AppearBalloon,
                           PlayerSound::SubSkill_Balloon_ExplosionBalloon,
                           PlayerSound::SubSkill_EvolvedBalloon_AppearBalloon,
                           PlayerSound::SubSkill_EvolvedBalloon_RelectionBalloon,
                           PlayerSound::SubSkill_Egg_Appear,
                           PlayerSound::SubSkill_EvolvedEgg_Appear,
                           PlayerSound::SubSkill_EvolvedEgg_AppearDinosour,
                           PlayerSound::SubSkill_AssistEvolved_AppearEgg,
                           PlayerSound::SubSkill_AssistEvolved_AppearDinosour,
                           PlayerSound::SubSkill_AssistEvolved_AppearBreath,
                           PlayerSound::SubSkill_Firework_Shoot,
                           PlayerSound::SubSkill_Firework_Explosion,
                           PlayerSound::SubSkill_EvolvedFirework_Set,
                           PlayerSound::SubSkill_EvolvedFirework_Shoot,
                           PlayerSound::SubSkill_EvolvedFirework_Explosion,
                           PlayerSound::SubSkill_Salamander_Shoot,
                           PlayerSound::SubSkill_Salamander_Explosion,
                           PlayerSound::SubSkill_EvolvedSalamander_Shoot,
                           PlayerSound::SubSkill_EvolvedSalamander_Explosion,
                           PlayerSound::SubSkill_AssistEvolvedSalamander_ShootBullet,
                           PlayerSound::SubSkill_AssistEvolvedSalamander_Explosion,
                           PlayerSound::SubSkill_LightningChain_Start,
                           PlayerSound::SubSkill_EvolvedLightningChain_Start,
                           PlayerSound::SubSkill_Cutter_Shoot,
                           PlayerSound::SubSkill_EvolvedCutter_Shoot,
                           PlayerSound::SubSkill_Kamaitachi_Slash,
                           PlayerSound::SubSkill_EvolvedKamaitachi_Slash,
                           PlayerSound::SubSkill_EvolvedKamaitachi_LastAttack,
                           PlayerSound::SubSkill_AssistEvolved_StartRushAttack,
                           PlayerSound::SubSkill_AssistEvolved_Explosion,
                           PlayerSound::SubSkill_MiddleRangeParabola_Shoot,
                           PlayerSound::SubSkill_MiddleRangeParabola_Explosion,
                           PlayerSound::SubSkill_MiddleRangeParabola_AppearDamageRoad,
                           PlayerSound::SubSkill_EvolvedMiddleRangeParabola_Shoot,
                           PlayerSound::SubSkill_EvolvedMiddleRangeParabola_Explosion,
                           PlayerSound::SubSkill_EvolvedMiddleRangeParabola_AppearDamageRoad,
                           PlayerSound::SubSkill_Kettle_SetKettle,
                           PlayerSound::SubSkill_Kettle_RapidShootHotWaterBullet,
                           PlayerSound::SubSkill_Kettle_ShootHotWaterBullet,
                           PlayerSound::SubSkill_Kettle_ExplosionHotWaterBullet,
                           PlayerSound::SubSkill_Kettle_HotWaterInjection,
                           PlayerSound::SubSkill_EvolvedKettle_SetKettle,
                           PlayerSound::SubSkill_EvolvedKettle_HotWaterInjection,
                           PlayerSound::SubSkill_EvolvedKettle_ShootSoupStockBullet,
                           PlayerSound::SubSkill_EvolvedKettle_ExplosionSoupStockBullet,
                           PlayerSound::SubSkill_EvolvedKettle_ShootShrimpBullet,
                           PlayerSound::SubSkill_EvolvedKettle_ShootGreenOnionBullet,
                           PlayerSound::SubSkill_MagneticDevice_SetDevice,
                           PlayerSound::SubSkill_MagneticDevice_Current,
                           PlayerSound::SubSkill_MagneticDevice_Explosion,
                           PlayerSound::SubSkill_EvolvedMagneticDevice_SetDevice,
                           PlayerSound::SubSkill_EvolvedMagneticDevice_Current,
                           PlayerSound::SubSkill_EvolvedMagneticDevice_Explosion,
                           PlayerSound::SubSkill_EvolvedMagneticDevice_ShotWave,
                           PlayerSound::SubSkill_LockonMissile_AppearScope,
                           PlayerSound::SubSkill_LockonMissile_Lockon,
                           PlayerSound::SubSkill_LockonMissile_ShootBullet,
                           PlayerSound::SubSkill_LockonMissile_Explosion,
                           PlayerSound::SubSkill_EvolvedLockonMissile_AppearScope,
                           PlayerSound::SubSkill_EvolvedLockonMissile_Lockon,
                           PlayerSound::SubSkill_EvolvedLockonMissile_ShootBullet,
                           PlayerSound::SubSkill_EvolvedLockonMissile_Explosion,
                           PlayerSound::SubSkill_Flash_Lighting,
                           PlayerSound::SubSkill_Flash_Shoot,
                           PlayerSound::SubSkill_Flash_FinishBlowup,
                           PlayerSound::SubSkill_Flash_Hit,
                           PlayerSound::SubSkill_EvolvedFlash_Lighting,
                           PlayerSound::SubSkill_EvolvedFlash_Shoot,
                           PlayerSound::SubSkill_EvolvedFlash_FinishBlowup,
                           PlayerSound::SubSkill_EvolvedFlash_Hit,
                           PlayerSound::SubSkill_FocusLaser_Shoot,
                           PlayerSound::SubSkill_EvolvedFocusLaser_Shoot,
                           PlayerSound::SubSkill_FocusHeal_Shoot,
                           PlayerSound::SubSkill_EvolvedFocusHeal_Shoot,
                           PlayerSound::SubSkill_MitigationShield_AppearShield,
                           PlayerSound::SubSkill_MitigationShield_ShieldDamaged,
                           PlayerSound::SubSkill_MitigationShield_ShieldBroken,
                           PlayerSound::SubSkill_MitigationShield_CopyShield,
                           PlayerSound::SubSkill_EvolvedMitigationShield_AppearShield,
                           PlayerSound::SubSkill_EvolvedMitigationShield_ShieldBroken,
                           PlayerSound::SubSkill_EvolvedMitigationShield_DamagedShockwave,
                           PlayerSound::SubSkill_EvolvedMitigationShield_CopyShield,
                           PlayerSound::SubSkill_FireArrow_Shoot,
                           PlayerSound::SubSkill_FireArrow_Start,
                           PlayerSound::SubSkill_EvolvedFireArrow_Shoot,
                           PlayerSound::SubSkill_EvolvedFireArrow_Start,
                           PlayerSound::SubSkill_Landmine_SetLandmine,
                           PlayerSound::SubSkill_Landmine_ActivateLandmine,
                           PlayerSound::SubSkill_EvolvedLandmine_SetLandmine,
                           PlayerSound::SubSkill_EvolvedLandmine_ActivateLandmine,
                           PlayerSound::SubSkill_AssistEvolvedLandmine_SetLandmine,
                           PlayerSound::SubSkill_AssistEvolvedLandmine_ActivateLandmine,
                           PlayerSound::SubSkill_AssistEvolvedLandmine_AppearPearl,
                           PlayerSound::SubSkill_Scratch_Shoot,
                           PlayerSound::SubSkill_EvolvedScratch_AppearBossCat,
                           PlayerSound::SubSkill_EvolvedScratch_Scratch,
                           PlayerSound::SubSkill_EvolvedScratch_Appear_CountlessCats1,
                           PlayerSound::SubSkill_EvolvedScratch_Appear_CountlessCats2,
                           PlayerSound::SubSkill_EvolvedScratch_Appear_CountlessCats3}));
    // Race 51 owns four of the sample enemy sounds. These kinds are also the source of the enemy
    // case in the category test further down.
    EXPECT_EQ(manager_->GetInGameEnemysoundKindList(static_cast<EnemyDefs::EnemyRace>(51))->size(), 4u);
    // A race without sounds gives a list that exists and is empty, not a missing one; the arrow
    // would be invalid on an empty optional.
    EXPECT_TRUE(manager_->GetInGameEnemysoundKindList(static_cast<EnemyDefs::EnemyRace>(52))->empty());
    // Addresses are joined from the parts of a row. A row with a sub folder gives three parts, as
    // in InGamePlayerSound/TapSkill/TapSkill_Shout, and one without gives two, as in
    // InGameCommonSound/GenericHitEnemy.
    const struct {
        std::optional<std::string> path;
        // An expected nullopt stands for a kind without an address in that category. Id 9001 shows
        // the split: as a jingle it has a path, as music it has none. The last part need not match
        // the enumerator: ChanceLotteryDraw leads to RewardItemAcquisition.
        std::optional<std::string> expected;
    } paths[] = {
        {manager_->GetOutGameBgmResourcePath(OBgm::OpeningMovie), "OutGameBGM/BGM/OpeningMovie"},
        {manager_->GetOutGameBgmResourcePath(OBgm::DamageRankingTop), std::nullopt},
        {manager_->GetOutGameJingleResourcePath(static_cast<OutGameJingle::Kind>(9001)),
         "OutGameBGM/Jingle/RankUp"},
        {manager_->GetOutGameBgmResourcePath(static_cast<OBgm>(9001)), std::nullopt},
        {manager_->GetOutGameSoundResourcePath(OutGameSound::Kind::ChanceLotteryDraw),
         "OutGameSound/SE/RewardItemAcquisition"},
        {manager_->GetOutGameVoiceResourcePath(OutGameCharacterVoice::Kind::CharaTapRandom1_Elsk),
         "OutGameVoice/Voice/Elsk/CharaTapRandom1_Elsk"},
        {manager_->GetInGameJingleResourcePath(InGameJingle::Kind::BattleVictory),
         "InGameBGM/Jingle/BattleVictory"},
        {manager_->GetInGameBgmResourcePath(IBgm::ForestMap), "InGameBGM/Map/ForestMap"},
        {manager_->GetInGameCommonSoundResourcePath(Common::GenericHitEnemy),
         "InGameCommonSound/GenericHitEnemy"},
        {manager_->GetInGamePlayerSoundResourcePath(PlayerSound::TapSkill_Shout),
         "InGamePlayerSound/TapSkill/TapSkill_Shout"},
        {manager_->GetInGamePlayerSoundResourcePath(PlayerSound::SubSkill_Rock_Appear),
         "InGamePlayerSound/SubSkill/SubSkill_Rock_Appear"},
        {manager_->GetInGameEnemySoundResourcePath(static_cast<InGameEnemySound::Kind>(100000)),
         std::nullopt},
        {manager_->GetInGameVoiceResourcePath(InGameCharacterVoice::Kind::Stamp1_Gavro),
         "InGameVoice/Voice/Gavro/Stamp1_Gavro"},
    };
    // Both sides are optionals, so a missing path equals only an expected nullopt and never an
    // empty string.
    for (const auto& p : paths)
        EXPECT_EQ(p.path, p.expected);
    // Every address the banks build for a sample row is a clip of the built-in catalogue.
    const auto expectClips = [this](const auto& kinds, const auto& pathOf) {
        // This returns from the lambda alone, which is why each call of it is wrapped in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(kinds.has_value());
        for (const auto kind : *kinds) {
            const std::optional<std::string> path = pathOf(kind);
            // The kind's number is printed on failure, because without a path there is no better
            // way to tell which row is meant.
            ASSERT_TRUE(path.has_value()) << static_cast<int>(kind);
            // IsExistAsset is asynchronous, so each check may step frames before it answers.
            EXPECT_TRUE(Await(AudioManager::IsExistAsset(*path))) << *path;
        }
    };
    // A const reference to the base class shows that the lists and paths can be read without
    // changing the manager.
    const AudioManager& m = *manager_;
    ASSERT_NO_FATAL_FAILURE(
        expectClips(m.GetOutGameBgmKindList(), [&](auto k) { return m.GetOutGameBgmResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(
        expectClips(m.GetOutGameJingleKindList(), [&](auto k) { return m.GetOutGameJingleResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(
        expectClips(m.GetOutGameSoundKindList(), [&](auto k) { return m.GetOutGameSoundResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(
        expectClips(m.GetInGameBgmKindList(), [&](auto k) { return m.GetInGameBgmResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(
        expectClips(m.GetInGameJingleKindList(), [&](auto k) { return m.GetInGameJingleResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(expectClips(m.GetInGameCommonSoundKindList(),
                                        [&](auto k) { return m.GetInGameCommonSoundResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(expectClips(m.GetInGamePlayerSoundKindList(),
                                        [&](auto k) { return m.GetInGamePlayerSoundResourcePath(k); }));
    ASSERT_NO_FATAL_FAILURE(expectClips(m.GetInGameEnemySoundKindList(),
                                        [&](auto k) { return m.GetInGameEnemySoundResourcePath(k); }));
    // The counterpart to the loops above: an address that is not in the catalogue must be answered
    // with false, or those checks would prove nothing.
    EXPECT_FALSE(Await(AudioManager::IsExistAsset("OutGameBGM/BGM/Nothing")));
    // Asking twice must give equal lists, so a call may not append to what the previous one
    // returned.
    EXPECT_EQ(manager_->GetQuestResultSoundKindList(), manager_->GetQuestResultSoundKindList());
    EXPECT_EQ(manager_->GetQuestResultSoundKindList()->size(), 2u);
}

TEST_F(SoundBankTest, VoiceTablesFollowTheTimingsOfTheVoiceRows) {
    using OVoice = OutGameCharacterVoice::Kind;
    using IVoice = InGameCharacterVoice::Kind;
    // The result is held in a local vector so that the next lines can empty it and then see
    // whether the manager's own table was touched.
    std::vector<OVoice> random = manager_->GetOutGameCharaRandomVoiceKindList(1);
    EXPECT_EQ(random, std::vector{OVoice::CharaTapRandom1_Elsk});
    random.clear();
    EXPECT_EQ(manager_->GetOutGameCharaRandomVoiceKindList(1).size(), 1u);  // a copy each time
    // A character without random voices gives an empty vector, so a caller has to check before
    // picking one.
    EXPECT_TRUE(manager_->GetOutGameCharaRandomVoiceKindList(2).empty());
    EXPECT_EQ(manager_->GetOutGameDeckSetCharacterVoiceKind(1), OVoice::PartyDeck_SetChara_Elsk);
    // For timings with a single voice per character, a missing row is answered with None, while
    // the list above is simply empty.
    EXPECT_EQ(manager_->GetOutGameDeckSetCharacterVoiceKind(2), OVoice::None);
    EXPECT_EQ(manager_->GetStartInGameVoiceKind(2), IVoice::InGameStart_Gavro);
    EXPECT_EQ(manager_->GetTapSkillActivateVoiceKind(1), IVoice::TapSkill_Elsk);
    EXPECT_EQ(manager_->GetGameOverVoiceKind(1), IVoice::GameOver_Elsk);
    EXPECT_EQ(manager_->GetGameOverVoiceKind(2), IVoice::None);
    // Characters the local player does not control keep their tap-skill, death and stamp voices.
    EXPECT_EQ(manager_->GetInGameCharaVoiceKindListForUncontrolPlayer(1),
              (std::vector{IVoice::TapSkill_Elsk, IVoice::Dead_Elsk, IVoice::Stamp1_Elsk}));
    // Character 1 has eight in-game voices when controlled by the local player, of which the three
    // listed above remain otherwise.
    EXPECT_EQ(manager_->GetInGameCharaVoiceKindList(1)->size(), 8u);
    EXPECT_EQ(InGameCharacterVoice::uncontrolPlayerUsableCharacterVoices().size(), 240u);
    // Takes pairs from several characters on both sides of the rule: tap-skill, death and stamp
    // voices pass, damage and game-over voices do not.
    for (auto [kind, usable] :
         {std::pair{IVoice::TapSkill_Elsk, true}, std::pair{IVoice::Dead_Velun, true},
          std::pair{IVoice::Stamp7_Kessa, true}, std::pair{IVoice::TakeDamage_Elsk, false},
          std::pair{IVoice::GameOver_Sibba, false}})
        EXPECT_EQ(InGameCharacterVoice::CanUseVoiceAsUncontrolPlayer(kind), usable) << static_cast<int>(kind);

    // Two rows of one character and single-kind timing stop the set-up; the first row of an id wins.
    MasterDataLists broken = lists_;
    // A copy of the front row, so changing it leaves the row in the list alone. It keeps the
    // original's character and timing, and the second half of this test depends on that.
    auto first = broken.masterInGameVoiceList->front();
    // Id 10 is already present in the list. The new title would show in the path below if the
    // later row replaced the earlier one.
    first.id = 10;
    first.file_title = "Second";
    broken.masterInGameVoiceList->push_back(first);
    manager_->Initialize(broken);  // the same id again: skipped
    EXPECT_EQ(manager_->GetInGameVoiceResourcePath(IVoice::TapSkill_Elsk),
              "InGameVoice/Voice/Elsk/TapSkill_Elsk");
    EXPECT_TRUE(manager_->IsInitialized());
    first.id = 19;  // a second InGameStart voice of character 1
    // The list now holds both the skipped duplicate and the clashing row; since the former passed
    // on its own, the exception comes from this one.
    broken.masterInGameVoiceList->push_back(first);
    // Two different ids for one character's single InGameStart slot cannot both be kept, so the
    // set-up throws instead of picking one.
    EXPECT_THROW(manager_->Initialize(broken), std::runtime_error);
    // The manager was ready before this call, so the flag has to be taken back when a new set-up
    // fails.
    EXPECT_FALSE(manager_->IsInitialized()) << "a set-up that threw";
    // A failed set-up must not block a later one: the unchanged rows bring the manager back.
    manager_->Initialize(lists_);
    EXPECT_TRUE(manager_->IsInitialized());
}

// The second switch arrives while the first is still fading in. Both tasks have to finish, the
// later kind has to be the recorded one, and the player of the earlier kind has to end in Ready.
TEST_F(SoundBankTest, ASecondBgmSwitchDuringTheFirstFadeInWinsAndOnlyOneBgmPlays) {
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadOutGameBgmBatchAsync({OBgm::Home, OBgm::HomeMyRoom})));
    // The task is kept and not awaited, so that the second switch can overlap it.
    engine::Task<> first = manager_->PlayOutGameBgmAsync(OBgm::Home, 0.5f, 0.5f);
    // The fade lasts 0.5 s, or 30 frames, so ten frames lie well inside it. The assertion that
    // follows confirms this before the second switch is made.
    Frames(10);
    ASSERT_EQ(manager_->OutGameBgmGroup(OBgm::Home)->player(0)->CurrentStatus(), Status::FadeIn);
    engine::Task<> second = manager_->PlayOutGameBgmAsync(OBgm::HomeMyRoom, 0.5f, 0.5f);
    // Run is used rather than Await because the test asks that the overtaken switch ends, not how
    // it ends.
    ASSERT_NO_FATAL_FAILURE(Run(first));
    ASSERT_NO_FATAL_FAILURE(Run(second));
    EXPECT_EQ(manager_->PlayingOutGameBGM(), OBgm::HomeMyRoom);
    EXPECT_EQ(manager_->OutGameBgmGroup(OBgm::Home)->player(0)->CurrentStatus(), Status::Ready);
    EXPECT_EQ(manager_->OutGameBgmGroup(OBgm::HomeMyRoom)->player(0)->CurrentStatus(), Status::Playing);
    // Another half second, the length of one fade, gives a leftover player time to show itself
    // before the sources are counted.
    Frames(30);
    EXPECT_EQ(PlayingSources(), 1);
    // Status alone would not reveal a muted or unrouted player, so the mixed output is measured
    // too.
    EXPECT_GT(audiotest::Peak(Capture(10)), 0.01f);

    // A switch to a kind that is not loaded leaves the music as it is; the unload batch forgets it.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->PlayOutGameBgmAsync(OBgm::AssistGacha, 0.5f, 0.5f)));
    EXPECT_EQ(manager_->PlayingOutGameBGM(), OBgm::HomeMyRoom);
    // The batch names no kind, yet the recorded music is cleared. Code that calls this with an
    // empty list therefore loses the playing kind.
    manager_->UnloadOutGameBgmBatch({});
    EXPECT_EQ(manager_->PlayingOutGameBGM(), OBgm::None);
}

// Repeats load, play and Initialize and compares counts after each round. A player or clip handle
// that survived one round would add up over the ten and show as a changed count.
TEST_F(SoundBankTest, InitializeAgainDisposesThePlayersAndClipHandlesOfThePreviousBanks) {
    const std::string home = *manager_->GetOutGameBgmResourcePath(OBgm::Home);
    // Filled in the first cycle; the start value of -1 can match no real count.
    int players = -1;
    for (int cycle = 0; cycle < 10; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_NO_FATAL_FAILURE(
            Await(manager_->LoadOutGameBgmBatchAsync(*manager_->GetOutGameBgmKindList())));
        ASSERT_NO_FATAL_FAILURE(
            Await(manager_->LoadOutGameSoundBatchAsync(*manager_->GetOutGameSoundKindList())));
        ASSERT_NO_FATAL_FAILURE(
            Await(manager_->LoadInGameCommonSoundBatchAsync(*manager_->GetInGameCommonSoundKindList())));
        // Home is left playing on purpose, so that the Initialize below meets banks in use and not
        // idle ones.
        ASSERT_NO_FATAL_FAILURE(Await(manager_->PlayOutGameBgmAsync(OBgm::Home, 0, 0)));
        // The music's own handle is the single reference. A count of 2 in a later cycle would mean
        // the previous banks had kept theirs.
        EXPECT_EQ(engine::AssetSystem::ReferenceCount(home), 1);
        Frame();
        // The first cycle sets the measure instead of a fixed number, so new sample rows do not
        // break this test.
        if (cycle == 0) players = PlayerCount();
        EXPECT_EQ(PlayerCount(), players);
        manager_->Initialize(lists_);
        // Destroyed players leave the scene with the next frame, so the counts are taken after it.
        Frame();
        EXPECT_EQ(engine::AssetSystem::ReferenceCount(home), 0);
        EXPECT_EQ(PlayerCount(), 0);
        EXPECT_EQ(manager_->PlayingOutGameBGM(), OBgm::None);
        // The in-game common sounds were loaded in bulk, and the crate's Ingame label holds their
        // assets. It is released here so that the next cycle starts without them.
        crate_->ReleaseAssetCrate(AssetCrateReleaseLabel::Ingame);
    }
    // Guards the comparison above, which would also hold if no players had been created at all.
    EXPECT_GT(players, 10);
}

// Music and player sounds run side by side, and each pause or stop is checked against the category
// it must not touch. The later part turns to jingles and the value they write to the mixer.
TEST_F(SoundBankTest, PauseAndStopActOnTheirCategoryOnly) {
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadInGameBgmBatchAsync({IBgm::ForestMap, IBgm::BossBattle1})));
    ASSERT_NO_FATAL_FAILURE(
        Await(manager_->LoadInGamePlayerSoundBatchAsync(*manager_->GetInGamePlayerSoundKindList())));
    manager_->PausePlayingInGameBgm();  // nothing recorded: nothing happens
    ASSERT_NO_FATAL_FAILURE(Await(manager_->PlayInGameBgmAsync(IBgm::ForestMap, 0, 0)));
    // The play call returns the index of the player it used, which a caller can pass to the stop
    // call later.
    const int shout = Await(manager_->PlayInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, 0));
    EXPECT_EQ(shout, 0);
    // The shout lasts about 0.2 s, or 12 frames, so after 8 the first player is still busy and the
    // next play has to take index 1.
    Frames(8);
    EXPECT_EQ(Await(manager_->PlayInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, 0)), 1);
    // Takes no kind: it acts on the music recorded as playing, which ForestMap has been since the
    // play above.
    manager_->PausePlayingInGameBgm();
    AudioPlayer* bgm = manager_->InGameBgmGroup(IBgm::ForestMap)->player(0);
    EXPECT_EQ(bgm->CurrentStatus(), Status::Pause);
    AudioPlayerGroup* shouts = manager_->PlayerSoundGroup(PlayerSound::TapSkill_Shout);
    // Still sounding although the music was paused just before, which shows that the pause keeps
    // to its own category.
    EXPECT_EQ(shouts->player(0)->CurrentStatus(), Status::Playing);
    ASSERT_NO_FATAL_FAILURE(
        Await(manager_->StopInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, 5, 0)));  // no such player
    EXPECT_EQ(shouts->player(0)->CurrentStatus(), Status::Playing);
    // An index of -1 stops the whole group, so both shouts fall silent, while the index 5 above
    // matched no player and changed nothing.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->StopInGamePlayerSoundAsync(PlayerSound::TapSkill_Shout, -1, 0)));
    EXPECT_FALSE(shouts->player(0)->audioSource()->isPlaying());
    EXPECT_FALSE(shouts->player(1)->audioSource()->isPlaying());
    // Stopping the group also sends its turn back to the first player, so the next play would
    // start at index 0 again.
    EXPECT_EQ(shouts->nextPlayerIndex(), 0);
    EXPECT_EQ(bgm->CurrentStatus(), Status::Pause);
    // Unlike the pause, resuming names the kind.
    manager_->UnPauseInGameBgm(IBgm::ForestMap);
    EXPECT_EQ(bgm->CurrentStatus(), Status::Playing);
    // A jingle writes its ducking threshold even when its group refuses the play.
    ASSERT_NO_FATAL_FAILURE(
        Await(manager_->LoadInGameJingleBatchAsync(*manager_->GetInGameJingleKindList())));
    // The first play is let go without waiting, so its group is already in use when the same
    // jingle is asked for again.
    manager_->PlayInGameJingleAsync(InGameJingle::Kind::AreaClear).Forget();
    // Changed between the two jingle plays, so that the threshold read below belongs to the state
    // after the second one.
    manager_->SetDuckBgmVolumeWhenVoicePlayed(0.7f);
    ASSERT_NO_FATAL_FAILURE(Await(manager_->PlayInGameJingleAsync(InGameJingle::Kind::AreaClear)));
    float threshold = 0;
    // GetFloat writes through its second argument and returns whether it found the parameter.
    // Without the assertion an unknown name would leave the 0 from above to be compared.
    ASSERT_TRUE(mixer_->GetFloat(AudioManager::BGM_DuckVolume_Threshold, threshold));
    EXPECT_NEAR(threshold, -6.0206f, 0.001f);
    // Stops whichever music is recorded and clears the record, so PlayingInGameBGM answers None
    // afterwards.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->StopPlayingInGameBgmAsync(0)));
    EXPECT_EQ(manager_->PlayingInGameBGM(), IBgm::None);
    EXPECT_FALSE(bgm->audioSource()->isPlaying());
}

TEST_F(SoundBankTest, BulkLoadedClipsLiveUntilTheirKindsAreUnloadedAfterTheIngameLabelIsReleased) {
    // Four entries lead to two registrations: None and a kind without a row are dropped without
    // failing the batch.
    const std::vector<Common> kinds = {Common::GenericHitEnemy, Common::None, Common::LevelUpDirection,
                                       Common::DoorOpening};  // DoorOpening has no row
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadInGameCommonSoundBatchAsync(kinds)));
    ASSERT_EQ(manager_->commonClips().size(), 2u);
    const std::string hit = *manager_->GetInGameCommonSoundResourcePath(Common::GenericHitEnemy);
    // Loading in bulk takes one reference per asset, and it belongs to the crate rather than to
    // the descriptor.
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(hit), 1);
    // The descriptor has no handle of its own, so unloading the kind has none to give back. Single
    // loads differ: there the handle is valid.
    EXPECT_FALSE(manager_->commonClips().at(Common::GenericHitEnemy)->downloadHandle().IsValid());
    // A weak pointer watches the clip without keeping it alive, so the test can see exactly when
    // the last owner lets go.
    std::weak_ptr<const engine::AudioClip> clip =
        manager_->commonClips().at(Common::GenericHitEnemy)->audioClip();
    EXPECT_GT(clip.lock()->length(), 0.1f);

    // The scene change releases the label first; the kinds are unloaded later in the same change.
    crate_->ReleaseAssetCrate(AssetCrateReleaseLabel::Ingame);
    // The asset system no longer counts the clip, but the descriptor still shares it, so the kind
    // stays playable until it is unloaded.
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(hit), 0);
    device_->StartCapture();
    // Index 0 means the play was accepted, and the capture then shows that the clip's samples are
    // still there to be heard.
    EXPECT_EQ(Await(manager_->PlayInGameCommonSoundAsync(Common::GenericHitEnemy)), 0);
    Frames(5);
    EXPECT_GT(audiotest::Peak(device_->TakeCapture()), 0.01f);
    // The same list as for the load, so None and the kind without a row have to be harmless here
    // as well.
    manager_->UnloadInGameCommonSoundBatch(kinds);
    EXPECT_TRUE(manager_->commonClips().empty());
    // The clip was still being played, so the test allows one frame for the last owners to let go
    // before it expects the clip to be gone.
    Frame();
    EXPECT_TRUE(clip.expired());
    // A kind that is not loaded answers -1, which no player index can be.
    EXPECT_EQ(Await(manager_->PlayInGameCommonSoundAsync(Common::GenericHitEnemy)), -1);

    // A kind listed twice fails the whole load before any request.
    engine::Task<> twice =
        manager_->LoadInGameCommonSoundBatchAsync({Common::LevelUpDirection, Common::LevelUpDirection});
    // The batch is expected to throw, so Run waits for its end and the next line looks at the
    // exception; Await would let it escape.
    ASSERT_NO_FATAL_FAILURE(Run(twice));
    EXPECT_THROW(twice.GetResult(), std::invalid_argument);
    // LevelUpDirection was valid in itself, yet it is not registered either: the duplicate rejects
    // the list as a whole.
    EXPECT_TRUE(manager_->commonClips().empty());
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(hit), 0);
}

// One category's batch load of one kind of the sample rows, as the table of categories sees it.
struct CategoryCase {
    // Names the case in the trace of a failure, since the kinds of different categories share no
    // common type to print.
    const char* name;
    // The three functions hide the category's enum type, so cases of different categories fit in
    // one array. They receive the manager when called instead of storing it.
    std::function<std::optional<std::string>(const SoundBankAudioManager&)> path;
    std::function<engine::Task<>(SoundBankAudioManager&)> load;
    // Asks whether the kind is registered after the load, the one effect that can be checked alike
    // in all categories.
    std::function<bool(const SoundBankAudioManager&)> loaded;
    // What a load does when no catalogue has the asset, and when its clip cannot be read.
    enum class Outcome { Skipped, Logged, Fails } missing, failing;
};

// Kind is deduced from the kind and from both member pointers, so a path getter and a loader of
// different categories do not compile together. The result holds the kind by value and can outlive
// this call.
template <class Kind>
CategoryCase Case(const char* name, Kind kind, std::optional<std::string> (AudioManager::*path)(Kind) const,
                  engine::Task<> (AudioManager::*load)(std::vector<Kind>, engine::CancellationToken),
                  CategoryCase::Outcome missing, CategoryCase::Outcome failing) {
    // The values follow the order of the struct's members. The load passes a list of one kind and
    // an empty cancellation token; the token has to be written out, since default arguments are
    // not available through a member pointer.
    return {name,
            [=](const SoundBankAudioManager& manager) { return (manager.*path)(kind); },
            [=](SoundBankAudioManager& manager) { return (manager.*load)({kind}, {}); },
            [=](const SoundBankAudioManager& manager) { return manager.Loaded(kind); },
            missing,
            failing};
}

// Every category against an asset no catalogue lists and a clip that cannot be read: the
// categories that check the catalogue first skip a missing asset, the others fail; only the
// out-game music logs a clip that cannot be read and goes on.
TEST_F(SoundBankTest, EachCategoryMeetsAMissingAssetAndAFailingClipByItsLoadRule) {
    using O = CategoryCase::Outcome;
    // The last two values are the outcome without a catalogue entry and the outcome with an
    // unreadable clip. Voices are the two categories that fail on a missing asset, and out-game
    // music is the single one that logs.
    const CategoryCase cases[] = {
        Case("out-game music", OBgm::Home, &AudioManager::GetOutGameBgmResourcePath,
             &AudioManager::LoadOutGameBgmBatchAsync, O::Skipped, O::Logged),
        Case("out-game jingle", static_cast<OutGameJingle::Kind>(9001),
             &AudioManager::GetOutGameJingleResourcePath, &AudioManager::LoadOutGameJingleBatchAsync,
             O::Skipped, O::Fails),
        Case("out-game sound", OutGameSound::Kind::GoldAcquisition,
             &AudioManager::GetOutGameSoundResourcePath, &AudioManager::LoadOutGameSoundBatchAsync,
             O::Skipped, O::Fails),
        Case("out-game voice", OutGameCharacterVoice::Kind::CharaTapRandom1_Elsk,
             &AudioManager::GetOutGameVoiceResourcePath, &AudioManager::LoadOutGameVoiceBatchAsync, O::Fails,
             O::Fails),
        Case("in-game music", IBgm::ForestMap, &AudioManager::GetInGameBgmResourcePath,
             &AudioManager::LoadInGameBgmBatchAsync, O::Skipped, O::Fails),
        Case("in-game jingle", InGameJingle::Kind::BattleVictory, &AudioManager::GetInGameJingleResourcePath,
             &AudioManager::LoadInGameJingleBatchAsync, O::Skipped, O::Fails),
        Case("in-game common sound", Common::GenericHitEnemy, &AudioManager::GetInGameCommonSoundResourcePath,
             &AudioManager::LoadInGameCommonSoundBatchAsync, O::Skipped, O::Fails),
        Case("in-game player sound", PlayerSound::TapSkill_Shout,
             &AudioManager::GetInGamePlayerSoundResourcePath, &AudioManager::LoadInGamePlayerSoundBatchAsync,
             O::Skipped, O::Fails),
        Case("in-game enemy sound",
             manager_->GetInGameEnemysoundKindList(static_cast<EnemyDefs::EnemyRace>(51))->front(),
             &AudioManager::GetInGameEnemySoundResourcePath, &AudioManager::LoadInGameEnemySoundBatchAsync,
             O::Skipped, O::Fails),
        Case("in-game voice", InGameCharacterVoice::Kind::Stamp1_Gavro,
             &AudioManager::GetInGameVoiceResourcePath, &AudioManager::LoadInGameVoiceBatchAsync, O::Fails,
             O::Fails),
    };
    // Runs one load and compares its end with the expected outcome. Skipped and Logged are alike
    // at this level, as both finish without an exception; the log checks below tell them apart.
    const auto expect = [this](const CategoryCase& c, O outcome) {
        engine::Task<> load = c.load(*manager_);
        // Run does not rethrow, so a failed load reaches the check of its result below.
        ASSERT_NO_FATAL_FAILURE(Run(load));
        if (outcome == O::Fails) {
            EXPECT_ANY_THROW(load.GetResult());
        } else {
            EXPECT_NO_THROW(load.GetResult());
        }
        // Holds for all outcomes: a clip that did not load may not leave its kind registered, or
        // later plays would find a descriptor without sound.
        EXPECT_FALSE(c.loaded(*manager_));
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken while the banks are set up. The address comes from the master rows, so it stays
        // valid when the catalogues are dropped below.
        const std::optional<std::string> path = c.path(*manager_);
        // The address is dereferenced when the garbage clip is published, so a kind without one
        // has to end the test here.
        ASSERT_TRUE(path && !path->empty());
        {
            // No catalogue lists the asset.
            engine::AssetSystem::ResetForTests();
            testsupport::LogCapture log({""});
            ASSERT_NO_FATAL_FAILURE(expect(c, c.missing));
            // A missing asset in these categories is an ordinary case and may not leave an error
            // in the log. For the failing ones the log is not judged.
            if (c.missing == O::Skipped) {
                EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
            }
        }
        {
            // A newer catalogue answers for the address with bytes that are no sound.
            engine::AssetSystem::AddBuiltInCatalogue();
            // Uses the very address of the case, so this catalogue answers in place of the
            // built-in one. The kind was not registered by the first step, which makes this a
            // fresh attempt.
            ASSERT_NO_FATAL_FAILURE(PublishClips({{*path, "not a sound at all"}}));
            testsupport::LogCapture log({""});
            ASSERT_NO_FATAL_FAILURE(expect(c, c.failing));
            // Collected over all entries, since other messages may come before or after the one
            // looked for.
            bool logged = false;
            for (const testsupport::LogEntry& entry : log.Entries())
                logged = logged || entry.message.find("AsyncCore Error:") != std::string::npos;
            // Compared in both directions: music has to log the failure, and a category that
            // throws must not log it in addition.
            EXPECT_EQ(logged, c.failing == O::Logged);
        }
        // Returns the asset system to the state SetUp left, so the unreadable clip does not answer
        // for its address any longer.
        engine::AssetSystem::ResetForTests();
        engine::AssetSystem::AddBuiltInCatalogue();
    }
}

// Looks closer at unreadable clips than the category table: how often music logs one, what is left
// of a batch after the failure, and what the length getters answer for kinds that did not load.
TEST_F(SoundBankTest, AClipThatCannotBeReadIsLoggedOnceForBgmAndFailsTheOtherLoads) {
    // A newer catalogue answers for Home, a sound and a voice with bytes that are no sound.
    const std::string garbage = "not a sound at all";
    // Only these three addresses are replaced; HomeMyRoom and the other kinds used below still
    // come from the built-in catalogue.
    ASSERT_NO_FATAL_FAILURE(PublishClips(
        {{*manager_->GetOutGameBgmResourcePath(OBgm::Home), garbage},
         {*manager_->GetOutGameSoundResourcePath(OutGameSound::Kind::GoldAcquisition), garbage},
         {*manager_->GetOutGameVoiceResourcePath(OutGameCharacterVoice::Kind::CharaTapRandom1_Elsk),
          garbage}}));
    testsupport::LogCapture log({"not a sound", "no readable", "cannot"});
    // Home comes first in the list, so HomeMyRoom loads only if the batch goes on after the
    // failure.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadOutGameBgmBatchAsync({OBgm::Home, OBgm::HomeMyRoom})));
    int entriesOfHome = 0;
    // Calling rfind with position 0 tests whether the message starts with the text, so a message
    // that merely quotes it is not counted.
    for (const testsupport::LogEntry& entry : log.Entries())
        if (entry.message.rfind("LoadOutGameBgmAsyncCore Error:", 0) == 0) ++entriesOfHome;
    EXPECT_EQ(entriesOfHome, 1);
    EXPECT_FALSE(manager_->outGameBgmClips().contains(OBgm::Home));
    EXPECT_TRUE(manager_->outGameBgmClips().contains(OBgm::HomeMyRoom));
    // The failed load has given its handle back. Since no descriptor was registered, no later
    // unload could do so.
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(*manager_->GetOutGameBgmResourcePath(OBgm::Home)), 0);
    ASSERT_NO_FATAL_FAILURE(
        Await(manager_->PlayOutGameBgmAsync(OBgm::Home, 0, 0)));  // not loaded: nothing plays
    EXPECT_EQ(PlayingSources(), 0);

    // Another category fails its batch there: the kinds before stay, those after are not loaded.
    engine::Task<> sounds = manager_->LoadOutGameSoundBatchAsync(
        {OutGameSound::Kind::CharaLevelUp, OutGameSound::Kind::GoldAcquisition, OutGameSound::Kind::GoQuest});
    // The good kind stands before and after the bad one in this batch, which makes the order of
    // the list part of the test.
    ASSERT_NO_FATAL_FAILURE(Run(sounds));
    EXPECT_THROW(sounds.GetResult(), std::exception);
    // CharaLevelUp was registered before the failure and is kept, so a caller that catches the
    // exception still has to unload it.
    EXPECT_GT(manager_->GetOutgameSoundLength(OutGameSound::Kind::CharaLevelUp), 0.1f);
    // An unregistered sound has length 0, both for the clip that failed and for GoQuest, which was
    // never reached.
    EXPECT_EQ(manager_->GetOutgameSoundLength(OutGameSound::Kind::GoldAcquisition), 0.0f);
    EXPECT_EQ(manager_->GetOutgameSoundLength(OutGameSound::Kind::GoQuest), 0.0f);

    engine::Task<> voice =
        manager_->LoadAndPlayOutGameVoiceAsync(OutGameCharacterVoice::Kind::CharaTapRandom1_Elsk, 0, {});
    ASSERT_NO_FATAL_FAILURE(Run(voice));
    EXPECT_THROW(voice.GetResult(), std::exception);
    // For voices the answer without a clip is -1 and not the 0 used for sounds, so the two getters
    // need different checks.
    EXPECT_EQ(manager_->GetOutGameVoiceLength(OutGameCharacterVoice::Kind::CharaTapRandom1_Elsk), -1.0f);
    // The voice that reads plays at once after its load.
    ASSERT_NO_FATAL_FAILURE(Await(
        manager_->LoadAndPlayOutGameVoiceAsync(OutGameCharacterVoice::Kind::PressTapToStart_Elsk, 0, {})));
    // A length above 0.4 s shows that the descriptor holds a real clip, and the single playing
    // source shows that the failed voice started nothing.
    EXPECT_GT(manager_->GetOutGameVoiceLength(OutGameCharacterVoice::Kind::PressTapToStart_Elsk), 0.4f);
    EXPECT_EQ(PlayingSources(), 1);
}

// Clips come back by address: two kinds whose addresses end in the same file title both load,
// each with the clip of its own address.
TEST_F(SoundBankTest, ABulkLoadMatchesItsClipsToTheirKindsByAddress) {
    // Takes the bytes of a real clip of about 0.5 s. The shout it is compared with lasts about 0.2
    // s, so the lengths tell which clip ended up where.
    const std::string voiceBytes = *engine::FileUtil::ReadAllBytes(
        engine::AssetSystem::BuiltInContentRoot() +
        "/Assets/ProjectAssets/Sounds/InGameVoice/Voice/Elsk/TapSkill_Elsk.wav");
    // This address and the shout's own differ in the middle folder and share the last part, so
    // matching by file title would mix them up.
    ASSERT_NO_FATAL_FAILURE(PublishClips({{"InGamePlayerSound/Copy/TapSkill_Shout", voiceBytes}}));
    MasterDataLists lists = lists_;
    // Copying an existing row keeps its remaining columns valid; the id and the three parts of the
    // address are then replaced.
    auto copy = lists.masterInGameSoundList->front();
    // A kind without a sample row: the copy is its only row.
    copy.id = static_cast<int>(PlayerSound::TapItem_FireTatsumaki_Appear);
    // For repeated voice ids the first row wins, so a sample row with this id could hide the copy.
    // The assertion catches that if the sample data grows.
    ASSERT_TRUE(std::none_of(lists.masterInGameSoundList->begin(), lists.masterInGameSoundList->end(),
                             [&](const auto& row) { return row.id == copy.id; }));
    // The three parts join to InGamePlayerSound/Copy/TapSkill_Shout, the address published above.
    copy.folder_name = "InGamePlayerSound";
    copy.sub_folder_name = "Copy";
    copy.file_title = "TapSkill_Shout";
    lists.masterInGameSoundList->push_back(copy);
    // The banks read their rows in Initialize, so the added row has no effect before this call.
    manager_->Initialize(lists);
    // The copy is listed before the shout, and a third kind follows, so the right result cannot
    // come from a batch with a single clip.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadInGamePlayerSoundBatchAsync(
        {PlayerSound::TapItem_FireTatsumaki_Appear, PlayerSound::TapSkill_Shout,
         PlayerSound::SubSkill_Egg_Appear})));
    AudioPlayerGroup* shout = manager_->PlayerSoundGroup(PlayerSound::TapSkill_Shout);
    AudioPlayerGroup* copied = manager_->PlayerSoundGroup(PlayerSound::TapItem_FireTatsumaki_Appear);
    // Both groups have to exist before their descriptors are read, because the helper gives null
    // for a kind that did not load.
    ASSERT_NE(shout, nullptr);
    ASSERT_NE(copied, nullptr);
    EXPECT_NEAR(shout->audioClipInfo()->length(), 0.2f, 0.01f);
    EXPECT_NEAR(copied->audioClipInfo()->length(), 0.5f, 0.01f);
    // The lengths would also fit two clips mixed up with others of that size, so the clip objects
    // themselves are compared as well.
    EXPECT_NE(shout->audioClipInfo()->audioClip(), copied->audioClipInfo()->audioClip());
}

// The regular monsters' sounds (band 210000) are filed under the race that plays them: a race's
// list is what a quest with that race loads, and each clip of it loads and is heard.
TEST_F(SoundBankTest, EachMonsterRaceLoadsItsOwnSoundsAndEachIsHeard) {
    using Enemy = InGameEnemySound::Kind;
    using Race = EnemyDefs::EnemyRace;
    // One line per race with the sounds it should own. Slime has none and checks that an empty
    // list passes through load and unload.
    const struct {
        Race race;
        std::vector<Enemy> sounds;
    } races[] = {
        {Race::Minotaur, {Enemy::MinotaurThrowAxe}},
        {Race::GrandDragon, {Enemy::GrandDragonShotBullet}},
        {Race::Drake, {Enemy::DrakeShotBullet}},
        {Race::GiantMummy, {Enemy::GiantMummyChase}},
        {Race::TerriblePhysalia, {Enemy::TerriblePhysaliaElectricShock}},
        {Race::LesserArmor, {Enemy::LesserArmorSlash}},
        {Race::HellHound, {Enemy::HellHoundShotBullet, Enemy::HellHoundAppearFirePillar}},
        {Race::GrimReaper, {Enemy::GrimReaperShotBullet, Enemy::GrimReaperBulletExplosion}},
        {Race::Jackalope, {Enemy::JackalopeLanding, Enemy::JackalopeShotBullet}},
        {Race::Slime, {}},
    };
    for (const auto& c : races) {
        SCOPED_TRACE(static_cast<int>(c.race));
        // The value is kept because the same list is used for the comparison, the load and the
        // unload.
        const auto listed = manager_->GetInGameEnemysoundKindList(c.race);
        ASSERT_TRUE(listed.has_value());
        // Compared as sets, so the order of the rows within a race is free here, unlike in the
        // list of player sounds.
        EXPECT_EQ(std::set<Enemy>(listed->begin(), listed->end()),
                  std::set<Enemy>(c.sounds.begin(), c.sounds.end()));
        ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadInGameEnemySoundBatchAsync(*listed)));
        for (const Enemy sound : c.sounds) {
            SCOPED_TRACE(static_cast<int>(sound));
            // A missing asset in this category is skipped without an exception, so the finished
            // load alone does not prove that the kind is registered.
            ASSERT_TRUE(manager_->Loaded(sound));
            // The capture starts before the play, so the beginning of a short sound is included.
            device_->StartCapture();
            EXPECT_EQ(Await(manager_->PlayInGameEnemySoundAsync(sound)), 0);
            Frames(5);
            // TakeCapture hands over what was recorded in the five frames, and the peak shows that
            // the clip is audible and not just marked as playing.
            EXPECT_GT(audiotest::Peak(device_->TakeCapture()), 0.01f);
        }
        manager_->UnloadInGameEnemySoundBatch(*listed);
        // Half a second between races, so that the sounds of one race do not reach into the
        // captures of the next.
        Frames(30);
    }
}

TEST_F(SoundBankTest, SingleLoadsRegisterEachKindOnceWithItsOwnHandleAndUnloadsStopAtOnce) {
    using OVoice = OutGameCharacterVoice::Kind;
    const auto rankUp = static_cast<OutGameJingle::Kind>(9001);  // a master id without a name
    // Here a repeated kind and None are accepted: three entries give one registration. The bulk
    // load of common sounds instead throws on a repeated kind.
    ASSERT_NO_FATAL_FAILURE(
        Await(manager_->LoadOutGameJingleBatchAsync({rankUp, OutGameJingle::Kind::None, rankUp})));
    ASSERT_EQ(manager_->jingleClips().size(), 1u);
    // Held so that the later load can be compared by identity; a new descriptor with equal content
    // would not pass.
    const std::shared_ptr<AudioClipInfo> jingle = manager_->jingleClips().at(rankUp);
    EXPECT_TRUE(jingle->isLoopPlay());
    // This jingle's descriptor owns a handle, in contrast to the bulk-loaded sounds, whose assets
    // hang on the crate's label.
    EXPECT_TRUE(jingle->downloadHandle().IsValid());
    // Loading a registered kind again has to leave the same descriptor in place, because a
    // replacement would part it from the group made for it.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadOutGameJingleSingleAsync(rankUp)));
    EXPECT_EQ(manager_->jingleClips().at(rankUp), jingle);

    // Two overlapping loads of one voice: one registration, one handle held.
    const std::string address = *manager_->GetOutGameVoiceResourcePath(OVoice::PressTapToStart_Elsk);
    // Both loads start before a frame passes, so the second cannot rely on finding the kind
    // registered by the first.
    engine::Task<> first = manager_->LoadOutGameVoiceSingleAsync(OVoice::PressTapToStart_Elsk);
    engine::Task<> second = manager_->LoadOutGameVoiceSingleAsync(OVoice::PressTapToStart_Elsk);
    ASSERT_NO_FATAL_FAILURE(Run(first));
    ASSERT_NO_FATAL_FAILURE(Run(second));
    // Run does not report a failure, so the result is read here to show that the load that lost
    // the race ended without an exception.
    second.GetResult();
    EXPECT_EQ(manager_->voiceClips().size(), 1u);
    // The second load's handle must have been given back. With two held, the unload below would
    // leave the count at 1.
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(address), 1);

    // None is accepted and does nothing: the task ends normally and no source starts.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->LoadAndPlayOutGameVoiceAsync(OVoice::None, 0, {})));
    EXPECT_EQ(PlayingSources(), 0);
    ASSERT_NO_FATAL_FAILURE(Await(manager_->PlayOutGameVoiceAsync(OVoice::PressTapToStart_Elsk, 0, {})));
    EXPECT_EQ(PlayingSources(), 1);
    // Unloading a playing kind stops it without a fade and gives its clip back.
    manager_->UnloadOutGameVoiceSingle(OVoice::PressTapToStart_Elsk);
    // The second unload finds the kind gone and must neither fail nor release the clip once more.
    manager_->UnloadOutGameVoiceSingle(OVoice::PressTapToStart_Elsk);
    // The player is stopped and removed with its group, so one frame passes before the scene and
    // the reference count are examined.
    Frame();
    EXPECT_EQ(PlayingSources(), 0);
    EXPECT_EQ(engine::AssetSystem::ReferenceCount(address), 0);
    // Practically zero output shows that the voice was cut off; a fade-out would still be heard in
    // these three frames.
    EXPECT_LT(audiotest::Peak(Capture(3)), 1e-6f);
    // Playing a kind after its unload ends normally without a sound, so callers do not have to
    // check first.
    ASSERT_NO_FATAL_FAILURE(Await(manager_->PlayOutGameVoiceAsync(OVoice::PressTapToStart_Elsk, 0, {})));
    EXPECT_EQ(PlayingSources(), 0);
}

}  // namespace
