/*
 * Checks how sound, music and voice rows turn raw columns into rates, seconds, frames and enum
 * values, and pins a choice of enum values to the numbers they must have. Hand-made rows cover the
 * conversions, while the sample voices are read from the database and tested for unique keys. The
 * numbers matter because the kinds carry the ids of master rows, so a shifted enum value would
 * select another row or none.
 */
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "SampleTableReader.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"
#include "masterdata/definitions/InGameJingleDefs.h"
#include "masterdata/definitions/InGamePlayerSoundDefs.h"
#include "masterdata/definitions/OutGameCharacterVoiceDefs.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/AudioTables.h"

using namespace KorvoMasterData;
using KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming;
using KorvoAudioDefinition::AudioManagerDefs::OutGameVoicePlayTiming;

TEST(AudioRows, ReadRatesCoolTimesAndLoopsFromTheirColumns) {
    MasterInGameSound sound;
    // Rates and times are stored in ten-thousandths: 8000 is a rate of 0.8, and 5000 is half a
    // second, which makes 30 frames at 60 frames per second.
    sound.volume_rate = 8000;
    sound.cool_time = 5000;
    sound.max_simultaneous = 256 + 3;
    sound.enemy_race_id = 51;
    sound.folder_name = "SE";
    sound.sub_folder_name = "Enemy";
    sound.file_title = "Slash";
    EXPECT_FLOAT_EQ(sound.VolumeRate(), 0.8f);
    EXPECT_FLOAT_EQ(sound.CoolTimeSec(), 0.5f);
    EXPECT_FLOAT_EQ(sound.CoolTimeFrame(), 30.0f);
    EXPECT_EQ(sound.MaxSimultaneous(), 3);  // the low 8 bits
    EXPECT_EQ(sound.EnemyRaceID(), 51);
    EXPECT_EQ(sound.SubFolderName(), "Enemy");
    // The low 8 bits of 256 are all zero, so a column that is not zero still reads as 0.
    sound.max_simultaneous = 256;
    EXPECT_EQ(sound.MaxSimultaneous(), 0);

    MasterOutGameSound outSound;
    outSound.max_simultaneous = 2;
    // One full second: 10000 ten-thousandths give 60 frames.
    outSound.cool_time = 10000;
    EXPECT_EQ(outSound.MaxSimultaneous(), 2);
    EXPECT_FLOAT_EQ(outSound.CoolTimeFrame(), 60.0f);

    // Looping needs exactly 1; a value of 2 does not loop, unlike in a test for nonzero.
    for (int loop : {0, 1, 2}) {
        MasterOutGameBGM outBgm;
        outBgm.is_loop_play = loop;
        MasterInGameBGM inBgm;
        inBgm.is_loop_play = loop;
        EXPECT_EQ(outBgm.IsLoopPlay(), loop == 1) << loop;
        EXPECT_EQ(inBgm.IsLoopPlay(), loop == 1) << loop;
    }
}

TEST(AudioRows, VoicesReadTheirKindTimingAndStamp) {
    MasterInGameVoice voice;
    voice.id = 131;
    voice.chara_id = 1;
    voice.play_timing = 11;
    voice.stamp_id = 256 + 3;
    voice.volume_rate = 10000;
    // Three seconds, so 180 frames.
    voice.cool_time = 30000;
    EXPECT_EQ(voice.Kind(), KorvoAudioDefinition::InGameCharacterVoiceDefs::Kind::Stamp1_Elsk);
    EXPECT_EQ(voice.PlayTiming(), InGameVoicePlayTiming::Stamp);
    EXPECT_EQ(voice.StampId(), InGameStampDefs::Id::Fennic_DidIt);  // the low 8 bits
    EXPECT_EQ(voice.CharacterID(), 1);
    EXPECT_FLOAT_EQ(voice.CoolTimeFrame(), 180.0f);

    MasterOutGameVoice outVoice;
    outVoice.play_timing = 5;
    outVoice.chara_id = 2;
    EXPECT_EQ(outVoice.PlayTiming(), OutGameVoicePlayTiming::CharaTapRandom);
    EXPECT_EQ(outVoice.CharacterID(), 2);
}

