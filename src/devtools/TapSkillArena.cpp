/*
 * Sets up a caster with one tap skill at full stock beside a wounded partner, and tells the host
 * scene what that skill needs. The skill comes from a choice made by name beforehand or, failing
 * that, from the character's master row, and every query works it out afresh through Kind. Pieces
 * lists the templates to load, Pools the attack objects to reserve, and CheckRows tests the tables
 * against the loaded data. Prepare then changes the two players and brings in the HUD; it relies
 * on the managers and canvas parts that Awake puts in place. FillStock can refill the caster
 * afterwards.
 */
#include "devtools/TapSkillArena.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "ingame/tap/framework/TapSkillTable.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/InGameConstantTables.h"

using namespace engine;

namespace {

constexpr const char* kTapSkillArenaTag = "[TapSkillArena] ";
// The HUD's reference resolution: half scale in the 540 x 1100 window.
const Vector2 kTapSkillArenaReferenceResolution(1080.0f, 2200.0f);
constexpr int kTapArenaCharacterId = 1;
constexpr int kTapArenaPartnerId = 2;
// The partner stands this far to the caster's left.
const Vector3 kTapArenaPartnerOffset(-1.5f, 0.0f, 0.0f);
using Loaded = IngameManagerDefs::LoadedObjects;

// The kind of --dev-tap-skill; none: the character's own.
std::optional<SkillDefs::Kind>& ChosenTapSkill() {
    // Shared by SetTapSkillArenaSkill, which writes it, and Kind, which reads it; the choice has
    // to be made before the first query, or the answers would differ between calls.
    static std::optional<SkillDefs::Kind> kind;
    return kind;
}

// Turns a missing entry into an exception, so callers can use the reference without a test. The
// reference points into the default table.
const TapSkillTable::Entry& TapArenaEntryOf(SkillDefs::Kind kind) {
    const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(kind);
    if (!entry) throw std::runtime_error(NameOf(kind) + " has no tap-skill class");
    return *entry;
}

// A stock of `stock` of `maxStock`, charging as the row says or not at all.
void OverrideTapSkillStock(Player& player, int stock, bool charging) {
    ChargeStocker* stocker = player.GetTapSkillChargeStocker();
    // Without a stocker or a master row there is no maximum to work from, and the player is left
    // unchanged.
    if (!stocker || !player.masterTapSkill) return;
    const int maxStock = player.masterTapSkill->charge_stock;
    // The stock is capped at the row's maximum: asking for 5 where charge_stock is 3 sets 3.
    // Without charging the speed passed is 0 and the last argument is true.
    player.SetTapSkillStockByTutorial(maxStock, std::min(stock, maxStock), stocker->MaxEnergy(), 0.0f,
                                      charging ? player.CalcTapSkillChargeSpeed() : 0.0f, !charging);
}

}  // namespace

void TapSkillArenaWatch::Awake() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The scaler and raycaster are skipped when there is no canvas manager or no GameControll
    // canvas; the tap-skill manager below is created either way.
    if (CanvasManager* canvases = CanvasManager::Instance())
        if (Canvas* control = canvases->GetCanvas(CanvasManager::Kind::GameControll)) {
            control->gameObject()->AddComponent<CanvasScaler>()->SetReferenceResolution(
                kTapSkillArenaReferenceResolution);
            control->gameObject()->AddComponent<GraphicRaycaster>();
        }
    GameObject::Create("TapSkillManager")->AddComponent<TapSkillManager>();
}

SkillDefs::Kind TapSkillArenaWatch::Kind() const {
    // An explicit choice wins, and the master data is not consulted. Otherwise the database must
    // already be loaded, since its instance is dereferenced below.
    if (const std::optional<SkillDefs::Kind> given = ChosenTapSkill()) return *given;
    const KorvoMasterData::MasterCharacter* character =
        MasterDataManager::Instance()->GetCharacter(kTapArenaCharacterId);
    if (!character) throw std::runtime_error("no character " + std::to_string(kTapArenaCharacterId));
    return character->TapSkillId();
}

std::vector<Loaded> TapSkillArenaWatch::Pieces() const {
    const TapSkillTable::Entry& entry = TapArenaEntryOf(Kind());
    std::vector<Loaded> pieces = {Loaded::ImgameUI, Loaded::TapSkillCutInUI};
    // None marks a skill without a sign and is no template that could be loaded.
    if (entry.sign != Loaded::None) pieces.push_back(entry.sign);
    for (const LoadingTarget::Pair& reserved : entry.ReservedAttack())
        pieces.push_back(reserved.kind);
    for (const AttackObjectTable::Entry& object : entry.objects)
        for (const AttackObjectTable::Form& form : object.forms)
            pieces.push_back(form.kind);
    // The reserved list and the object forms can name the same kind. std::unique drops only
    // neighbouring duplicates, so the list is sorted first: A, B, A becomes A, A, B and then A, B.
    std::sort(pieces.begin(), pieces.end());
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    return pieces;
}

