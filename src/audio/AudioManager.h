#pragma once
// The one sound system of the game: ten categories of clips described by master data (out-game
// BGM, jingle, sound and voice; in-game BGM, jingle, common, player and enemy sound and voice).
// Initialize builds the sound banks (kind to master row), the voice tables and one container of
// player groups per category. Kinds are loaded and unloaded per category (single loads by address
// with a handle of their own; the in-game sounds and voices in bulk under the label Ingame), and
// played, stopped and paused through their groups; a kind that is not loaded is ignored.
//
// The mixer: per-channel volume rates and the decibel rule that turns them into mixer levels,
// mutes, the BGM playback pitch, the ducking thresholds that lower BGM under voices and jingles,
// the first-run volumes kept in the local preferences and the re-application of all levels; and,
// when the application quits, the disposal of the player containers. A channel that is muted
// keeps its level at DECIBEL_MIN: a volume set meanwhile is stored and written only when the
// channel is unmuted.
//
// Sound behaviour beyond the plain model: BGM switches of one side run one after another, so a
// second switch started during the first one's fade-in waits for it and then replaces it (only one
// BGM plays); Initialize disposes the containers, players and clip handles of an earlier call;
// bulk-loaded clips stay with their descriptors until the kinds are unloaded; the clips of a bulk
// load are matched to their kinds by address. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/AudioClipInfo.h"
#include "audio/AudioKinds.h"
#include "audio/AudioMasterBank.h"
#include "audio/AudioPlayerGroup.h"
#include "audio/AudioPlayerListContainer.h"
#include "audio/AudioPlayerPrefab.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/AudioManagerDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"
#include "masterdata/tables/AudioTables.h"

namespace KorvoMasterData {
struct MasterDataLists;
}

namespace KorvoAudioDefinition {

class AudioManager : public SingletonScenode<AudioManager> {
  public:
    enum class AudioMixerChannel : int {
        None = 0,
        Master = 1,
        OutGameSound = 2,
        CharacterVoice = 3,
        Jingle = 4,
        BGM = 5,
        InGameCommonSE = 6,
        InGamePlayerSE = 7,
        InGameEnemySE = 8,
    };

    static constexpr float DefaultMasterVolumeRate = 0.9f;
    static constexpr float DECIBEL_MIN = -80.0f;
    static constexpr float DECIBEL_MUTE = -800.0f;
    static constexpr float VOLUME_MIN = 0.0001f;

    // The parameters the mixer exposes.
    static constexpr std::string_view Master_Volume = "Master Volume";
    static constexpr std::string_view OutGameSE_Volume = "OutGameSE Volume";
    static constexpr std::string_view CharacterVoice_Volume = "CharacterVoice Volume";
    static constexpr std::string_view Jingle_Volume = "Jingle Volume";
    static constexpr std::string_view BGM_Volume = "BGM Volume";
    static constexpr std::string_view InGameCommonSE_Volume = "InGameCommonSE Volume";
    static constexpr std::string_view InGamePlayerSE_Volume = "InGamePlayerSE Volume";
    static constexpr std::string_view InGameEnemySE_Volume = "InGameEnemySE Volume";
    static constexpr std::string_view BGM_DuckVolume_Threshold = "BGM DuckVolume Threshold";
    static constexpr std::string_view InGame_PlayerSE_DuckVolume_Threshold =
        "InGame PlayerSE DuckVolume Threshold";
    static constexpr std::string_view InGame_EnemySE_DuckVolume_Threshold =
        "InGame EnemySE DuckVolume Threshold";
    static constexpr std::string_view BGM_Pitch = "BGM Pitch";

    // A kind whose asset the catalogue does not know is skipped without an error by the loaders
    // that check existence (every category but the two voice categories).
    static constexpr bool IgonoreInvalidPath = true;
    static constexpr std::string_view OutGameBgmFolderName = "OutGameBGM";
    static constexpr std::string_view OutGameSoundFolderName = "OutGameSound";
    static constexpr std::string_view OutGameVoiceFolderName = "OutGameVoice";
    static constexpr std::string_view InGameVoiceFolderName = "InGameVoice";

    using OutGameVoicePlayTiming = AudioManagerDefs::OutGameVoicePlayTiming;
    using InGameVoicePlayTiming = AudioManagerDefs::InGameVoicePlayTiming;
    using StoppedCallback = AudioPlayer::StoppedCallback;
    using StartCallback = AudioPlayerGroup::StartCallback;
    template <class Kind>
    using ClipDictionary = std::unordered_map<Kind, std::shared_ptr<AudioClipInfo>>;

