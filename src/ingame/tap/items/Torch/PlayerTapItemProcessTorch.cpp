/*
 * Places the torch's flames in one pass and then ends its own component. Setup must run first: it
 * turns the cast position into a spot checked against walls and keeps it in initialPosition. Start
 * then lends the flames at that spot, plays the burn sound and requests its own destruction. The
 * flames' damage values come from the player as they stand when Start runs, not when Setup did.
 * The table entry tells the framework how to create the process and register the flames component.
 */
#include "ingame/tap/items/Torch/PlayerTapItemProcessTorch.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/ItemObjectEntries.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/Torch/TapItemTorchFlames.h"
#include "masterdata/tables/DropTables.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

PlayerTapItemProcessTorch::ExtraParam PlayerTapItemProcessTorch::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.SpawnOffset = ReadItemVersatile(versatile, kVersatile[0]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessTorch::TableEntry() {
    return {"PlayerTapItemProcessTorch",
            {SkillDefs::Kind::TapItemTorch},
            {std::begin(kVersatile), std::end(kVersatile)},
            {"TorchFlames"},
            RESERVED_SE,
            RESERVED_ATTACK,
            &ItemSkillProcessTable::New<PlayerTapItemProcessTorch>,
            {ItemObjectEntries::LentObject<TapItemTorchFlames>(
                "TapItemTorchFlames", Loaded::TapItemTorchFlames, SkillDefs::Kind::TapItemTorch,
                [](engine::ComponentRegistry& registry) {
                    registry.Register<TapItemTorchFlames>(
                        "TapItemTorchFlames", AttackSkillCommonBaseFields<TapItemTorchFlames>().Field(
                                                  "animator", &TapItemTorchFlames::animator));
                })}};
}

void PlayerTapItemProcessTorch::Setup(Player& player, Skill::Kind kind, OwnerType owner,
                                      engine::Vector3 position, float angle, int timeStamp,
                                      std::optional<int> option) {
    ItemSkillProcessBase::Setup(player, kind, owner, position, angle, timeStamp, option);
    const float spawnOffset = levelParams ? CreateExtraParam(*levelParams).SpawnOffset : 0.0f;
    // The radius is half the row's scale, so a scale of 3 gives 1.5; without a row both the offset
    // and the radius are 0.
    const float radius = levelParams ? levelParams->ScaleRate() * 0.5f : 0.0f;
    // Only the first of the returned pair is kept; it overwrites initialPosition, which is where
    // the flames are lent later.
    initialPosition = TapItemObject::AdjustInitialPositionAndAngleByWallHit(player, initialPosition,
                                                                            spawnOffset, angle, radius)
                          .first;
}

void PlayerTapItemProcessTorch::Start() {
    ItemSkillProcessBase::Start();
    transform()->SetLocalRotation(engine::Quaternion::identity);
    GenerateTorchFlame();
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(LoadingTarget::SoundKind::TapItem_Torch_Burn, 0.0f, nullptr, nullptr);
    // Reached whether or not flames were lent, since the result above is not used; the flames run
    // on their own from here.
    RequestDestroy();
}

TapItemTorchFlames* PlayerTapItemProcessTorch::GenerateTorchFlame() {
    Player* player = MyPlayer();
    // A row without its flames lends none: an unset object would stand in the field unowned.
    if (!player || !levelParams || !levelParams->CanUseSubEffectIndex(0)) return nullptr;
    auto* flames = LendItemObject<TapItemTorchFlames>(Loaded::TapItemTorchFlames, initialPosition);
    if (!flames) return nullptr;
    const TapItemManager* items = TapItemManager::Instance();
    // Fixed damage is looked up by the row's skill kind, and is 0 when there is no item manager.
    const int fixedDamage =
        items ? items->GetTapItemData(static_cast<int>(levelParams->SkillKind())).InitalFixedDamageValue()
              : 0;
    // Indexing sub-effect 0 relies on the CanUseSubEffectIndex check above, so that check has to
    // stay ahead of this call.
    flames->Setup(player->PlayerId, (*levelParams->SubEffectParams())[0], player->CalculatedAttackPower,
                  player->CalculatedShieldDamageRateForTapItem, fixedDamage);
    return flames;
}
