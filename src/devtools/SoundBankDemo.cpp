/*
 * Builds the sound banks from the sample audio lists, loads the out-game sounds and plays the Home
 * music, reporting each stage to the log. The builder puts the audio components and the demo
 * behaviour on one object, and the behaviour's Start launches a single coroutine that does the
 * rest. The order matters: the lists must be read and handed to the manager before kinds can be
 * looked up, and the music is requested only after the loads have been awaited. If the banks
 * cannot be built, the run ends after one error line.
 */
#include "devtools/SoundBankDemo.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioMasterLists.h"
#include "core/utility/EnumExtensions.h"
#include "devtools/DevAudio.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/WhenAll.h"
#include "masterdata/MasterDataLists.gen.h"

namespace {

using namespace KorvoAudioDefinition;

constexpr float kHomeFadeInSecond = 1.0f;

// The enumerated kinds of E (None left out) that `hasRow` does not find.
template <class E, class HasRow>
std::string KindsWithoutRows(const char* category, HasRow hasRow) {
    // Each name is added with a leading space, so two missing kinds A and B under "OutGameSound"
    // give "OutGameSound: A B". With nothing missing the result is empty, without even the
    // category.
    std::string names;
    for (const EnumMember<E>& member : EnumMembers<E>::List())
        if (member.value != E::None && !hasRow(member.value)) names += " " + std::string(member.name);
    return names.empty() ? std::string() : std::string(category) + ":" + names;
}

class SoundBankDemo : public engine::Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }

  private:
    engine::Task<> RunAsync() {
        AudioManager* audio = AudioManager::Instance();
        try {
            // Kept in the member rather than a local, because the banks still point into the lists
            // after this coroutine has finished.
            lists_ = ReadSampleAudioLists();
            audio->Initialize(lists_);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[SoundBanks] The sound banks cannot be built: ") +
                                    error.what());
            co_return;
        }
        const std::string bgmWithout = KindsWithoutRows<OutGameBGM::Kind>(
            "OutGameBGM",
            [audio](OutGameBGM::Kind kind) { return audio->GetOutGameBgmResourcePath(kind).has_value(); });
        const std::string soundWithout =
            KindsWithoutRows<OutGameSound::Kind>("OutGameSound", [audio](OutGameSound::Kind kind) {
                return audio->GetOutGameSoundResourcePath(kind).has_value();
            });
        engine::Debug::Log("[SoundBanks] Kinds skipped for want of master rows: " + bgmWithout + "; " +
                           soundWithout);

        // As the scene loader preloads a scene's out-game lists: the kinds of a list together.
        const auto loadAll = [](auto load, const auto& kinds) {
            // The loads of one list are gathered first and awaited together, while the co_await on
            // each call below finishes one list before the next begins. The callbacks return the
            // manager's task directly instead of awaiting it, so no task depends on a callback
            // that is gone once this lambda returns.
            std::vector<engine::Task<>> loads;
            for (auto kind : kinds)
                loads.push_back(load(kind));
            return engine::WhenAll(std::move(loads));
        };
        co_await loadAll([audio](OutGameBGM::Kind k) { return audio->LoadOutGameBgmSingleAsync(k); },
                         *audio->GetOutGameBgmKindList());
        co_await loadAll([audio](OutGameJingle::Kind k) { return audio->LoadOutGameJingleSingleAsync(k); },
                         *audio->GetOutGameJingleKindList());
        co_await loadAll([audio](OutGameSound::Kind k) { return audio->LoadOutGameSoundSingleAsync(k); },
                         *audio->GetOutGameSoundKindList());
        co_await loadAll(
            [audio](OutGameCharacterVoice::Kind k) { return audio->LoadOutGameVoiceSingleAsync(k); },
            *audio->GetOutGameCharaVoiceKindList(1));
        // These numbers are the sizes of the kind lists, not a tally of successful loads. The
        // voices are those of id 1, as in the load above.
        engine::Debug::Log("[SoundBanks] Loaded " + std::to_string(audio->GetOutGameBgmKindList()->size()) +
                           " BGM, " + std::to_string(audio->GetOutGameJingleKindList()->size()) +
                           " jingles, " + std::to_string(audio->GetOutGameSoundKindList()->size()) +
                           " sounds and " + std::to_string(audio->GetOutGameCharaVoiceKindList(1)->size()) +
                           " voices");
        co_await audio->PlayOutGameBgmAsync(OutGameBGM::Kind::Home, 0.0f, kHomeFadeInSecond);
        engine::Debug::Log(
            std::string("[SoundBanks] BGM Home ") +
            (audio->PlayingOutGameBGM() == OutGameBGM::Kind::Home ? "plays" : "does not play") +
            " after its fade-in");
    }

    // The rows the banks point into.
    KorvoMasterData::MasterDataLists lists_;
};

}  // namespace

void BuildSoundBankDemo(engine::Scene&, const engine::ComponentRegistry& registry) {
    engine::GameObject* managers = engine::GameObject::Create("SoundBanks");
    AddDevAudio(managers, registry);
    managers->AddComponent<SoundBankDemo>();
}