    // The player templates of the categories (the jingles use the BGM template of their side).
    struct AudioPlayerPrefabs {
        AudioPlayerPrefab outGameBgm, outGameSound, outGameVoice, inGameBgm, inGameCommonSound,
            inGamePlayerSound, inGameEnemySound, inGameVoice;
        // Every category on one template.
        static AudioPlayerPrefabs AllOf(const AudioPlayerPrefab& prefab);
    };

    AudioManager() = default;

    // Scene references of the sound banks: the player templates and the object under which the
    // ten containers are made (the manager's own object when none is set).
    void SetAudioPlayerPrefabs(AudioPlayerPrefabs prefabs) { prefabs_ = std::move(prefabs); }
    void SetAudioListContainers(engine::Transform* parent) { audioListContainers_ = parent; }

    // --- Set-up and sound banks ---
    // Builds the sound banks from MasterDataManager's lists, the voice tables, the clip
    // dictionaries and the containers. Disposes the containers and descriptors of an earlier call
    // first. A duplicate character in a single-kind voice table throws (the banks built before it
    // stay).
    void Initialize();
    // The same from the given lists, which must outlive the banks.
    void Initialize(const KorvoMasterData::MasterDataLists& lists);
    // The banks of the last Initialize are built (false before it, after a set-up that threw and
    // once they are disposed).
    bool IsInitialized() const { return initialized_; }

    // Step 1 of Initialize: the six tables' banks in this order, each replaced by a new one; the
    // voice banks then build their voice tables.
    void SetupMasterDataDictionaries(const KorvoMasterData::MasterDataLists& lists);
    void SetupOutGameBgmAndJingleMasterDictionary(const KorvoMasterData::MasterDataLists& lists);
    void SetupOutGameSoundMasterDictionary(const KorvoMasterData::MasterDataLists& lists);
    void SetupOutGameVoiceMasterDictionary(const KorvoMasterData::MasterDataLists& lists);
    void SetupInGameBgmAndJingleMasterDictionary(const KorvoMasterData::MasterDataLists& lists);
    void SetupInGameSoundMasterDictionary(const KorvoMasterData::MasterDataLists& lists);
    void SetupInGameVoiceMasterDictionary(const KorvoMasterData::MasterDataLists& lists);

    // Kinds of each bank in master order; none before Initialize. The out-game BGM list leaves
    // out OpeningMovie.
    std::optional<std::vector<OutGameBGM::Kind>> GetOutGameBgmKindList() const;
    std::optional<std::vector<OutGameJingle::Kind>> GetOutGameJingleKindList() const;
    std::optional<std::vector<OutGameSound::Kind>> GetOutGameSoundKindList() const;
    std::optional<std::vector<OutGameCharacterVoice::Kind>> GetOutGameCharaVoiceKindList(
        int targetCharacterId) const;
    std::optional<std::vector<InGameBGM::Kind>> GetInGameBgmKindList() const;
    std::optional<std::vector<InGameJingle::Kind>> GetInGameJingleKindList() const;
    std::optional<std::vector<InGameCommonSound::Kind>> GetInGameCommonSoundKindList() const;
    std::optional<std::vector<InGamePlayerSound::Kind>> GetInGamePlayerSoundKindList() const;
    std::optional<std::vector<InGameEnemySound::Kind>> GetInGameEnemySoundKindList() const;
    std::optional<std::vector<InGameEnemySound::Kind>> GetInGameEnemysoundKindList(
        EnemyDefs::EnemyRace targetEnemyRace) const;
    std::optional<std::vector<InGameCharacterVoice::Kind>> GetInGameCharaVoiceKindList(
        int targetCharacterId) const;
    // The voices of a character the local player does not control.
    std::optional<std::vector<InGameCharacterVoice::Kind>> GetInGameCharaVoiceKindListForUncontrolPlayer(
        int targetCharacterId) const;
    // The shared list of the quest result screen's sounds (RewardItemAcquisition, UserRankUp);
    // null before Initialize.
    std::vector<OutGameSound::Kind>* GetQuestResultSoundKindList() const;

    // The asset key of a kind's clip; none for a kind without a row.
    std::optional<std::string> GetOutGameBgmResourcePath(OutGameBGM::Kind kind) const;
    std::optional<std::string> GetOutGameJingleResourcePath(OutGameJingle::Kind kind) const;
    std::optional<std::string> GetOutGameSoundResourcePath(OutGameSound::Kind kind) const;
    std::optional<std::string> GetOutGameVoiceResourcePath(OutGameCharacterVoice::Kind kind) const;
    std::optional<std::string> GetInGameBgmResourcePath(InGameBGM::Kind kind) const;
    std::optional<std::string> GetInGameJingleResourcePath(InGameJingle::Kind kind) const;
    std::optional<std::string> GetInGameCommonSoundResourcePath(InGameCommonSound::Kind kind) const;
    std::optional<std::string> GetInGamePlayerSoundResourcePath(InGamePlayerSound::Kind kind) const;
    std::optional<std::string> GetInGameEnemySoundResourcePath(InGameEnemySound::Kind kind) const;
    std::optional<std::string> GetInGameVoiceResourcePath(InGameCharacterVoice::Kind kind) const;

