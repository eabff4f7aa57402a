// The quest's preloading on the real asset facade over a folder whose provider records every
// file it reads: the order of the steps, the tutorial's label and what the loaders still load.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AssetEntries.h"
#include "TempDirectory.h"
#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "core/errors/StandardErrors.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/LocalFolderAssetProvider.h"
#include "engine/platform/FileUtil.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/catalogue/demand/DemandFixture.h"
#include "ingame/core/InGameDataAssets.h"
#include "support/Refusal.h"

namespace demandtest {
namespace {

// Reads the folder and records the address of every file it reads, in order.
class RecordingProvider : public engine::FileAssetProvider {
  public:
    explicit RecordingProvider(std::string root) : folder_(std::move(root)) {}
    // Grows by one address per read and is not cleared by the fixture, so it holds the whole
    // history of one test. Steps turns it into the order the tests compare.
    std::vector<std::string> reads;

  protected:
    // The address is noted before the folder is asked, so a read that fails still leaves its place
    // in the order.
    std::string ReadNow(const engine::ResourceLocation& location) override {
        reads.push_back(location.address);
        return folder_.Read(location);
    }

  private:
    engine::LocalFolderAssetProvider folder_;
};

// Every template address starts with this root and a slash. Steps relies on that prefix to tell
// templates from atlases and their textures, which are registered without it.
const std::string kRoot(kIngameAssetRoot);

// Every catalogue template as a stand-in under its label (an empty root named after the asset),
// the palette, the stamps and the five atlases.
class PreloadTest : public DemandTest {
  protected:
    void SetUp() override {
        DemandTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the code below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The asset system is reached through static calls and outlives a single test, so it is
        // reset here before anything is registered and again in TearDown.
        engine::AssetSystem::ResetForTests();
        RegisterInGameDataAssets();
        engine::RenderServer::Install(std::make_unique<engine::NullRenderDevice>());
        engine::RegisterEngineComponents(registry_);
        // Shared between the asset system, which reads through it, and the fixture, which keeps
        // its own pointer to look at the recorded reads afterwards.
        provider_ = std::make_shared<RecordingProvider>(content_.Path());
        std::vector<engine::AssetEntry> entries;
        // Each template becomes a small file such as {"root": {"name": "X"}}, where X is the
        // asset's name. An entry without a label gets an empty label list rather than a list
        // holding an empty string.
        for (const auto& [kind, entry] : IngameManagerBase::IngameCommonResources()) {
            std::vector<std::string> labels;
            if (!entry.label.empty()) labels.emplace_back(entry.label);
            entries.push_back(
                Entry(kRoot + "/" + std::string(entry.address), engine::AssetType::ObjectTemplate,
                      R"({"root": {"name": ")" + std::string(entry.AssetName()) + R"("}})", labels));
        }
        // The palette and the stamps are registered under their own paths without the root, and
        // Steps recognises them by comparing the whole address.
        entries.push_back(Entry(std::string(IngameManagerBase::InGameColorsPath),
                                engine::AssetType::DataAsset, R"({"type": "InGameColors", "fields": {}})"));
        entries.push_back(Entry(std::string(IngameManagerBase::InGameStampPath), engine::AssetType::DataAsset,
                                R"({"type": "InGameStamp", "fields": {"sprites": []}})"));
        // One image serves all five atlases. It is 4 by 4 pixels, so the sprite rectangle [0, 0,
        // 4, 4] below covers it exactly.
        const std::string png = Png();
        for (const char* atlas : {"InGameUIImages", "InGameEnemyFaceImages", "InGameSDCharacterImages",
                                  "OutgameCharacterIcons", "SDWeapnImages"}) {
            const std::string address = FetchablesKeys::GetSpriteAtlasAddress(atlas);
            // The texture takes the atlas address with everything from the last dot replaced:
            // "a/B.ext" would give "a/B.png". Atlas and texture therefore share one asset name,
            // and reading both in a row counts as a single step in Steps.
            const std::string texture = address.substr(0, address.rfind('.')) + ".png";
            entries.push_back(Entry(texture, engine::AssetType::Texture, png));
            // The texture is named twice: inside the atlas file by its file name, and in the
            // entry's dependencies by its full address. The two have to agree.
            entries.push_back(Entry(address, engine::AssetType::SpriteAtlas,
                                    R"({"texture": ")" + engine::AssetName(texture) +
                                        R"(.png", "sprites": [{"name": "Dot", "rect": [0, 0, 4, 4]}]})",
                                    {}, {texture}));
        }
        // Entry has already written every file by now, so the catalogue never lists an asset the
        // folder lacks. The entries are moved and must not be used after this.
        engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(std::move(entries)), provider_);
        crate_ = engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    }
    void TearDown() override {
        // The player loop is reset first, while the asset system and the render server still
        // exist, and the base fixture is torn down last, in reverse of SetUp.
        engine::PlayerLoop::ResetForTests();
        engine::AssetSystem::ResetForTests();
        engine::RenderServer::Uninstall();
        DemandTest::TearDown();
    }

    // Writes the file and builds its catalogue entry from the same bytes, so what the entry says
    // about the content matches the disk. A failed write is reported but does not stop the set-up.
    engine::AssetEntry Entry(const std::string& address, engine::AssetType type, const std::string& bytes,
                             std::vector<std::string> labels = {},
                             std::vector<std::string> dependencies = {}) {
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(content_ / address, bytes));
        return testsupport::AssetEntryOf(address, type, bytes, std::move(labels), std::move(dependencies));
    }
    // PngFile writes only to a path here, so the image goes through a scratch file outside the
    // content folder and comes back as bytes. An unreadable file gives an empty string.
    std::string Png() {
        const std::string path = scratch_ / "image.png";
        EXPECT_TRUE(engine::PngFile::Write(path, engine::PixelBuffer(4, 4)));
        return engine::FileUtil::ReadAllBytes(path).value_or("");
    }

    // Runs the preloading to its end; its failure, or null.
    std::exception_ptr Preload() {
        // Creating the task must not already mark the common resources as loaded. The check
        // therefore sits between the call and Drive, which runs the task to its end.
        engine::Task<void> task = manager->PreInitializeAsync();
        EXPECT_FALSE(manager->IsLoadedCommonResources()) << "not before the preloading has ended";
        EXPECT_TRUE(Drive(task));
        try {
            // GetResult rethrows what the task failed with. Handing it back as a pointer lets a
            // test assert on null and stop there, before it looks at objects that were not loaded.
            task.GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    // The step each read file belongs to; consecutive reads of one step counted once.
    std::vector<std::string> Steps(const std::set<Kind>& tap, const std::set<Kind>& main,
                                   const std::set<Kind>& sub) const {
        std::vector<std::string> steps;
        // The palette and the stamps are tested first because they also lie outside the root and
        // would otherwise be named like an atlas. Everything else outside the root is an atlas or
        // its texture and is called by its asset name.
        for (const std::string& address : provider_->reads) {
            std::string step;
            if (address == IngameManagerBase::InGameColorsPath)
                step = "palette";
            else if (address == IngameManagerBase::InGameStampPath)
                step = "stamps";
            else if (!address.starts_with(kRoot + "/"))
                step = engine::AssetName(address);
            else {
                // The lookup throws for a template whose asset name is not in the table, so an
                // unexpected file ends the test instead of being put under a wrong step.
                const Kind kind =
                    IngameManagerBase::LoadedObjectsByAssetName().at(engine::AssetName(address));
                const std::string label(IngameManagerBase::IngameCommonResources()[kind].label);
                // A label normally decides the step. Kinds under the tutorial's label are the
                // exception, since a loader may bring them too: if the caller lists the kind in a
                // family, it counts there. In quest 10002 the thunder is listed under sub and so
                // becomes "sub"; in the tutorial test it is not listed and stays with the label. A
                // kind in several families goes to tap, then main, then sub.
                step = !label.empty() && !(label == "InGameTutorialSkill" &&
                                           (tap.contains(kind) || main.contains(kind) || sub.contains(kind)))
                           ? label
                       : tap.contains(kind)  ? "tap"
                       : main.contains(kind) ? "main"
                       : sub.contains(kind)  ? "sub"
                                             : "other " + address;
            }
            // Only neighbours are merged. Reads of tap, tap, main, tap give tap, main, tap, so a
            // family that is loaded in two separate parts shows up twice and fails the comparison.
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        return steps;
    }
    // Collects the kinds from the attack table itself, so the expectations follow the table when
    // it changes. Kinds shared by classes are merged, and an unknown class name throws.
    static std::set<Kind> KindsOfClasses(std::initializer_list<const char*> classes) {
        std::set<Kind> kinds;
        for (const char* processClass : classes)
            for (const auto& pair : LoadingTarget::attackTable().at(processClass))
                kinds.insert(pair.kind);
        return kinds;
    }

    // The folder the provider serves; scratch_ is kept apart so that helper files do not land
    // among the assets.
    testsupport::TempDirectory content_;
    testsupport::TempDirectory scratch_;
    std::shared_ptr<RecordingProvider> provider_;
    engine::ComponentRegistry registry_;
    // Declared after registry_, so it is destroyed first and the installation ends while the
    // registry still exists.
    Installed<const engine::ComponentRegistry>::Scope registryInstall_{registry_};
    AssetCrateManager* crate_ = nullptr;
};

// The part common to both quests. The atlases stand here in the order they have to be read, and
// each test appends the steps of its own quest.
const std::vector<std::string> kFirstSteps = {"palette",
                                              "stamps",
                                              "InGameUIImages",
                                              "InGameEnemyFaceImages",
                                              "InGameSDCharacterImages",
                                              "OutgameCharacterIcons",
                                              "SDWeapnImages",
                                              "InGameUI",
                                              "InGameCommon"};

TEST_F(PreloadTest, AQuestLoadsPaletteStampsAtlasesTheTwoLabelsThenTheTapMainAndSubObjects) {
    manager->startQuestId = 10002;
    SampleDeck();
    ASSERT_EQ(Preload(), nullptr);
    const std::set<Kind> tap =
        KindsOfClasses({"TapSkillShoutProcess", "TapSkillLaserProcess", "TapSkillHealFieldProcess"});
    const std::set<Kind> main = KindsOfClasses({"PlayerSkillProcessSpear"});
    const std::set<Kind> sub = KindsOfClasses({"PlayerSkillProcessThunder", "PlayerSkillProcessRock"});
    std::vector<std::string> expected = kFirstSteps;
    expected.insert(expected.end(), {"tap", "main", "sub"});
    EXPECT_EQ(Steps(tap, main, sub), expected) << "no resonance request: the deck has no resonance skill";
    EXPECT_TRUE(manager->IsLoadedCommonResources());
    // The step list only shows that something of each family was read. This loop checks that every
    // single kind of the three families is loaded.
    for (const std::set<Kind>* family : {&tap, &main, &sub})
        for (Kind kind : *family)
            EXPECT_TRUE(manager->IsLoaded(kind)) << NameOf(kind);
    EXPECT_FALSE(manager->IsLoaded(Kind::ESWaterCrossbow)) << "the tutorial's label is not loaded";
    EXPECT_NE(manager->inGameColros(), nullptr);
    EXPECT_NE(manager->InGameStamp(), nullptr);
}

// The tutorial's label holds its five skills' objects; the loaders then bring the kinds the
// pools still need: the deck's tap skills and weapons and the characters' skills not in the label.
TEST_F(PreloadTest, TheFirstTutorialLoadsItsLabelThenOnlyTheKindsStillMissing) {
    manager->startQuestId = 10001;
    SampleDeck();
    ASSERT_EQ(Preload(), nullptr);
    const std::set<Kind> tap =
        KindsOfClasses({"TapSkillShoutProcess", "TapSkillLaserProcess", "TapSkillHealFieldProcess"});
    const std::set<Kind> main = KindsOfClasses({"PlayerSkillProcessSpear"});
    // The thunder is left out on purpose. If a loader read one of its labelled files again after
    // the tap objects, Steps would report the tutorial's label a second time and the comparison
    // would fail.
    const std::set<Kind> sub = KindsOfClasses({"PlayerSkillProcessRock"});
    std::vector<std::string> expected = kFirstSteps;
    expected.insert(expected.end(), {"InGameTutorialSkill", "tap", "main", "sub"});
    EXPECT_EQ(Steps(tap, main, sub), expected) << "the thunder came with the label";
    // Asks the pool calculation what the tutorial needs and checks that each of those kinds is
    // there, whether it came with the label or through a loader.
    for (const auto& [kind, capacity] : manager->CalcPoolDemand({}).subSkills)
        EXPECT_TRUE(manager->IsLoaded(kind)) << NameOf(kind);
    for (const auto& [kind, capacity] : manager->CalcPoolDemand({}).tapSkills)
        EXPECT_TRUE(manager->IsLoaded(kind)) << NameOf(kind);
}

TEST_F(PreloadTest, ALabelWithoutLocationsFailsNamingIt) {
    manager->startQuestId = 10002;
    // The missing label is reported through the task. The call itself returns normally, the task
    // runs to its end, and only GetResult throws.
    engine::Task<void> task = manager->LoadLabelGroupAsync("InGameNowhere");
    ASSERT_TRUE(Drive(task));
    EXPECT_NE(testsupport::RefusalOf<InvalidOperationException>([&] {
                  task.GetResult();
              }).find("The label group \"InGameNowhere\" has no locations"),
              std::string::npos);
}

TEST_F(PreloadTest, GetPlayerFrameIdTakesTheFirstSlotOfTheNameAndZeroForNone) {
    SampleDeck();
    // Slots 0 and 2 carry the same name with frames 7 and 9, so a search that kept the last match
    // would return 9.
    manager->decks[0].PlayerName = "Ann";
    manager->decks[0].ProfileFrameId = 7;
    manager->decks[2].PlayerName = "Ann";
    manager->decks[2].ProfileFrameId = 9;
    EXPECT_EQ(manager->GetPlayerFrameId("Ann"), 7);
    EXPECT_EQ(manager->GetPlayerFrameId("Bo"), 0);
}

}  // namespace
}  // namespace demandtest