std::vector<LoadingTarget::Pair> TapSkillArenaWatch::Pools() const {
    const TapSkillTable::Entry& entry = TapArenaEntryOf(Kind());
    std::vector<LoadingTarget::Pair> pools;
    // Each kind gets one pool even when several forms share it, and its size is asked from the
    // entry by kind. The HUD, the cut-in and the sign are not listed here, although Pieces loads
    // them.
    for (const AttackObjectTable::Entry& object : entry.objects)
        for (const AttackObjectTable::Form& form : object.forms)
            if (std::none_of(pools.begin(), pools.end(),
                             [&form](const LoadingTarget::Pair& pool) { return pool.kind == form.kind; }))
                pools.push_back({form.kind, entry.ReservedCount(form.kind)});
    return pools;
}

void TapSkillArenaWatch::CheckRows(const SkillManager& skills) const {
    // Called for its exception alone: a skill without a class stops here, before the wider table
    // checks.
    TapArenaEntryOf(Kind());
    const TapSkillTable& table = TapSkillTable::Default();
    // The check against the component registry is left out when none is installed; the master rows
    // are checked regardless.
    if (const auto* registry = Installed<const ComponentRegistry>::Get()) table.CheckAtStart(*registry);
    table.CheckMasterRows(skills);
}

void TapSkillArenaWatch::Prepare(IngameManagerBase& catalogue, Player& caster) {
    const TapSkillManager* tapSkills = TapSkillManager::Instance();
    // The row fetched below belongs to this manager, so it has to exist and have finished loading.
    // Awake creates it, and the caller must allow it time to become stable.
    if (!tapSkills || !tapSkills->IsStable()) throw std::runtime_error("the tap-skill manager is not stable");
    const SkillDefs::Kind kind = Kind();
    // The caster keeps a pointer to the manager's row, not a copy. It is set before FillStock,
    // which does nothing for a player without a row.
    caster.masterTapSkill = &tapSkills->GetTapSkillData(static_cast<int>(kind));
    caster_ = ObjectRef<Player>(&caster);
    // Both run no attack skill: the field shows the tap skill alone.
    caster.playerSkills->DebugResetAttackSkills();
    FillStock();
    const PlayerManager* players = PlayerManager::Instance();
    Player* partner = players ? players->GetPlayerById(kTapArenaPartnerId) : nullptr;
    if (!partner) throw std::runtime_error("no partner " + std::to_string(kTapArenaPartnerId));
    partner->transform()->SetPosition(caster.transform()->position() + kTapArenaPartnerOffset);
    // The cast cuts off the fraction: at a rate of one half, 101 maximum HP would give 50. The
    // result is recorded as damage, so the partner counts as hurt.
    partner->statuses.SetHp(static_cast<int>(static_cast<float>(partner->statuses.MaxHp) * PartnerHpRate),
                            PlayerStatuses::HpChangingReason::Damage);
    // Empties the partner's stock and stops its charging, leaving the caster as the one with a tap
    // skill ready.
    OverrideTapSkillStock(*partner, 0, false);
    partner->playerSkills->DebugResetAttackSkills();
    // Awake tolerates a missing canvas, but here the manager and the canvas must both exist, as
    // the HUD is hung beneath it.
    Canvas* control = CanvasManager::Instance()->GetCanvas(CanvasManager::Kind::GameControll);
    // Obtained without a parent and moved under the control canvas below, where the scaler and
    // raycaster added by Awake apply to it.
    GameObject* hud = catalogue.LendOrInstantiate(Loaded::ImgameUI, {}, Quaternion::identity, nullptr);
    if (!hud) throw std::runtime_error("no HUD template");
    hud->transform()->SetParent(control->transform(), false);
    Debug::Log(std::string(kTapSkillArenaTag) + "Player " + std::to_string(caster.PlayerId) + " holds " +
               NameOf(kind) + " " + std::to_string(static_cast<int>(kind)) + " at full stock; partner " +
               std::to_string(partner->PlayerId) + " at HP " + std::to_string(partner->statuses.CurrentHp()) +
               "/" + std::to_string(partner->statuses.MaxHp));
}

void TapSkillArenaWatch::FillStock() {
    // Has no effect before Prepare has set the caster or once the caster is gone, so it may be
    // called at any time. It asks for the row's full charge_stock and leaves charging on.
    if (Player* caster = caster_.Get(); caster && caster->masterTapSkill)
        OverrideTapSkillStock(*caster, caster->masterTapSkill->charge_stock, true);
}

std::string SetTapSkillArenaSkill(std::string_view name) {
    const auto& members = EnumMembers<SkillDefs::Kind>::List();
    // The name must match an enum member exactly, including upper and lower case.
    const auto member =
        std::find_if(members.begin(), members.end(), [name](const auto& m) { return m.name == name; });
    // The end test comes first, so that the iterator is dereferenced only for a name that was
    // found. An enum member without a tap-skill entry is refused as well.
    if (member == members.end() || !TapSkillTable::Default().Find(member->value)) {
        std::string known;
        for (const TapSkillTable::Entry& entry : TapSkillTable::Default().Entries())
            known += (known.empty() ? "" : ", ") + NameOf(entry.kind);
        // The name is passed through Printable because it is outside input that may hold
        // characters unfit for a message.
        return "'" + text::Printable(name) + "' is no tap skill (known: " + known + ")";
    }
    // Stored only after both tests, so a refused name keeps the previous choice; the empty string
    // returned means success.
    ChosenTapSkill() = member->value;
    return {};
}
