/*
 * Packs small content folders made for each test and checks the catalogue that comes out, or the
 * message of the exception when a file cannot be placed. The fixture's Write puts files below a
 * temporary content root, and Pack then runs the packer over that root with the full set of
 * groups. PackToFile is tested for what it leaves on disk after a failure. The last test uses no
 * fixture: it packs the real content folder again and compares the result with the catalogue the
 * build made.
 */
#include "AssetPacker.h"

#include <gtest/gtest.h>

#include <functional>

#include "TempDirectory.h"
#include "assets/FetchablesKeys.h"
#include "engine/assets/DependencyHash.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/FileUtil.h"

using namespace engine;

namespace {

// The table names its texture by bare file name, so packing it needs an Icons.png in the same
// folder. Cases below leave that file out to provoke the refusal.
constexpr const char* kAtlas =
    R"({"texture": "Icons.png", "sprites": [{"name": "A", "rect": [0, 0, 1, 1]}]})";

class AssetPackerTest : public testing::Test {
  protected:
    void Write(const std::string& path, const std::string& bytes) {
        // A fatal assertion leaves only this helper, not the test that called it. That is why
        // callers wrap Write in ASSERT_NO_FATAL_FAILURE when the rest of the test needs the file.
        ASSERT_TRUE(FileUtil::WriteFileAtomically(content_ / path, bytes));
    }
    AssetCatalogue Pack() { return AssetPacker::Pack(content_.Path(), KorvoFetchablesGroup::All()); }

    testsupport::TempDirectory content_;
};

TEST_F(AssetPackerTest, EveryFileTakesTheAddressLabelsTypeAndHashOfItsGroup) {
    const std::string popup = FetchablesKeys::GetOutGamePrefabAddress("Popup");
    ASSERT_NO_FATAL_FAILURE(Write(popup, "{}"));
    ASSERT_NO_FATAL_FAILURE(Write(FetchablesKeys::GetSpineSDAddress(1001), "{}"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Sounds/BGM/Title.wav", "RIFF"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Map/Field1.prefab", "{}"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/InGame/Tutorial/Step1.prefab", "{}"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/InGame/Common/Skill/Attack/Thunder.prefab", "{}"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/InGame/Common/Skill/Attack/Rock.prefab", "{}"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/Project/ArtAsset/MAPS/Town.png", "png"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Images/Atlas/Icons.png", "png"));
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas", kAtlas));
    // Neither dot name may reach the catalogue. This one lies inside a group's folder, while
    // .hidden/notes.txt lies in none and would be refused if the packer did not skip it.
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Images/Atlas/.gitkeep", ""));
    ASSERT_NO_FATAL_FAILURE(Write(".hidden/notes.txt", "ignored"));
    const AssetCatalogue catalogue = Pack();

    struct Expected {
        std::string address;
        AssetType type;
        std::vector<std::string> labels;
    };
    // An address depends on the group: some keep the whole path with its extension, others drop
    // the folder and extension, and the map group puts a prefix of its own in front, so
    // Map/Field1.prefab becomes InGameMap/Field1.
    const std::vector<Expected> expected = {
        {popup, AssetType::ObjectTemplate, {"OutGameResources", "BulkDownload"}},
        {FetchablesKeys::GetSpineSDAddress(1001),
         AssetType::ObjectTemplate,
         {"OutGameResources", "BulkDownload"}},
        // Below the group's folder the subfolders stay: the sound banks address clips by them.
        {"BGM/Title", AssetType::AudioClip, {"BulkDownload"}},
        {"InGameMap/Field1", AssetType::ObjectTemplate, {"BulkDownload"}},
        {"Step1", AssetType::ObjectTemplate, {}},
        // The templates of in-game catalogue rows: a labelled row's label, else the group's.
        {"Assets/ProjectAssets/InGame/Common/Skill/Attack/Thunder.prefab",
         AssetType::ObjectTemplate,
         {"InGameTutorialSkill"}},
        {"Assets/ProjectAssets/InGame/Common/Skill/Attack/Rock.prefab", AssetType::ObjectTemplate, {}},
        {"Assets/Project/ArtAsset/MAPS/Town.png", AssetType::Texture, {"BulkDownload"}},
        {"Assets/ProjectAssets/Images/Atlas/Icons.png", AssetType::Texture, {"Atlas", "BulkDownload"}},
        {"Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas",
         AssetType::SpriteAtlas,
         {"Atlas", "BulkDownload"}},
    };
    // Twelve files were written and two are skipped, which leaves ten. The loop below looks up
    // expected addresses only, so this count is what catches an extra entry.
    ASSERT_EQ(catalogue.entries().size(), expected.size());
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.address);
        const AssetEntry* entry = catalogue.Find(e.address);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->type, e.type);
        // Labels are compared as a sequence, so their order matters too.
        EXPECT_EQ(entry->labels, e.labels);
    }
    // The loop has already stopped the test if this address is absent, so the pointer needs no
    // check here.
    const AssetEntry* atlas = catalogue.Find("Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas");
    // The table says only "Icons.png"; the dependency is the texture's full catalogue address.
    EXPECT_EQ(atlas->dependencies, std::vector<std::string>{"Assets/ProjectAssets/Images/Atlas/Icons.png"});
    EXPECT_EQ(atlas->size, std::string(kAtlas).size());
    EXPECT_EQ(atlas->sha256, crypto::Sha256HexLower(kAtlas));
    // The address is shortened, but the file stays the path from the content root, with folder and
    // extension.
    EXPECT_EQ(catalogue.Find("BGM/Title")->file, "Assets/ProjectAssets/Sounds/BGM/Title.wav");
    // Entries come in address order.
    for (std::size_t i = 1; i < catalogue.entries().size(); ++i)
        EXPECT_LT(catalogue.entries()[i - 1].address, catalogue.entries()[i].address);
}

