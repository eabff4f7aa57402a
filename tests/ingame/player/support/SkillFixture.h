#pragma once
// The sample master data loaded through the real builder and content server, with a skill
// manager that has become stable on it (the common resources reported loaded).
#include <exception>
#include <string>

#include "TableOwner.h"
#include "core/singletons/Installed.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/MasterDataLoadSupport.h"

namespace skilltest {

struct LoadedCommonResources : ISkillCommonResources {
    bool loaded = true;
    bool IsLoadedCommonResources() const override { return loaded; }
};

class SkillMasterData : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(PublishSample(Patch()));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        RunFrames(2);
    }

    // SQL run after the sample rows.
    virtual std::string Patch() const { return ""; }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            engine::PlayerLoop::RunFrame();
    }

    LoadedCommonResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    SkillManager* skills = nullptr;
    TableOwner owner;
};

}  // namespace skilltest
