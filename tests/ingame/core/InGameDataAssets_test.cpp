// The battle's data assets, the colour palette and the stamp definitions, loaded through the asset
// system from real files.
#include "ingame/core/InGameDataAssets.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/DataAssetReaders.h"
#include "ingame/core/InGameColors.h"
#include "ingame/core/InGameStamp.h"

using namespace engine;

namespace {

// The tests publish small assets, load them through the asset system and check the resulting
// objects or the error text. The reader registration in the set-up has to come before a load,
// since it is what makes the battle's asset types readable. Stamp tables refer to sprites by atlas
// address and name, so this address appears in the published atlas entry, in the dependencies and
// in the JSON. Failed loads come back as null with the message of the stored exception.
constexpr const char* kAtlas = "Atlas/Stamps.spriteatlas";

class InGameDataAssetsTest : public assettest::AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The readers are cleared before registering, so the test starts from this one
        // registration and does not depend on what ran earlier.
        DataAssetReaders::ResetForTests();
        RegisterInGameDataAssets();
    }
    void TearDown() override {
        // The readers are dropped before the base fixture tears down, the reverse of the set-up
        // order.
        DataAssetReaders::ResetForTests();
        AssetTest::TearDown();
    }
    // Publishes the stamp atlas (sprites Greeting and Thanks) and the data asset.
    void PublishWithAtlas(const std::string& address, const std::string& bytes) {
        // The texture is 64 by 32 and holds two 32 by 32 sprites side by side, so Greeting starts
        // at x = 0 and Thanks at x = 32. The atlas entry depends on the texture and the data asset
        // on the atlas, which lets one load bring in the whole chain.
        Publish({Entry("Atlas/Stamps.png", AssetType::Texture, Png(64, 32)),
                 Entry(kAtlas, AssetType::SpriteAtlas,
                       R"({"texture": "Stamps.png", "sprites": [{"name": "Greeting", "rect": [0, 0, 32, 32]},
                                                                {"name": "Thanks", "rect": [32, 0, 32, 32]}]})",
                       {}, {"Atlas/Stamps.png"}),
                 Entry(address, AssetType::DataAsset, bytes, {}, {kAtlas})});
    }
    // Returns null when the load fails. The message is written just in that case and if the caller
    // passed a string; otherwise the string is left as it was.
    template <class T>
    std::shared_ptr<T> Load(const std::string& address, std::string* error = nullptr) {
        AssetHandle handle = AssetSystem::LoadAssetAsync<T>(address);
        EXPECT_TRUE(RunUntilDone(handle));
        std::shared_ptr<T> result;
        if (handle.Status() == AsyncOperationStatus::Succeeded) {
            result = handle.Convert<std::shared_ptr<T>>().Result();
        } else if (error) {
            // The handle stores the failure as an exception pointer, so it has to be thrown again
            // to get at its text.
            try {
                std::rethrow_exception(handle.OperationException());
            } catch (const std::exception& failure) {
                *error = failure.what();
            }
        }
        return result;
    }
};

TEST_F(InGameDataAssetsTest, ThePaletteReadsItsColoursAndTheGaugeColourList) {
    Publish({Entry("InGame/InGameColors.asset", AssetType::DataAsset, R"({"type": "InGameColors", "fields": {
        "EnemyHpGaugeArray": [[1, 0, 0, 1], [0, 1, 0], [0, 0, 1, 0.5]],
        "EnemyDamageNumberEven": [1, 0.5, 0.25, 1],
        "EnemyAttackGuideLine": [0.1, 0.2, 0.3, 0.4]}})")});
    const std::shared_ptr<InGameColors> colors = Load<InGameColors>("InGame/InGameColors.asset");
    ASSERT_NE(colors, nullptr);
    ASSERT_EQ(colors->EnemyHpGaugeArray.size(), 3u);
    // The second gauge colour lists three numbers and the third lists four, so the next two checks
    // cover both the filled-in alpha of 1 and a given alpha of 0.5.
    EXPECT_FLOAT_EQ(colors->EnemyHpGaugeArray[1].g, 1.0f);
    EXPECT_FLOAT_EQ(colors->EnemyHpGaugeArray[1].a, 1.0f) << "three numbers are an opaque colour";
    EXPECT_FLOAT_EQ(colors->EnemyHpGaugeArray[2].a, 0.5f);
    EXPECT_FLOAT_EQ(colors->EnemyDamageNumberEven.g, 0.5f);
    EXPECT_FLOAT_EQ(colors->EnemyAttackGuideLine.a, 0.4f);
}

TEST_F(InGameDataAssetsTest, TheStampTableTakesEachSpriteFromTheAtlasItDependsOn) {
    PublishWithAtlas("InGame/InGameStamp.asset",
                     std::string(R"({"type": "InGameStamp", "dependencies": [")") + kAtlas +
                         R"("], "fields": {"sprites": [[1, ")" + kAtlas + R"(", "Greeting"], [5, ")" +
                         kAtlas + R"(", "Thanks"]]}})");
    const std::shared_ptr<InGameStamp> stamp = Load<InGameStamp>("InGame/InGameStamp.asset");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->Sprites().size(), 2u);
    // The two sprites differ in x, 0 against 32, so this shows that ids 1 and 5 of the table led
    // to their own sprites. An id that the table leaves out throws rather than returning null.
    EXPECT_FLOAT_EQ(stamp->GetIcon(InGameStamp::Id::Elsk_Greeting)->rect.x, 0.0f);
    EXPECT_FLOAT_EQ(stamp->GetIcon(InGameStamp::Id::Halder_Thank)->rect.x, 32.0f);
    EXPECT_THROW(stamp->GetIcon(InGameStamp::Id::Tavri_Victory), std::out_of_range);
}

TEST_F(InGameDataAssetsTest, AStampTableThatCannotBeReadFailsItsLoadNamingTheAddress) {
    const std::string a = kAtlas;
    // Each row breaks one rule: an id outside the known ones at either end, a sprite name the
    // atlas lacks, an atlas not declared as a dependency, a repeated id, and an entry of two parts
    // instead of three. The fragment ties the failure to that rule, so a load failing for another
    // reason does not pass.
    const struct {
        std::string sprites;
        const char* fragment;
    } cases[] = {
        {R"([[13, ")" + a + R"(", "Greeting"]])", "13 is not a stamp id"},
        {R"([[0, ")" + a + R"(", "Greeting"]])", "0 is not a stamp id"},
        {R"([[1, ")" + a + R"(", "Wave"]])", "has no sprite 'Wave'"},
        {R"([[1, "Atlas/Other.spriteatlas", "Greeting"]])", "does not list among its dependencies"},
        {R"([[1, ")" + a + R"(", "Greeting"], [1, ")" + a + R"(", "Thanks"]])", "listed twice"},
        {R"([[1, ")" + a + R"("]])", "is not [id, atlas, sprite]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprites);
        // The rows reuse one address, so the asset system is reset to keep an earlier row's
        // content or failure from answering for this one.
        AssetSystem::ResetForTests();
        PublishWithAtlas("InGame/Bad.asset",
                         R"({"type": "InGameStamp", "fields": {"sprites": )" + c.sprites + "}}");
        std::string error;
        EXPECT_EQ(Load<InGameStamp>("InGame/Bad.asset", &error), nullptr);
        // The address is searched for with its quotes, so the message has to name the asset that
        // failed and not just the atlas or the sprite.
        EXPECT_NE(error.find("'InGame/Bad.asset'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