// Each case writes the smallest content that triggers one refusal and looks for a fragment of its
// message that names the offending file, address or reason.
TEST_F(AssetPackerTest, FilesItCannotPlaceAreRefusedByName) {
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"no group", [&] { Write("Other/Thing.png", "png"); }, "'Other/Thing.png' lies in no group's folder"},
        {"no type", [&] { Write("Assets/ProjectAssets/OutGame/UI/Notes.txt", ""); },
         "'Assets/ProjectAssets/OutGame/UI/Notes.txt' has an extension"},
        {"missing texture", [&] { Write("Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas", kAtlas); },
         "names the texture 'Icons.png', which is no PNG file beside it"},
        {"texture elsewhere",
         [&] {
             // The texture does exist in the subfolder, so the refusal comes from where it lies
             // and not from its absence.
             ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas",
                                           R"({"texture": "Sub/Icons.png", "sprites": []})"));
             ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Images/Atlas/Sub/Icons.png", "png"));
         },
         "which is no PNG file beside it"},
        {"bad table", [&] { Write("Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas", "{"); },
         "is not valid JSON"},
        {"data asset that is not JSON",
         [&] { Write("Assets/ProjectAssets/Images/Atlas/Palette.asset", "{"); },
         "'Assets/ProjectAssets/Images/Atlas/Palette.asset' is not JSON"},
        {"data asset listing an unknown address",
         [&] {
             // The file is valid JSON with a type, so only the unknown address can cause the
             // refusal.
             ASSERT_NO_FATAL_FAILURE(
                 Write("Assets/ProjectAssets/Images/Atlas/Palette.asset",
                       R"({"type": "InGameColors", "dependencies": ["Nowhere.spriteatlas"]})"));
         },
         "'Nowhere.spriteatlas', which the catalogue does not list"},
        {"one address twice",
         [&] {
             // Two different files get one address because the extension is dropped: A/Click.wav
             // and A/Click.ogg both become "A/Click".
             ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Sounds/A/Click.wav", "1"));
             ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Sounds/A/Click.ogg", "2"));
         },
         "'A/Click' is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the case before would be packed as well and could cause the wrong refusal. The
        // fixture's path stays the same, and the next write makes the folder again.
        ASSERT_TRUE(FileUtil::DeleteDirectory(content_.Path()));
        c.write();
        try {
            Pack();
            // Reached only when Pack returned. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "packed";
        } catch (const std::runtime_error& error) {
            // An exception that is not a runtime_error is not caught here and fails the test by
            // itself.
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

TEST_F(AssetPackerTest, ADataAssetDependsOnTheAddressesItsFileListsWithTheirHash) {
    const std::string atlas = "Assets/ProjectAssets/Images/Atlas/Icons.spriteatlas";
    ASSERT_NO_FATAL_FAILURE(Write("Assets/ProjectAssets/Images/Atlas/Icons.png", "png"));
    ASSERT_NO_FATAL_FAILURE(Write(atlas, kAtlas));
    // The raw string is closed and reopened around the atlas address, so the file lists exactly
    // the address checked below.
    ASSERT_NO_FATAL_FAILURE(
        Write("Assets/ProjectAssets/Images/Atlas/Stamps.asset",
              R"({"type": "InGameStamp", "dependencies": [")" + atlas + R"("], "fields": {}})"));
    // A data asset may leave out the dependencies list altogether; it is then packed with none.
    ASSERT_NO_FATAL_FAILURE(
        Write("Assets/ProjectAssets/Images/Atlas/Palette.asset", R"({"type": "InGameColors"})"));
    const AssetCatalogue catalogue = Pack();
    const AssetEntry* stamps = catalogue.Find("Assets/ProjectAssets/Images/Atlas/Stamps.asset");
    ASSERT_NE(stamps, nullptr);
    EXPECT_EQ(stamps->type, AssetType::DataAsset);
    EXPECT_EQ(stamps->dependencies, std::vector<std::string>{atlas});
    // The expected hash is computed from the list of addresses alone, with the same function the
    // engine offers.
    EXPECT_EQ(stamps->dependencyHash, DependencyHash({atlas}));
    const AssetEntry* palette = catalogue.Find("Assets/ProjectAssets/Images/Atlas/Palette.asset");
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->dependencies.empty());
    EXPECT_EQ(palette->dependencyHash, "");
    // Checks the written JSON text too, since an entry could hold the hash without ToJson writing
    // it out.
    EXPECT_NE(catalogue.ToJson().find(R"("dependencyHash": ")" + DependencyHash({atlas})), std::string::npos)
        << "the packer writes the hash";
}

TEST_F(AssetPackerTest, AFailedPackLeavesTheCatalogueFileAsItWas) {
    testsupport::TempDirectory out;
    ASSERT_NO_FATAL_FAILURE(Write(FetchablesKeys::GetOutGamePrefabAddress("Popup"), "{}"));
    AssetPacker::PackToFile(content_.Path(), KorvoFetchablesGroup::All(), out / "catalogue.json");
    const std::optional<std::string> before = FileUtil::ReadAllBytes(out / "catalogue.json");
    ASSERT_TRUE(before);
    EXPECT_EQ(AssetCatalogue::Parse(*before, "written").entries().size(), 1u);
    // This file lies in no group's folder, so the second pack must throw where the first
    // succeeded.
    ASSERT_NO_FATAL_FAILURE(Write("Stray/File.png", "png"));
    EXPECT_THROW(
        AssetPacker::PackToFile(content_.Path(), KorvoFetchablesGroup::All(), out / "catalogue.json"),
        std::runtime_error);
    // The earlier read is known to hold a value, so a deleted catalogue fails this comparison just
    // as a changed one does.
    EXPECT_EQ(FileUtil::ReadAllBytes(out / "catalogue.json"), before);
    // No partly written or temporary file may stay beside the catalogue either.
    EXPECT_EQ(testsupport::ListNames(out.Path()), std::vector<std::string>{"catalogue.json"});
}

TEST(BuiltInCatalogueTest, TheBuildsCatalogueIsThatOfTheContentFolder) {
    const std::optional<std::string> built = FileUtil::ReadAllBytes(KORVO_BUILTIN_ASSET_CATALOGUE);
    ASSERT_TRUE(built);
    // The comparison is of the whole text, so a catalogue that lags behind the content folder
    // fails here, as would any output that varies between two packs of the same content.
    EXPECT_EQ(*built, AssetPacker::Pack(KORVO_BUILTIN_ASSET_ROOT, AssetPacker::ContentGroups()).ToJson());
}

}  // namespace
