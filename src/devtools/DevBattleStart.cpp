/*
 * Starts a battle from a preset file, then tells when and how it ended. StartDevBattle checks the
 * preset, stores it where the debug screen looks for it and creates a DevBattleStarter. That
 * component's RunAsync moves to the in-game scene, raises the debug screen and can press Solo,
 * while its Update watches for the end and logs it once. The query functions at the end hold no
 * state: they read the managers' instances on each call and answer false or "none" while those are
 * absent.
 */
#include "devtools/DevBattleStart.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/DevCoreStart.h"
#include "devtools/NetworkManagerUI.h"
#include "devtools/NetworkManagerUIPreset.h"
#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/quest/CoopStateHash.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"
#include "ingame/quest/RPCManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/QuestTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/KorvoRoomClient.h"
#include "startup/flow/SceneLoader.h"

namespace {

constexpr const char* kDevBattleStartTag = "[DevBattle] ";
// Compared exactly; a preset without a version counts as "" and is refused, shown as "(none)".
constexpr const char* kVersion = "0.0.2";

using Preset = NetworkManagerUI::DebugIngameInitialSetting;

const char* StateName(QuestStateEventId state) {
    switch (state) {
        case QuestStateEventId::Opening:
            return "Opening";
        case QuestStateEventId::Gaming:
            return "Gaming";
        case QuestStateEventId::AreaClear:
            return "AreaClear";
        case QuestStateEventId::QuestClear:
            return "QuestClear";
        case QuestStateEventId::GameOver:
            return "GameOver";
        default:
            return "none";
    }
}

using Row = InGameDebugPlayerSelectDropdown::Character;

// The rows that take part, slot 1 and the partners, in slot order.
std::vector<const Row*> Participants(const Preset& preset) {
    // Pointers into the preset's own array, so the preset must outlive them unchanged.
    std::vector<const Row*> rows;
    if (!preset.characterDataArray) return rows;
    // Slot 1 plus the partners, at most four and never more than the rows present: comCount 2 with
    // five rows gives 3, comCount 9 with three rows gives min(4, 3) = 3.
    const std::size_t count =
        std::min<std::size_t>(std::min(preset.comCount + 1, 4), preset.characterDataArray->size());
    for (std::size_t slot = 0; slot < count; ++slot)
        rows.push_back(&(*preset.characterDataArray)[slot]);
    return rows;
}

// The checked preset, or the fault.
std::string CheckPreset(const std::string& path, const std::string& text, const MasterDataManager& master,
                        Preset& preset) {
    // The caller's preset is written only once each check has passed; until then the work is done
    // on parsed.
    std::string reason;
    std::optional<Preset> parsed = ParseDebugIngameInitialSetting(text, &reason);
    if (!parsed) return "korvo: --dev-battle " + path + ": not a debug preset: " + reason;
    if (parsed->versionString.value_or("") != kVersion)
        return "korvo: --dev-battle " + path + ": version \"" + parsed->versionString.value_or("(none)") +
               "\", expected \"" + kVersion + "\"";
    if (!master.GetQuest(parsed->questId))
        return "korvo: --dev-battle " + path + ": quest " + std::to_string(parsed->questId) +
               " is not in master_quests";
    const std::vector<const Row*> rows = Participants(*parsed);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int character = rows[slot]->CharacterId;
        // Id 0 passes without a lookup; another id must be in the master data.
        if (character != 0 && !master.GetCharacter(character))
            return "korvo: --dev-battle " + path + ": the character " + std::to_string(character) +
                   " of row " + std::to_string(slot + 1) + " is not in master_characters";
    }
    preset = std::move(*parsed);
    return {};
}

// Needs a preset that CheckPreset accepted, since it takes the quest's name straight from the
// lookup.
std::string Describe(const std::string& path, const Preset& preset, const MasterDataManager& master,
                     int seed) {
    std::ostringstream line;
    line << kDevBattleStartTag << "Preset " << path << ": quest " << preset.questId << " \""
         << master.GetQuest(preset.questId)->name << "\" area " << preset.areaId << " wave " << preset.waveId
         << ", start " << preset.startTime << " s, partners " << preset.comCount << ", enemies "
         << (preset.enableEnemy.value_or(true) ? "on" : "off");
    const std::vector<const Row*> rows = Participants(preset);
    for (std::size_t slot = 0; slot < rows.size(); ++slot)
        line << ", slot " << slot + 1 << " character " << rows[slot]->CharacterId << " level "
             << rows[slot]->Level << " HP rate " << rows[slot]->HpAdjustRate;
    line << "; seed " << seed;
    return line.str();
}

