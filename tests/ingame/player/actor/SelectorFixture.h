#pragma once
// The level-up panel of the shipped template over the party on the sample data, with a skill
// manager stable on it; the HUD's skill frames and skill icons as recording stand-ins, and the
// offers' draws answered by their lowest value unless a test scripts them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameCommonResources.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/selector/SkillSelectButton6.h"
#include "ingame/player/selector/SkillSelectorSeams.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillLotUtility.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/tables/EquipmentTables.h"

namespace selectortest {

struct LoadedCommonResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// One sprite per kind, made on first ask.
struct FakeIcons : ISkillIconHolder {
    mutable std::map<Skill::Kind, std::shared_ptr<const engine::Sprite>> sprites;
    std::shared_ptr<const engine::Sprite> GetSkillIcon(Skill::Kind kind) const override {
        auto& sprite = sprites[kind];
        if (!sprite) sprite = std::make_shared<engine::Sprite>();
        return sprite;
    }
};

struct FakeSkillFrames : ISkillFrameDisplay {
    std::vector<bool> calls;
    void SetSkillFrameDisplay(bool display) override { calls.push_back(display); }
};

// Every draw at its lowest value.
struct LowestDraws : ISkillLotDraws {
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range01() override { return 0.0f; }
};

class SelectorTest : public playertest::PlayerTest {
  protected:
    using Kind = Skill::Kind;
    using Status = SkillSelectorV2401::ProcessStatus;

    // Frames of the input lock at 60 frames a second.
    static constexpr int kLockFrames = 36;

    // The solo party with a stable skill manager; player 1 (the user's) in Control.
    Player* Party(const std::string& patchSql = "") {
        LoadMaster(patchSql);
        if (HasFatalFailure()) return nullptr;
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Steps(2);
        EXPECT_TRUE(skills->IsStable()) << skills->SetupRefusal();
        Manager();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = {playertest::Slot(1, 1, 10000),
                                                              playertest::Slot(2, 2, 10002)};
        Instance(decks);
        if (HasFatalFailure()) return nullptr;
        Player* player = players->GetPlayerById(1);
        if (!player || !player->playerSkills) {
            ADD_FAILURE() << "no player 1 with owned skills";
            return nullptr;
        }
        player->SetVirtualStick(stick);
        player->StartupAtNewMap(1);
        player->SetStateEvent(Player::StateEventId::Control);
        Step();
        return player;
    }

    // The player's weapon skill as its current and first weapon, at level 1.
    static Kind StartWithWeapon(Player& player) {
        const Kind weapon = static_cast<Kind>(player.WeaponMaster->in_game_skill_kind);
        player.playerSkills->SetFirstEquipmentSkill(weapon);
        player.playerSkills->SetCurrentEquipmentSkill(weapon);
        player.playerSkills->SkillLevelUp(weapon);
        return weapon;
    }

    // The shipped template, loaded once.
    const engine::ObjectTemplate& Template() {
        if (!loadedTemplate) {
            const std::string address = std::string(kIngameAssetRoot) + "/" +
                                        std::string(IngameManagerBase::IngameCommonResources()
                                                        [IngameManagerDefs::LoadedObjects::SkillSelectorV2401]
                                                            .address);
            auto load = AssetCrateManager::Instance()->LoadAssetAsync<engine::ObjectTemplate>(
                address, AssetCrateReleaseLabel::Ingame);
            EXPECT_TRUE(RunUntilDone(load)) << address;
            loadedTemplate = load.GetResult();
        }
        return *loadedTemplate;
    }

    // A panel made and set up as the level-up flow does; its start comes with the next frame.
    SkillSelectorV2401* Make(float lastRemainingTime, bool canPauseBySolo, int playerId = 1) {
        engine::GameObject* made = Template().Instantiate(registry_);
        auto* panel = made->GetComponent<SkillSelectorV2401>();
        EXPECT_NE(panel, nullptr);
        panel->Setup(playerId, 0, 0, lastRemainingTime, canPauseBySolo);
        return panel;
    }
    // Made, set up and started.
    SkillSelectorV2401* Open(float lastRemainingTime, bool canPauseBySolo, int playerId = 1) {
        SkillSelectorV2401* panel = Make(lastRemainingTime, canPauseBySolo, playerId);
        Step();
        return panel;
    }

    // Frames until the panel reports finished, at most `limit`.
    int FramesUntilFinished(const SkillSelectorV2401& panel, int limit = 4000) {
        int frames = 0;
        while (!panel.IsFinished() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    // A button of the panel's template set up for the kind, as the panel sets up its own.
    SkillSelectButton6* MakeButton(SkillSelectorV2401& panel, Player& player, Kind kind) {
        engine::GameObject* made = engine::ObjectClone::Instantiate(registry_, *panel.skillButtonBase,
                                                                    panel.skillButtonParent.Get());
        made->SetActive(true);
        auto* button = made->GetComponent<SkillSelectButton6>();
        button->SetupSkillButton(&panel, &player, kind, 1, false);
        button->UpdateObjects(true);
        return button;
    }

    static SkillSelectButton6* Button(const SkillSelectorV2401& panel, std::size_t index) {
        return index < panel.SelectButtons().size() ? panel.SelectButtons()[index].Get() : nullptr;
    }
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject()->activeSelf();
    }

    SkillManager* skills = nullptr;
    std::shared_ptr<engine::ObjectTemplate> loadedTemplate;
    LoadedCommonResources resources;
    FakeIcons icons;
    FakeSkillFrames frames;
    LowestDraws lowestDraws;
    Installed<ISkillLotDraws>::Scope drawsScope{lowestDraws};
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    Installed<ISkillIconHolder>::Scope iconsScope{icons};
    Installed<ISkillFrameDisplay>::Scope framesScope{frames};
};

}  // namespace selectortest