    // Whether the asset catalogues know at least one location for the key.
    static engine::Task<bool> IsExistAsset(std::string pathToAsset);
    OutGameBGM::Kind PlayingOutGameBGM() const { return playingOutGameBGM_; }
    InGameBGM::Kind PlayingInGameBGM() const { return playingInGameBGM_; }

    // --- Voice tables ---
    // Copies of the character's random tap voices; empty when it has none.
    std::vector<OutGameCharacterVoice::Kind> GetOutGameCharaRandomVoiceKindList(int targetCharacterId) const;
    std::vector<OutGameCharacterVoice::Kind> GetOutGameAssistCharaRandomVoiceKindList(
        int targetCharacterId) const;
    // The character's voice of the moment; None when it has none.
    OutGameCharacterVoice::Kind GetOutGameDeckSetCharacterVoiceKind(int targetCharacterId) const;
    OutGameCharacterVoice::Kind GetOutGameCharacterReleaseVoiceKind(int targetCharacterId) const;
    OutGameCharacterVoice::Kind GetOutGameCharacterEvolutionVoiceKind(int targetCharacterId) const;
    OutGameCharacterVoice::Kind GetOutGameAssistCharacterGetVoiceKind(int targetCharacterId) const;
    OutGameCharacterVoice::Kind GetOutGameAssistCharacterEvolutionVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetStartInGameVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetTapSkillActivateVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetPlayerDamagedVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetPlayerDamagedLowHpVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetPlayerDeadVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetStartBossBattleVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetBurstActivateVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetAreaClearVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetQuestClearVoiceKind(int targetCharacterId) const;
    InGameCharacterVoice::Kind GetGameOverVoiceKind(int targetCharacterId) const;
    // From MasterDataManager's voice lookups directly; None without a row.
    static InGameCharacterVoice::Kind GetVoiceKind(int characterId, InGameVoicePlayTiming timing);
    static InGameCharacterVoice::Kind GetVoiceKind(int characterId, InGameStampDefs::Id stampId);
    // Clip lengths in seconds: -1 (voices) or 0 (sounds) for a kind not loaded.
    float GetOutGameVoiceLength(OutGameCharacterVoice::Kind kind) const;
    float GetInGameVoiceLength(InGameCharacterVoice::Kind kind) const;
    float GetOutgameSoundLength(OutGameSound::Kind kind) const;

