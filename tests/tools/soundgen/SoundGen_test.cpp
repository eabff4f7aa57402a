// korvo-soundgen as built: the committed placeholder clips are what their recipe makes, and a
// recipe that names a sound twice is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ChildProcess.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they lie on disk. A file that cannot be opened reads as an empty
// string, so a caller must check separately that it exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundGenTest, EveryPlaceholderClipIsCommittedAsItsRecipeMakesIt) {
    testsupport::TempDirectory folder;
    const fs::path recipe = fs::path(KORVO_SOURCE_DIR) / "content/sounds/SoundBankPlaceholders.json";
    const fs::path committed = fs::path(KORVO_SOURCE_DIR) / "content/assets/Assets/ProjectAssets/Sounds";
    testsupport::ChildProcess generator(KORVO_SOUNDGEN,
                                        {recipe.string(), folder / "sounds", folder / "stamp"});
    ASSERT_EQ(generator.Wait(), 0) << generator.Error();
    int clips = 0;
    // The walk goes over what the generator just wrote, so each comparison starts from a recipe's
    // clip and looks for its committed twin.
    for (const auto& entry : fs::recursive_directory_iterator(folder / "sounds")) {
        if (!entry.is_regular_file()) continue;
        ++clips;
        const fs::path relative = fs::relative(entry.path(), folder / "sounds");
        const fs::path kept = committed / relative;
        // Fatal, since a missing file would otherwise be compared as empty bytes; a clip that
        // merely differs lets the walk go on and report the others.
        ASSERT_TRUE(fs::exists(kept)) << relative << " is in the recipe but not committed";
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(kept)) << relative << " differs from its recipe";
    }
    // Without a lower bound an empty output folder would pass with nothing compared.
    EXPECT_GT(clips, 100);
}

TEST(SoundGenTest, ARecipeNamingASoundTwiceIsRefused) {
    testsupport::TempDirectory folder;
    const std::string recipe = folder / "twice.json";
    // The unnamed stream closes at the end of this statement, so the recipe is complete on disk
    // before the generator starts.
    std::ofstream(recipe) << R"({"sampleRate": 8000, "sounds": [
        {"name": "A/Beep", "seconds": 0.1, "notes": [{"seconds": 0.1, "hz": 440}]},
        {"name": "A/Beep", "seconds": 0.2, "notes": [{"seconds": 0.2, "hz": 880}]}]})";
    testsupport::ChildProcess generator(KORVO_SOUNDGEN, {recipe, folder / "out", folder / "stamp"});
    EXPECT_EQ(generator.Wait(), 1);
    EXPECT_NE(generator.Error().find("A/Beep: named twice"), std::string::npos) << generator.Error();
    EXPECT_FALSE(fs::exists(folder / "stamp"));
}

}  // namespace