TEST(InGameCharacterVoiceKinds, FollowTheTimingAndStampBlocksOfEachCharacter) {
    using Kind = KorvoAudioDefinition::InGameCharacterVoiceDefs::Kind;
    // The values are written out as numbers, so that an enumerator added or removed in the middle
    // of a block is noticed when it moves those after it.
    struct Case {
        Kind kind;
        int value;
    };
    for (Case c :
         {Case{Kind::TapSkill_Elsk, 10}, Case{Kind::ClearArea_Norrel, 72}, Case{Kind::GameOver_Kessa, 100},
          Case{Kind::Stamp1_Halder, 167}, Case{Kind::Stamp12_Velun, 352}, Case{Kind::InGameStart_Sibba, 287}})
        EXPECT_EQ(static_cast<int>(c.kind), c.value);
}

// The sample in-game voices are unique per (character, timing, stamp); the stamp voices carry a
// stamp and the others none.
TEST(SampleAudioTables, VoicesAreUniquePerCharacterTimingAndStamp) {
    // The character, timing and stamp together form the key; a second voice with the same three
    // would make the choice between them ambiguous.
    std::set<std::tuple<int, int, int>> keys;
    const auto voices = masterdatatest::ReadSampleTable<MasterInGameVoice>("master_in_game_voices");
    // Without this the loop would pass on an empty table.
    ASSERT_FALSE(voices.empty());
    for (const MasterInGameVoice& voice : voices) {
        const bool stamp = voice.PlayTiming() == InGameVoicePlayTiming::Stamp;
        // The comparison works both ways: a stamp voice without a stamp fails, and so does any
        // other voice that carries one.
        EXPECT_EQ(voice.StampId() != InGameStampDefs::Id::None, stamp) << voice.id;
        // The second member of emplace's result is false when the key is already in the set, which
        // is how a duplicate is found.
        EXPECT_TRUE(
            keys.emplace(voice.CharacterID(), voice.play_timing, static_cast<int>(voice.StampId())).second)
            << voice.id;
    }
}

TEST(SoundKindCatalogue, KindsCarryTheIdsOfTheirMasterRows) {
    namespace A = KorvoAudioDefinition;
    // The kinds come from five separate enum types, so each is cast to int to fit in one table.
    struct Case {
        int kind;
        int value;
    };
    for (Case c : {
             // This kind and the next share the value 7000, so they cannot be told apart at run
             // time and cannot both be case labels of one switch.
             Case{static_cast<int>(A::OutGameSoundDefs::Kind::ChanceLotteryDraw), 7000},
             Case{static_cast<int>(A::OutGameSoundDefs::Kind::RewardItemAcquisition), 7000},
             Case{static_cast<int>(A::OutGameSoundDefs::Kind::AssistGachaCollideShip), 20070},
             Case{static_cast<int>(A::InGameJingleDefs::Kind::AreaClear), 303},
             Case{static_cast<int>(A::InGameCommonSoundDefs::Kind::DamageRanking_BossAttackPowerUp), 600310},
             Case{static_cast<int>(A::InGamePlayerSoundDefs::Kind::EquipmentSkill_Spear_Thurst), 320025},
             Case{static_cast<int>(A::InGamePlayerSoundDefs::Kind::SubSkill_EvolvedLockonMissile_Explosion),
                  333370},
             Case{static_cast<int>(A::InGamePlayerSoundDefs::Kind::TapItem_FireTatsumaki_Appear), 410500},
             Case{static_cast<int>(A::OutGameCharacterVoiceDefs::Kind::CharaTapRandom6_Fennic7), 19},
             Case{static_cast<int>(A::OutGameCharacterVoiceDefs::Kind::OpenShopWindow_Fennic), 87},
             Case{static_cast<int>(A::OutGameCharacterVoiceDefs::Kind::CharaRelease_Sibba), 132},
             Case{static_cast<int>(A::OutGameCharacterVoiceDefs::Kind::CharaRelease_Velun), 990},
             Case{static_cast<int>(A::OutGameCharacterVoiceDefs::Kind::voice0028_101113_leg0301), 1494},
         })
        EXPECT_EQ(c.kind, c.value);
}