    // --- Play, stop and pause ---
    // A BGM switch: the recorded BGM fades out and stops, then the kind fades in and is recorded.
    engine::Task<> PlayOutGameBgmAsync(OutGameBGM::Kind targetKind, float fadeOutSecond, float fadeInSecond);
    engine::Task<> StopPlayingOutGameBgmAsync(float fadeOutSecond);
    engine::Task<> StopOutGameBgmAsync(OutGameBGM::Kind targetKind, float fadeOutSecond);
    void PauseOutGameBgm(OutGameBGM::Kind targetKind);
    void UnPauseOutGameBgm(OutGameBGM::Kind targetKind);
    void PausePlayingOutGameBgm();
    void UnPausePlayingOutGameBgm();
    engine::Task<> PlayOutGameJingleAsync(OutGameJingle::Kind targetKind);
    void PlayOneShotOutGameSound(OutGameSound::Kind targetKind);
    engine::Task<> StopOutGameSoundAsync(OutGameSound::Kind targetKind, float fadeOutSecond);
    engine::Task<> PlayOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                         StoppedCallback onStopped);
    engine::Task<> StopOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeOutSecond);
    engine::Task<> PlayInGameBgmAsync(InGameBGM::Kind targetKind, float fadeOutSecond, float fadeInSecond);
    engine::Task<> StopPlayingInGameBgmAsync(float fadeOutSecond);
    engine::Task<> StopInGameBgmAsync(InGameBGM::Kind targetKind, float fadeOutSecond);
    void PauseInGameBgm(InGameBGM::Kind targetKind);
    void UnPauseInGameBgm(InGameBGM::Kind targetKind);
    void PausePlayingInGameBgm();
    void UnPausePlayingInGameBgm();
    engine::Task<> PlayInGameJingleAsync(InGameJingle::Kind targetKind);
    void PlayOneShotInGameCommonSound(InGameCommonSound::Kind targetKind);
    void PlayInGameCommonSound(InGameCommonSound::Kind targetKind);
    // The group's result: a player index, or -1 when nothing started.
    engine::Task<int> PlayInGameCommonSoundAsync(InGameCommonSound::Kind targetKind);
    engine::Task<> StopInGameCommonSoundAsync(InGameCommonSound::Kind targetKind,
                                              std::uint16_t playerListIndex, float fadeOutSecond);
    void PlayInGamePlayerSound(InGamePlayerSound::Kind targetKind, float fadeInSecond,
                               StoppedCallback onStopped, StartCallback onStartPlay);
    engine::Task<int> PlayInGamePlayerSoundAsync(InGamePlayerSound::Kind targetKind, float fadeInSecond);
    void PlayOneShotInGamePlayerSound(InGamePlayerSound::Kind targetKind);
    // Every player of the kind for an index below 0 (without waiting for the fades).
    engine::Task<> StopInGamePlayerSoundAsync(InGamePlayerSound::Kind targetKind, int targetPlayerListIndex,
                                              float fadeOutSecond);
    void PlayInGameEnemySound(InGameEnemySound::Kind targetKind);
    engine::Task<int> PlayInGameEnemySoundAsync(InGameEnemySound::Kind targetKind);
    engine::Task<> StopInGameEnemySoundAsync(InGameEnemySound::Kind targetKind, std::uint16_t playerListIndex,
                                             float fadeOutSecond);
    engine::Task<> PlayInGameVoiceAsync(InGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                        StoppedCallback onStopped);
    engine::Task<> StopInGameVoiceAsync(InGameCharacterVoice::Kind targetKind, float fadeOutSecond);

    // --- Loading and unloading ---
    // Batch loads: one kind after another (a failure ends the batch; kinds before it stay), the
    // four in-game sound and voice categories in one bulk request under the label Ingame. Single
    // loads: nothing when the kind is registered. No step observes the token.
    engine::Task<> LoadOutGameBgmBatchAsync(std::vector<OutGameBGM::Kind> targetKindList,
                                            engine::CancellationToken cancellation = {});
    engine::Task<> LoadOutGameBgmSingleAsync(OutGameBGM::Kind targetKind,
                                             engine::CancellationToken cancellation = {});
    void UnloadOutGameBgmBatch(const std::vector<OutGameBGM::Kind>& targetKindList);
    void UnloadOutGameBgmSingle(OutGameBGM::Kind targetKind);
    engine::Task<> LoadOutGameJingleBatchAsync(std::vector<OutGameJingle::Kind> targetKindList,
                                               engine::CancellationToken cancellation = {});
    engine::Task<> LoadOutGameJingleSingleAsync(OutGameJingle::Kind targetKind,
                                                engine::CancellationToken cancellation = {});
    void UnloadOutGameJingleBatch(const std::vector<OutGameJingle::Kind>& targetKindList);
    void UnloadOutGameJingleSingle(OutGameJingle::Kind targetKind);
    engine::Task<> LoadOutGameSoundBatchAsync(std::vector<OutGameSound::Kind> targetKindList,
                                              engine::CancellationToken cancellation = {});
    engine::Task<> LoadOutGameSoundSingleAsync(OutGameSound::Kind targetKind,
                                               engine::CancellationToken cancellation = {});
    void UnloadOutGameSoundBatch(const std::vector<OutGameSound::Kind>& targetKindList);
    void UnloadOutGameSoundSingle(OutGameSound::Kind targetKind);
    engine::Task<> LoadOutGameVoiceBatchAsync(std::vector<OutGameCharacterVoice::Kind> targetKindList,
                                              engine::CancellationToken cancellation = {});
    engine::Task<> LoadOutGameVoiceSingleAsync(OutGameCharacterVoice::Kind targetKind,
                                               engine::CancellationToken cancellation = {});
    void UnloadOutGameVoiceBatch(const std::vector<OutGameCharacterVoice::Kind>& targetKindList);
    void UnloadOutGameVoiceSingle(OutGameCharacterVoice::Kind targetKind);
    engine::Task<> LoadInGameBgmBatchAsync(std::vector<InGameBGM::Kind> targetKindList,
                                           engine::CancellationToken cancellation = {});
    engine::Task<> LoadInGameBgmSingleAsync(InGameBGM::Kind targetKind,
                                            engine::CancellationToken cancellation = {});
    void UnloadInGameBgmBatch(const std::vector<InGameBGM::Kind>& targetKindList);
    void UnloadInGameBgmSingle(InGameBGM::Kind targetKind);
    engine::Task<> LoadInGameJingleBatchAsync(std::vector<InGameJingle::Kind> targetKindList,
                                              engine::CancellationToken cancellation = {});
    engine::Task<> LoadInGameJingleSingleAsync(InGameJingle::Kind targetKind,
                                               engine::CancellationToken cancellation = {});
    void UnloadInGameJingleBatch(const std::vector<InGameJingle::Kind>& targetKindList);
    void UnloadInGameJingleSingle(InGameJingle::Kind targetKind);
    engine::Task<> LoadInGameCommonSoundBatchAsync(std::vector<InGameCommonSound::Kind> targetKindList,
                                                   engine::CancellationToken cancellation = {});
    engine::Task<> LoadInGameCommonSoundSingleAsync(InGameCommonSound::Kind targetKind,
                                                    engine::CancellationToken cancellation = {});
    void UnloadInGameCommonSoundBatch(const std::vector<InGameCommonSound::Kind>& targetKindList);
    void UnloadInGameCommonSoundSingle(InGameCommonSound::Kind targetKind);
    engine::Task<> LoadInGamePlayerSoundBatchAsync(std::vector<InGamePlayerSound::Kind> targetKindList,
                                                   engine::CancellationToken cancellation = {});
    engine::Task<> LoadInGamePlayerSoundSingleAsync(InGamePlayerSound::Kind targetKind,
                                                    engine::CancellationToken cancellation = {});
    void UnloadInGamePlayerSoundBatch(const std::vector<InGamePlayerSound::Kind>& targetKindList);
    void UnloadInGamePlayerSoundSingle(InGamePlayerSound::Kind targetKind);
    engine::Task<> LoadInGameEnemySoundBatchAsync(std::vector<InGameEnemySound::Kind> targetKindList,
                                                  engine::CancellationToken cancellation = {});
    engine::Task<> LoadInGameEnemySoundSingleAsync(InGameEnemySound::Kind targetKind,
                                                   engine::CancellationToken cancellation = {});
    void UnloadInGameEnemySoundBatch(const std::vector<InGameEnemySound::Kind>& targetKindList);
    void UnloadInGameEnemySoundSingle(InGameEnemySound::Kind targetKind);
    engine::Task<> LoadInGameVoiceBatchAsync(std::vector<InGameCharacterVoice::Kind> targetKindList,
                                             engine::CancellationToken cancellation = {});
    engine::Task<> LoadInGameVoiceSingleAsync(InGameCharacterVoice::Kind targetKind,
                                              engine::CancellationToken cancellation = {});
    void UnloadInGameVoiceBatch(const std::vector<InGameCharacterVoice::Kind>& targetKindList);
    void UnloadInGameVoiceSingle(InGameCharacterVoice::Kind targetKind);
    // Loads the voice when it is not registered, then plays it as PlayOutGameVoiceAsync does.
    engine::Task<> LoadAndPlayOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                                StoppedCallback onStopped);

    // The scene references: the mixer, and its seven playback groups found by their names.
    void SetMainAudioMixer(std::shared_ptr<engine::AudioMixer> mixer);
    const std::shared_ptr<engine::AudioMixer>& mainAudioMixer() const { return mainAudioMixer_; }

    // Volume setters: write the channel's level (unless it is muted) and store the rate unclamped.
    void SetMasterVolumeRate(float volumeRate);
    void SetOutGameSoundVolumeRate(float volumeRate);
    void SetVoiceVolumeRate(float volumeRate);
    void SetJingleVolumeRate(float volumeRate);
    void SetBgmVolumeRate(float volumeRate);
    void SetInGameCommonSoundVolumeRate(float volumeRate);
    void SetInGamePlayerSoundVolumeRate(float volumeRate);
    void SetInGameEnemySoundVolumeRate(float volumeRate);
    // The four effect channels: out-game sound, in-game common, player and enemy sound.
    void SetSoundVolumeRate(float volumeRate);
    // Nothing for None or a value outside the enumeration.
    void SetVolumeRateAudioMixerChannel(AudioMixerChannel targetChannel, float volumeRate);
    // The stored rate; 0 for None.
    float GetVolumeRateAudioMixerChannel(AudioMixerChannel targetChannel) const;

    // Mute setters: muting writes DECIBEL_MIN; unmuting writes the level of the stored rate.
    void SetMuteMixerGroupMaster(bool isMute);
    void SetMuteMixerGroupOutGameSound(bool isMute);
    void SetMuteMixerGroupVoice(bool isMute);
    void SetMuteMixerGroupJingle(bool isMute);
    void SetMuteMixerGroupBgm(bool isMute);
    void SetMuteMixerGroupInGameCommonSound(bool isMute);
    void SetMuteMixerGroupInGamePlayerSound(bool isMute);
    void SetMuteMixerGroupInGameEnemySound(bool isMute);
    void SetMuteAudioMixerChannel(AudioMixerChannel targetChannel, bool isMute);
    bool GetMuteStateAudioMixerChannel(AudioMixerChannel targetChannel) const;

    // The channel's group; none for Master and None.
    std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(AudioMixerChannel audioMixerChannel) const;

    // Pitch of a loaded BGM: its sources take the rate limited to 0.5 ... 2, "BGM Pitch" the
    // reciprocal, so that only the tempo changes. Nothing for None or a kind not loaded.
    void SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind targetKind, float playPitchRate);
    void SetInGameBgmPlayPitch(InGameBGMDefs::Kind targetKind, float playPitchRate);
    // The last rate set (1 before), or -1 for None or a kind not loaded.
    float GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind targetKind) const;
    float GetInGameBgmPlayPitch(InGameBGMDefs::Kind targetKind) const;

    // Ducking setters: store the rate unclamped and write its threshold (no -80 floor).
    void SetDuckBgmVolumeWhenVoicePlayed(float duckingRate);
    void SetDuckBgmVolumeWhenJinglePlayed(float duckingRate);
    void SetDuckInGamePlayerSoundVolume(float duckingRate);
    void SetDuckInGameEnemySoundVolume(float duckingRate);

    // Writes every stored rate and ducking rate to the mixer again.
    void InitializeVolumeParameter();
    // First-run defaults into the local preferences, then the saved volumes and mutes applied.
    void InitialzieAudio();

    // Rate to decibels: DECIBEL_MUTE at or below VOLUME_MIN, else 20 log10(rate) within -800 ... 0.
    static float ToDecibel(float volumeRate);
    // Decibels to rate: 0 at or below DECIBEL_MIN, else 10^(dB/20).
    static float FromDecibel(float decibel);

    float currentMasterVolumeRate() const { return currentMasterVolumeRate_; }
    float currentBgmVolumeRate() const { return currentBgmVolumeRate_; }
    float currentJingleVolumeRate() const { return currentJingleVolumeRate_; }
    float currentOutGameSoundVolumeRate() const { return currentOutGameSoundVolumeRate_; }
    float currentInGameCommonSoundVolumeRate() const { return currentInGameCommonSoundVolumeRate_; }
    float currentInGamePlayerSoundVolumeRate() const { return currentInGamePlayerSoundVolumeRate_; }
    float currentInGameEnemySoundVolumeRate() const { return currentInGameEnemySoundVolumeRate_; }
    float currentCharaVoiceVolumeRate() const { return currentCharaVoiceVolumeRate_; }
    float bgmDuckingRateWhenVoicePlayed() const { return bgmDuckingRateWhenVoicePlayed_; }
    float bgmDuckingRateWhenJinglePlayed() const { return bgmDuckingRateWhenJinglePlayed_; }
    float inGamePlayerSoundDuckingRate() const { return inGamePlayerSoundDuckingRate_; }
    float inGameEnemySoundDuckingRate() const { return inGameEnemySoundDuckingRate_; }

  protected:
    // The application quits with its root scene: the player containers are disposed.
    void OnDestroy() override;

    // The loaded kinds of each category, filled by loading.
    ClipDictionary<OutGameBGM::Kind> outGameBgmKindToAudioClipInfo_;
    ClipDictionary<OutGameJingle::Kind> outGameJingleKindToAudioClipInfo_;
    ClipDictionary<OutGameSound::Kind> outGameSoundKindToAudioClipInfo_;
    ClipDictionary<OutGameCharacterVoice::Kind> outGameVoiceKindToAudioClipInfo_;
    ClipDictionary<InGameBGM::Kind> inGameBgmKindToAudioClipInfo_;
    ClipDictionary<InGameJingle::Kind> inGameJingleKindToAudioClipInfo_;
    ClipDictionary<InGameCommonSound::Kind> inGameCommonSoundKindToAudioClipInfo_;
    ClipDictionary<InGamePlayerSound::Kind> inGamePlayerSoundKindToAudioClipInfo_;
    ClipDictionary<InGameEnemySound::Kind> inGameEnemySoundKindToAudioClipInfo_;
    ClipDictionary<InGameCharacterVoice::Kind> inGameVoiceKindToAudioClipInfo_;
    engine::ObjectRef<AudioPlayerListContainer> outGameBgmPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> outGameJinglePlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> outGameSoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> outGameVoicePlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameBgmPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameJinglePlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameCommonSoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGamePlayerSoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameEnemySoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameVoicePlayerListContainer_;

  private:
    struct ChannelRule;
    struct DuckRule;
    template <class Kind, class Row>
    struct Category;
    // BGM switches of one side, in the order they were asked for.
    struct BgmSwitches {
        std::uint64_t issued = 0;
        std::uint64_t finished = 0;
    };

    Category<OutGameBGM::Kind, KorvoMasterData::MasterOutGameBGM> OutGameBgmBank();
    Category<OutGameJingle::Kind, KorvoMasterData::MasterOutGameBGM> OutGameJingleBank();
    Category<OutGameSound::Kind, KorvoMasterData::MasterOutGameSound> OutGameSoundBank();
    Category<OutGameCharacterVoice::Kind, KorvoMasterData::MasterOutGameVoice> OutGameVoiceBank();
    Category<InGameBGM::Kind, KorvoMasterData::MasterInGameBGM> InGameBgmBank();
    Category<InGameJingle::Kind, KorvoMasterData::MasterInGameBGM> InGameJingleBank();
    Category<InGameCommonSound::Kind, KorvoMasterData::MasterInGameSound> InGameCommonSoundBank();
    Category<InGamePlayerSound::Kind, KorvoMasterData::MasterInGameSound> InGamePlayerSoundBank();
    Category<InGameEnemySound::Kind, KorvoMasterData::MasterInGameSound> InGameEnemySoundBank();
    Category<InGameCharacterVoice::Kind, KorvoMasterData::MasterInGameVoice> InGameVoiceBank();
    // The same, read-only (const_cast of the mutable form).
    template <class Bank>
    auto Const(Bank (AudioManager::*bank)()) const {
        return (const_cast<AudioManager*>(this)->*bank)();
    }

    // Calls visit with each category, in category order.
    template <class Visit>
    void ForEachBank(Visit&& visit);

    void SetupOutGameVoiceTables();
    void SetupInGameVoiceTables();
    // Disposes every container with its groups and every descriptor; empties the dictionaries.
    void DisposeSoundBanks();
    void CreateContainers();

    template <class Kind, class Row>
    static std::optional<std::string> ResourcePath(const Category<Kind, Row>& bank, Kind kind);
    template <class Kind, class Row>
    static AudioPlayerGroup* GroupOf(const Category<Kind, Row>& bank, Kind kind);
    template <class Kind, class Row>
    engine::Task<> PlayBgmAsync(Category<Kind, Row> bank, Kind& playing, BgmSwitches& switches,
                                Kind targetKind, float fadeOutSecond, float fadeInSecond);
    template <class Kind, class Row>
    engine::Task<> LoadSingleAsync(Category<Kind, Row> bank, Kind targetKind);
    template <class Kind, class Row>
    engine::Task<> LoadAsyncCore(Category<Kind, Row> bank, Kind targetKind);
    template <class Kind, class Row>
    engine::Task<> LoadBatchAsync(Category<Kind, Row> bank, std::vector<Kind> targetKindList);
    template <class Kind, class Row>
    engine::Task<> BulkLoadAsyncCore(Category<Kind, Row> bank, std::vector<Kind> targetKindList);
    // The bulk loads of the four in-game categories over BulkLoadAsyncCore, each called by its
    // category's batch load; the token is neither kept nor observed.
    engine::Task<> BulkLoadInGameCommonSoundAsyncCore(std::vector<InGameCommonSound::Kind> targetKindList,
                                                      engine::CancellationToken cancellationToken);
    engine::Task<> BulkLoadInGamePlayerSoundAsyncCore(std::vector<InGamePlayerSound::Kind> targetKindList,
                                                      engine::CancellationToken cancellationToken);
    engine::Task<> BulkLoadInGameEnemySoundAsyncCore(std::vector<InGameEnemySound::Kind> targetKindList,
                                                     engine::CancellationToken cancellationToken);
    engine::Task<> BulkLoadInGameVoiceAsyncCore(std::vector<InGameCharacterVoice::Kind> targetKindList,
                                                engine::CancellationToken cancellationToken);
    template <class Kind, class Row>
    static void UnloadSingle(const Category<Kind, Row>& bank, Kind targetKind);
    template <class Kind, class Row>
    static void UnloadBatch(const Category<Kind, Row>& bank, const std::vector<Kind>& targetKindList);
    template <class Kind, class Row>
    static void Register(const Category<Kind, Row>& bank, Kind kind, std::shared_ptr<AudioClipInfo> info);
    static const ChannelRule* RuleOf(AudioMixerChannel channel);

    void SetChannelVolumeRate(AudioMixerChannel channel, float volumeRate);
    void SetChannelMute(AudioMixerChannel channel, bool isMute);
    void SetDuckingRate(const DuckRule& rule, float duckingRate);
    template <class Kind>
    AudioPlayerGroup* FindBgmGroup(const std::unordered_map<Kind, std::shared_ptr<AudioClipInfo>>& loaded,
                                   const engine::ObjectRef<AudioPlayerListContainer>& container,
                                   Kind kind) const;
    void SetBgmPlayPitch(AudioPlayerGroup* group, float playPitchRate);
    void WriteMixerParameter(std::string_view parameter, float value);

    std::shared_ptr<engine::AudioMixer> mainAudioMixer_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupOutGameSE_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupCharacterVoice_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupBGM_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupJingle_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupInGameCommonSE_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupInGamePlayerSE_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupInGameEnemySE_;
    std::set<AudioMixerChannel> muteStateChannels_;
    float currentMasterVolumeRate_ = 1.0f;
    float currentBgmVolumeRate_ = 1.0f;
    float currentJingleVolumeRate_ = 1.0f;
    float currentOutGameSoundVolumeRate_ = 1.0f;
    float currentInGameCommonSoundVolumeRate_ = 1.0f;
    float currentInGamePlayerSoundVolumeRate_ = 1.0f;
    float currentInGameEnemySoundVolumeRate_ = 1.0f;
    float currentCharaVoiceVolumeRate_ = 1.0f;
    float bgmDuckingRateWhenVoicePlayed_ = 0.7f;
    float bgmDuckingRateWhenJinglePlayed_ = 0.5f;
    float inGamePlayerSoundDuckingRate_ = 0.5f;
    float inGameEnemySoundDuckingRate_ = 0.5f;
    bool reportedNoMixer_ = false;
    bool initialized_ = false;

    AudioPlayerPrefabs prefabs_;
    engine::ObjectRef<engine::Transform> audioListContainers_;
    std::optional<AudioMasterBank<OutGameBGM::Kind, KorvoMasterData::MasterOutGameBGM>>
        outGameBgmMasterTable_;
    std::optional<AudioMasterBank<OutGameJingle::Kind, KorvoMasterData::MasterOutGameBGM>>
        outGameJingleMasterTable_;
    std::optional<AudioMasterBank<OutGameSound::Kind, KorvoMasterData::MasterOutGameSound>>
        outGameSoundMasterTable_;
    std::optional<AudioMasterBank<OutGameCharacterVoice::Kind, KorvoMasterData::MasterOutGameVoice>>
        outGameCharaVoiceMasterTable_;
    std::optional<AudioMasterBank<InGameBGM::Kind, KorvoMasterData::MasterInGameBGM>> inGameBgmMasterTable_;
    std::optional<AudioMasterBank<InGameJingle::Kind, KorvoMasterData::MasterInGameBGM>>
        inGameJingleMasterTable_;
    std::optional<AudioMasterBank<InGameCommonSound::Kind, KorvoMasterData::MasterInGameSound>>
        inGameCommonSoundMasterTable_;
    std::optional<AudioMasterBank<InGamePlayerSound::Kind, KorvoMasterData::MasterInGameSound>>
        inGamePlayerSoundMasterTable_;
    std::optional<AudioMasterBank<InGameEnemySound::Kind, KorvoMasterData::MasterInGameSound>>
        inGameEnemySoundMasterTable_;
    std::optional<AudioMasterBank<InGameCharacterVoice::Kind, KorvoMasterData::MasterInGameVoice>>
        inGameCharaVoiceMasterTable_;
    OutGameBGM::Kind playingOutGameBGM_ = OutGameBGM::Kind::None;
    InGameBGM::Kind playingInGameBGM_ = InGameBGM::Kind::None;
    BgmSwitches outGameBgmSwitches_;
    BgmSwitches inGameBgmSwitches_;

    using OutGameRandomVoiceTable = std::unordered_map<int, std::vector<OutGameCharacterVoice::Kind>>;
    using OutGameVoiceTable = std::unordered_map<int, OutGameCharacterVoice::Kind>;
    using InGameVoiceTable = std::unordered_map<int, InGameCharacterVoice::Kind>;
    OutGameRandomVoiceTable characterRandomVoiceKindTable_;
    OutGameRandomVoiceTable assistCharacterRandomVoiceKindTable_;
    OutGameVoiceTable deckSetCharacterVoiceKindTable_;
    OutGameVoiceTable characterReleaseVoiceKindTable_;
    OutGameVoiceTable characterEvolutionVoiceKindTable_;
    OutGameVoiceTable assistCharacterEvolutionVoiceKindTable_;
    OutGameVoiceTable assistcharacterGetVoiceKindTable_;
    InGameVoiceTable inGameStartVoiceKindTable_;
    InGameVoiceTable activateTapSkillVoiceKindTable_;
    InGameVoiceTable playerDamagedVoiceKindTable_;
    InGameVoiceTable playerDamagedLowHpVoiceKindTable_;
    InGameVoiceTable playerDeadVoiceKindTable_;
    InGameVoiceTable startBossBattleVoiceKindTable_;
    InGameVoiceTable activateBurstVoiceKindTable_;
    InGameVoiceTable areaClearVoiceKindTable_;
    InGameVoiceTable questClearVoiceKindTable_;
    InGameVoiceTable gameOverVoiceKindTable_;
};

}  // namespace KorvoAudioDefinition