// Changes to the in-game scene, raises its debug state and, unless a script plays the screen,
// presses Solo once the screen shows the preset; then reports the end of the quest once.
class DevBattleStarter final : public engine::Behaviour {
  public:
    explicit DevBattleStarter(bool pressSolo) : pressSolo_(pressSolo) {}

  protected:
    void Start() override { RunAsync().Forget(); }
    void Update() override;

  private:
    engine::Task<void> RunAsync();
    void LogCosts();

    bool pressSolo_;
    bool reported_ = false;
};

engine::Task<void> DevBattleStarter::RunAsync() {
    // Every wait below takes this token, so destroying the component ends the task instead of
    // letting it resume.
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    co_await engine::NextFrame(token);
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    SceneLoader* loader = SceneLoader::Instance();
    if (!photon || !loader) {
        engine::Debug::LogError(std::string(kDevBattleStartTag) +
                                "the root scene has no room gateway or scene loader");
        co_return;
    }
    photon->SetInGameDebugMode(true);
    loader->GoToIngameScene(false);
    // The scene controller's machine exists from its start.
    while (true) {
        GameManager* game = GameManager::Instance();
        // SetStateEvent doubles as the test: while the manager is missing or the event is refused,
        // the loop tries again next frame.
        if (game && game->SetStateEvent(GameManager::StateEventId::DebugUI)) break;
        co_await engine::NextFrame(token);
    }
    if (!pressSolo_) co_return;
    // The quest list is filled and the preset applied in the same frame.
    NetworkManagerUI* screen = nullptr;
    // The screen is looked up anew each frame, so no pointer is held across a wait. A selected
    // quest id of 0 means that nothing is chosen yet.
    while (!(screen = engine::FindFirstObjectByType<NetworkManagerUI>()) || !screen->IsStable() ||
           screen->GetSelectedQuestId() == 0)
        co_await engine::NextFrame(token);
    co_await engine::NextFrame(token);
    // Looked up once more, as the screen may have gone during the wait.
    if ((screen = engine::FindFirstObjectByType<NetworkManagerUI>())) screen->OnClickStartSoloButton();
}

void DevBattleStarter::Update() {
    // reported_ is tested first, which spares the search for objects once the end is logged.
    if (reported_ || !DevBattleFinished()) return;
    reported_ = true;
    const IngameManager* ingame = IngameManager::Instance();
    engine::Debug::Log(std::string(kDevBattleStartTag) + "Quest " +
                       std::to_string(ingame ? ingame->startQuestId : 0) + " finished at frame " +
                       std::to_string(engine::Time::frameCount()) + ": " + DevBattleOutcome());
    LogCosts();
}

// What the battle cost this device: its fixed steps and, in a room, the room service's messages.
void DevBattleStarter::LogCosts() {
    const long long steps = engine::PlayerLoop::fixedStepsRun();
    char text[96];
    // Seconds over steps, in milliseconds: 2.5 s over 5000 steps gives 0.5000 ms. No steps gives
    // 0.0 instead of a division by zero.
    std::snprintf(
        text, sizeof text, "Fixed steps: %lld, %.4f ms a step", steps,
        steps > 0 ? engine::PlayerLoop::fixedStepsSeconds() * 1000.0 / static_cast<double>(steps) : 0.0);
    engine::Debug::Log(std::string(kDevBattleStartTag) + text);
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // Another kind of room service, or none, makes the cast null, and the traffic line is left
    // out.
    const auto* client = photon ? dynamic_cast<const KorvoRoomClient*>(photon->RoomService()) : nullptr;
    if (!client) return;
    const RoomTrafficMeter::Second busiest = client->Traffic().Busiest();
    engine::Debug::Log(std::string(kDevBattleStartTag) + "Room traffic: busiest second " +
                       std::to_string(busiest.received) + " bytes received, " + std::to_string(busiest.sent) +
                       " bytes sent; largest message " + std::to_string(client->Traffic().LargestMessage()) +
                       " bytes");
}

}  // namespace

