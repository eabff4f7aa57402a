/*
 * Lends buff floors to a player and later ends them. Lend maps the row's skill kind to a catalogue
 * object, borrows it, sets it up with the caller's switches and places it on the player's centre.
 * The caller gets a reference to a plain Behaviour and hands it back to BeginEnding or Disappear,
 * which find the real type by a dynamic cast. A floor that cannot be lent shows up as an empty
 * reference.
 */
#include "ingame/skills/kinds/BuffFloors/BuffFloorObjects.h"

#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/BuffFloors/BuffSkillObjectFloors.h"

namespace {

using FloorSkillKind = SkillDefs::Kind;
using FloorLoaded = IngameManagerDefs::LoadedObjects;
constexpr const char* kBuffFloorObjectsTag = "[BuffFloorObjects] ";

// A new floor kind needs a row here, or Lend will return an empty reference for it.
constexpr std::pair<FloorSkillKind, FloorLoaded> kBuffFloorCatalogueKinds[] = {
    {FloorSkillKind::BuffSkillObjectSlowDownFloor, FloorLoaded::BuffSkillObjectSlowDownFloor},
    {FloorSkillKind::BuffSkillObjectIcedFloor, FloorLoaded::BuffSkillObjectIcedFloor},
    {FloorSkillKind::BuffSkillObjectSlowDownFields, FloorLoaded::BuffSkillObjectSlowDownField},
    {FloorSkillKind::BuffSkillObjectElectricFloor, FloorLoaded::BuffSkillObjectElectricFloor},
    {FloorSkillKind::BuffSkillObjectHealHpFloor, FloorLoaded::BuffSkillObjectHealHpFloor},
};

}  // namespace

BuffFloorObjects::LoadedObjects BuffFloorObjects::CatalogueKindOf(SkillDefs::Kind kind) {
    for (const auto& [skillKind, loaded] : kBuffFloorCatalogueKinds)
        if (skillKind == kind) return loaded;
    // None doubles as the "not a buff floor" answer, which Lend tests for.
    return FloorLoaded::None;
}

engine::ObjectRef<engine::Behaviour> BuffFloorObjects::Lend(Player& player, const Skill::LevelParams& params,
                                                            const Switches& switches) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    const FloorLoaded kind = CatalogueKindOf(params.SkillKind());
    // The kind is tested before IsLoaded, so the catalogue is not asked about None. An object that
    // is not loaded is refused here and never reaches the lending call.
    if (!catalogue || kind == FloorLoaded::None || !catalogue->IsLoaded(kind)) return {};
    engine::Transform* parent = switches.childOfPlayer ? player.transform() : nullptr;
    auto* floor = catalogue->LendOrInstantiate<AttackSkillCommonBase>(kind, player.GetCenterPosition(),
                                                                      engine::Quaternion::identity, parent);
    if (!floor) return {};
    // A missing animator is reported but does not stop the floor, since healing works without it.
    if (auto* heal = dynamic_cast<BuffSkillObjectHealHpFloor*>(floor); heal && !heal->animator.Get())
        catalogue->ReportTemplateLacks(kind, kBuffFloorObjectsTag, "animator",
                                       "the heal floor heals and goes without its ending animation");
    floor->Setup(player.PlayerId, &params, player.CalculatedAttackPower,
                 player.CalculatedShieldDamageRateForAttackSkill, 0.0f, switches.canDestroyByWall,
                 switches.useStayingHit, switches.isTapSkill, switches.canSelfDestroy, nullptr, nullptr,
                 switches.canSelfDisappearByPlayerDie);
    // A child is placed in the player's local space, so the centre offset is multiplied by the
    // child scale: an offset of (0, 1, 0) with a scale of 2 gives (0, 2, 0). A free floor takes
    // the world position and stays there when the player walks on.
    if (switches.childOfPlayer)
        floor->transform()->SetLocalPosition(player.GetCenterOffset() * player.GetChildAdjustScale());
    else
        floor->transform()->SetPosition(player.GetCenterPosition());
    return engine::ObjectRef<engine::Behaviour>(floor);
}

void BuffFloorObjects::BeginEnding(engine::Behaviour& floor) {
    // Only the heal floor has an ending effect; for other floors this does nothing, so callers
    // need not check the type.
    if (auto* heal = dynamic_cast<BuffSkillObjectHealHpFloor*>(&floor)) heal->BeginEndingEffect();
}

void BuffFloorObjects::Disappear(engine::Behaviour& floor) {
    // The released check keeps a floor that has already left, for instance by its own life time,
    // from being given back twice.
    if (auto* attack = dynamic_cast<AttackSkillObject*>(&floor); attack && !attack->IsReleased())
        attack->Disappear();
}
