// Data assets through the asset system, from real files: the reader of the named type makes the
// object; every fault of the file fails the load with an error naming its address.
#include "engine/assets/DataAsset.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/DataAssetReaders.h"
#include "engine/templates/FieldReader.h"

using namespace engine;

namespace assettest {
namespace {

// The default of walk differs from the value a test puts in its file, so a field that was read can
// be told from one left out.
struct Speeds : DataAsset {
    float walk = 1.0f;
    float run = 2.0f;
};
// Registered as well, so that a file can name a known type that is still not the one asked for.
struct Names : DataAsset {};

class DataAssetTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        DataAssetReaders::ResetForTests();
        // Passing the current value as the fallback leaves the default standing when the file has
        // no such field.
        DataAssetReaders::Register("Speeds", [](const DataAssetSource& source) {
            auto speeds = std::make_shared<Speeds>();
            speeds->walk = source.fields().Float("walk", speeds->walk);
            speeds->run = source.fields().Float("run", speeds->run);
            return speeds;
        });
        DataAssetReaders::Register("Names", [](const DataAssetSource&) { return std::make_shared<Names>(); });
    }
    void TearDown() override {
        // Readers are registered through static calls and outlast the fixture, so they are cleared
        // before the next test.
        DataAssetReaders::ResetForTests();
        AssetTest::TearDown();
    }

    // Loads the asset as T; the error text when the load fails.
    template <class T>
    std::string Load(const std::string& address, std::shared_ptr<T>* result = nullptr) {
        AssetHandle handle = AssetSystem::LoadAssetAsync<T>(address);
        EXPECT_TRUE(RunUntilDone(handle));
        // Left empty by a load that succeeds, which is what the tests compare with.
        std::string error;
        if (handle.Status() == AsyncOperationStatus::Succeeded) {
            if (result) *result = handle.Convert<std::shared_ptr<T>>().Result();
        } else {
            try {
                // Rethrowing is the way to reach the text, since an exception_ptr cannot be read
                // directly.
                std::rethrow_exception(handle.OperationException());
            } catch (const std::exception& failure) {
                error = failure.what();
            }
        }
        // Released after the result was copied out; the caller's shared_ptr keeps the object
        // alive.
        AssetSystem::Release(handle);
        return error;
    }
};

TEST_F(DataAssetTest, TheReaderOfTheNamedTypeMakesTheObject) {
    Publish(
        {Entry("Data/Speeds.asset", AssetType::DataAsset, R"({"type": "Speeds", "fields": {"walk": 3.5}})")});
    std::shared_ptr<Speeds> speeds;
    EXPECT_EQ(Load<Speeds>("Data/Speeds.asset", &speeds), "");
    ASSERT_NE(speeds, nullptr);
    EXPECT_FLOAT_EQ(speeds->walk, 3.5f);
    EXPECT_FLOAT_EQ(speeds->run, 2.0f) << "an absent field keeps its default";
}

TEST_F(DataAssetTest, EveryFaultOfTheFileFailsTheLoadNamingTheAddress) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* fragment;
    };
    // The file of type Names is well formed and has a reader; it fails because Speeds was asked
    // for.
    const Case cases[] = {
        {"not JSON", "{\"type\": ", "is not JSON"},
        {"not an object", "[1, 2]", "is not a JSON object"},
        {"no type", R"({"fields": {}})", "names no \"type\""},
        {"an unregistered type", R"({"type": "Colours"})", "names the type 'Colours', for which no reader"},
        {"an unknown key", R"({"type": "Speeds", "extra": 1})", "unknown key 'extra'"},
        {"a field of the wrong kind", R"({"type": "Speeds", "fields": {"walk": "fast"}})", "'walk'"},
        {"a field the type does not have", R"({"type": "Speeds", "fields": {"fly": 9}})", "'fly'"},
        {"another data type", R"({"type": "Names"})", "of another data type"},
        {"a dependency list that is not one", R"({"type": "Speeds", "dependencies": [3]})", "dependencies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetSystem::ResetForTests();
        // Size and hash are computed from the faulty bytes themselves, so the load gets past the
        // catalogue check and fails on what the file says. The address is the same each time,
        // hence the reset before it.
        Publish({Entry("Data/Bad.asset", AssetType::DataAsset, c.bytes)});
        const std::string error = Load<Speeds>("Data/Bad.asset");
        EXPECT_NE(error.find("'Data/Bad.asset'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace assettest