// Returns "" once the starter is in place, otherwise one line that says what went wrong; the
// battle itself runs in later frames. Order matters: a refused preset returns before the stored
// preferences are touched.
std::string StartDevBattle(const DevBattleOptions& options) {
    std::ifstream file(options.presetPath, std::ios::binary);
    if (!file) return "korvo: --dev-battle " + options.presetPath + ": cannot be read";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set badbit; a read error does, and a partly read
    // preset must not go on to the parser.
    if (file.bad()) return "korvo: --dev-battle " + options.presetPath + ": cannot be read";
    try {
        const MasterDataManager& master = LoadDevMasterData();
        Preset preset;
        if (std::string fault = CheckPreset(options.presetPath, text, master, preset); !fault.empty())
            return fault;
        // The screen reads it as its own stored preset.
        engine::PlayerPrefs::SetString(NetworkManagerUI::debugInGameInitialDataName, text);
        engine::PlayerPrefs::Save();
        engine::Debug::Log(Describe(options.presetPath, preset, master, options.seed));
        // Static because the battle runs in later frames, after this call has returned.
        static SkillSelectorAutoPick autoPick;
        engine::Installed<SkillSelectorAutoPick>::Set(autoPick);
        engine::GameObject& starter = CreateDevStarter("DevBattleStart");
        starter.AddComponent<DevBattleStarter>(options.pressSolo);
        if (KorvoPhotonManager* gateway = KorvoPhotonManager::Instance(); gateway && options.stateHash)
            gateway->gameObject()->AddComponent<CoopStateHash>();
    } catch (const std::exception& error) {
        return "korvo: --dev-battle " + options.presetPath + ": " + error.what();
    }
    return {};
}

// Three conditions in order: the flow is in an end state, each RPCManager owned by this device
// reports its quest end drained, and then either the flow is finished or its result panel accepts
// the back key. A caller that stops on true therefore does not cut off the drain.
bool DevBattleFinished() {
    const IngameManager* ingame = IngameManager::Instance();
    const InGameQuestFlow* flow = ingame ? ingame->QuestFlow() : nullptr;
    if (!flow || !flow->IsGameEndState()) return false;
    const auto managers = engine::FindObjectsByType<RPCManager>();
    // Managers of other devices are ignored; with no own manager the test holds nothing back.
    if (std::any_of(managers.begin(), managers.end(), [](const RPCManager* manager) {
            return manager->IsMine() && !manager->QuestEndDrained();
        }))
        return false;
    if (flow->IsFinished()) return true;
    // The result panel has finished its entry: it now takes the back key.
    const GameResultPanel* panel = flow->ResultPanel();
    return panel && panel->IsEnableAndroidBackKey();
}

bool DevBattleEveryPlayerIn() {
    const IngameManager* ingame = IngameManager::Instance();
    const InGameQuestFlow* flow = ingame ? ingame->QuestFlow() : nullptr;
    const PlayerManager* manager = PlayerManager::Instance();
    // An empty list must answer false here, since all_of over no players would be true.
    if (!flow || !manager || manager->Players().empty()) return false;
    return std::all_of(manager->Players().begin(), manager->Players().end(), [](const auto& entry) {
        const Player* player = entry.second.Get();
        // The local player counts at once, a peer only after at least one reflected position; a
        // player whose reference is gone counts as not in.
        return player && (player->IsLocalPlayer() || player->PeerReflections().positions > 0);
    });
}

bool DevBattleRoomJoined(int members) {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // At least, not exactly: members 2 is also met by three actors.
    return photon && photon->InRoom() && static_cast<int>(photon->GetActorIdList().size()) >= members;
}

std::string DevBattleOutcome() {
    const IngameManager* ingame = IngameManager::Instance();
    const InGameQuestFlow* flow = ingame ? ingame->QuestFlow() : nullptr;
    if (!flow) return "none";
    // The end state alone is not enough: while the result panel is still entering, a won quest
    // reads as its state name, such as "QuestClear", and only afterwards as "Clear".
    if (DevBattleFinished()) return flow->IsGameCleared() ? "Clear" : "Lose";
    return StateName(flow->CurrentState());
}
