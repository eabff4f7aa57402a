/*
 * Checks the asset catalogue, a list of entries with addresses, labels and dependencies that can
 * be written to JSON and read back. The same rules hold for entries read from text and for entries
 * made in code, and a broken rule throws an AssetCatalogueError that says which one. Entries may
 * depend on one another, but only without cycles and down to a fixed depth. The constructor also
 * fills in a hash of each entry's dependencies, which passes through the JSON to the resource
 * locator.
 */
#include "engine/assets/AssetCatalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "TempDirectory.h"
#include "engine/assets/DependencyHash.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/platform/FileUtil.h"

using namespace engine;

namespace {

// Has the form of a SHA-256 in lower-case hexadecimal, which is the part checked here. The
// parentheses matter: braces would make a string of two characters.
const std::string kHash(64, 'a');

// Makes an entry that passes the rules as long as its address is a relative path and its
// dependencies are listed. The dependency hash stays empty, and the catalogue works it out.
AssetEntry MakeEntry(std::string address, std::vector<std::string> labels = {},
                     std::vector<std::string> dependencies = {}) {
    AssetEntry entry;
    // The file is copied from the address before the address is moved from; the other way round it
    // could end up empty.
    entry.file = address;
    entry.address = std::move(address);
    entry.type = AssetType::Texture;
    entry.labels = std::move(labels);
    entry.dependencies = std::move(dependencies);
    entry.size = 12;
    entry.sha256 = kHash;
    return entry;
}

// A catalogue of one entry of the file format with one field set to a JSON value (none drops it).
std::string WithField(const std::string& key, const char* value) {
    // The entry is valid as it stands, so an error can only come from the one field changed below.
    // The empty list needs array(), since empty braces would not make a JSON array.
    nlohmann::json entry = {{"address", "A/b.png"},
                            {"type", "Texture"},
                            {"file", "A/b.png"},
                            {"labels", {"L"}},
                            {"dependencies", nlohmann::json::array()},
                            {"size", 4},
                            {"sha256", kHash}};
    // The value is parsed as JSON, so a text has to bring its own quotes: "\"abc\"" sets a string,
    // while "1" sets a number. A null pointer removes the field.
    if (value)
        entry[key] = nlohmann::json::parse(value);
    else
        entry.erase(key);
    return nlohmann::json{{"version", 1}, {"entries", {entry}}}.dump();
}

TEST(AssetCatalogueTest, WrittenCataloguesReadBackEntryForEntry) {
    // The atlas differs from the defaults in type, labels, dependencies and size, so a field lost
    // on the way would show. A size of 0 is allowed and has to come back as 0.
    AssetEntry atlas = MakeEntry("Atlas/Icons.spriteatlas", {"Atlas", "BulkDownload"}, {"Atlas/Icons.png"});
    atlas.type = AssetType::SpriteAtlas;
    atlas.size = 0;
    const AssetCatalogue written({MakeEntry("Atlas/Icons.png", {"Atlas"}), atlas});
    const AssetCatalogue read = AssetCatalogue::Parse(written.ToJson(), "round trip");
    ASSERT_EQ(read.entries().size(), 2u);
    // Find gives a pointer to an entry of the catalogue, which therefore has to live as long as
    // the pointer is used. An unknown address gives null.
    const AssetEntry* found = read.Find("Atlas/Icons.spriteatlas");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->type, AssetType::SpriteAtlas);
    EXPECT_EQ(found->labels, (std::vector<std::string>{"Atlas", "BulkDownload"}));
    EXPECT_EQ(found->dependencies, std::vector<std::string>{"Atlas/Icons.png"});
    EXPECT_EQ(found->size, 0u);
    EXPECT_EQ(found->sha256, kHash);
    EXPECT_EQ(read.Find("Atlas/None.png"), nullptr);
    const std::vector<const AssetEntry*> labelled = read.WithLabel("Atlas");
    ASSERT_EQ(labelled.size(), 2u);
    // WithLabel keeps the order of the catalogue, in which the picture stands before the atlas.
    EXPECT_EQ(labelled[0]->address, "Atlas/Icons.png");
    EXPECT_TRUE(read.WithLabel("Nothing").empty());
}

TEST(AssetCatalogueTest, LoadFileReadsTheFileAndNamesItWhenItCannot) {
    testsupport::TempDirectory folder;
    const AssetCatalogue catalogue({MakeEntry("A/b.png")});
    // The load below needs this file, so a failed write ends the test here.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(folder / "catalogue.json", catalogue.ToJson()));
    EXPECT_EQ(AssetCatalogue::LoadFile(folder / "catalogue.json").entries().size(), 1u);
    try {
        AssetCatalogue::LoadFile(folder / "missing.json");
        FAIL() << "a missing file was read";
    } catch (const AssetCatalogueError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.json' cannot be read"), std::string::npos)
            << error.what();
    }
}

TEST(AssetCatalogueTest, EveryRuleOfTheFormatIsCheckedAndNamedInTheError) {
    struct Case {
        const char* name;
        std::string text;
        const char* fragment;
    };
    // Each text breaks one rule, and the fragment is the part of the message that names it. The
    // backslashes are read twice, by C++ and then by JSON, so the "backslash" case ends up with a
    // single one in the path and the "control character" case with the character U+0001. An entry
    // that lists itself as a dependency is reported as a cycle. A label must not equal an address
    // either.
    const std::vector<Case> cases = {
        {"not json", "{", "is not valid JSON"},
        {"not an object", "[]", "is not an object"},
        {"no version", R"({"entries": []})", "needs \"version\": 1"},
        {"other version", R"({"version": 2, "entries": []})", "needs \"version\": 1"},
        {"unknown top key", R"({"version": 1, "entries": [], "extra": 1})", "unknown key 'extra'"},
        {"no entries", R"({"version": 1})", "needs an \"entries\" list"},
        {"entry not an object", R"({"version": 1, "entries": [3]})", "entry 0 is not an object"},
        {"unknown entry key", WithField("colour", "1"), "unknown key 'colour'"},
        {"no address", WithField("address", nullptr), "needs a \"address\" text"},
        {"unknown type", WithField("type", "\"Mesh\""), "unknown type 'Mesh'"},
        {"negative size", WithField("size", "-1"), "needs a \"size\" of zero or more bytes"},
        {"fractional size", WithField("size", "1.5"), "needs a \"size\" of zero or more bytes"},
        {"short hash", WithField("sha256", "\"abc\""), "64 lower-case hexadecimal digits"},
        {"upper-case hash",
         WithField("sha256", "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\""),
         "64 lower-case"},
        {"labels not a list", WithField("labels", "\"L\""), "\"labels\" is not a list"},
        {"label not text", WithField("labels", "[1]"), "\"labels\" holds a value that is no text"},
        {"empty label", WithField("labels", "[\"\"]"), "has an empty label"},
        {"label twice", WithField("labels", R"(["L", "M", "L"])"), "carries the label 'L' twice"},
        {"label is an address", WithField("labels", "[\"A/b.png\"]"), "is also an address"},
        {"unknown dependency", WithField("dependencies", "[\"A/c.png\"]"),
         "which the catalogue does not list"},
        {"own dependency", WithField("dependencies", "[\"A/b.png\"]"), "dependency cycle"},
        {"parent folder", WithField("file", "\"../b.png\""), "is not a relative path"},
        {"inner parent", WithField("file", "\"A/../../b.png\""), "is not a relative path"},
        {"absolute", WithField("file", "\"/etc/passwd\""), "is not a relative path"},
        {"empty part", WithField("file", "\"A//b.png\""), "is not a relative path"},
        {"backslash", WithField("file", "\"A\\\\b.png\""), "is not a relative path"},
        {"control character", WithField("address", "\"A/\\u0001.png\""), "without control characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The second argument names the source of the text and has to turn up in each message,
            // so that a reader can tell which catalogue was refused.
            AssetCatalogue::Parse(c.text, "'test.json'");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AssetCatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("'test.json'"), std::string::npos) << error.what();
        }
    }
}

TEST(AssetCatalogueTest, CatalogueRulesHoldForEntriesMadeInCodeToo) {
    struct Case {
        const char* name;
        std::vector<AssetEntry> entries;
        const char* fragment;
    };
    std::vector<AssetEntry> chain;
    // Each entry depends on the one before it. With the limit of 16 named in the message, i runs
    // from 0 to 17, and C/17 has 17 levels below it, one too many.
    for (int i = 0; i <= AssetCatalogue::kMaxDependencyDepth + 1; ++i)
        chain.push_back(MakeEntry(
            "C/" + std::to_string(i), {},
            i ? std::vector<std::string>{"C/" + std::to_string(i - 1)} : std::vector<std::string>{}));
    // Without its last entry the chain ends at C/16, which is exactly 16 deep and must still be
    // accepted.
    std::vector<AssetEntry> allowed(chain.begin(), chain.end() - 1);
    const std::vector<Case> cases = {
        {"twice", {MakeEntry("A"), MakeEntry("A")}, "'A' is listed twice"},
        {"empty address", {MakeEntry("")}, "needs an address"},
        {"cycle",
         {MakeEntry("A", {}, {"B"}), MakeEntry("B", {}, {"C"}), MakeEntry("C", {}, {"A"})},
         "dependency cycle"},
        {"too deep", chain, "nested more than 16 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The constructor itself checks the rules, so a catalogue that breaks one never comes
            // into being.
            AssetCatalogue catalogue(c.entries);
            ADD_FAILURE() << "accepted";
        } catch (const AssetCatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
    EXPECT_NO_THROW(AssetCatalogue{allowed});
    // A diamond is no cycle.
    EXPECT_NO_THROW(AssetCatalogue({MakeEntry("A", {}, {"B", "C"}), MakeEntry("B", {}, {"D"}),
                                    MakeEntry("C", {}, {"D"}), MakeEntry("D")}));
}

}  // namespace

namespace {

TEST(AssetCatalogueTest, TheDependencyHashIsTheHashOfTheSortedSetOfDependencyAddresses) {
    // One catalogue: a, b and c depend on nothing; the others on sets of them.
    const AssetCatalogue catalogue({MakeEntry("a"), MakeEntry("b"), MakeEntry("c"),
                                    MakeEntry("ab", {}, {"a", "b"}), MakeEntry("ba", {}, {"b", "a"}),
                                    MakeEntry("abc", {}, {"a", "b", "c"}), MakeEntry("ac", {}, {"a", "c"}),
                                    MakeEntry("none")});
    // The pointer from Find is used unchecked, so only addresses listed above may be asked for.
    const auto hash = [&](const char* address) { return catalogue.Find(address)->dependencyHash; };
    EXPECT_EQ(hash("ab"), hash("ba")) << "a set in another order";
    EXPECT_EQ(hash("ab").size(), 64u);
    EXPECT_NE(hash("ab"), hash("abc")) << "a larger set";
    EXPECT_NE(hash("ab"), hash("ac")) << "another set of the same size";
    EXPECT_EQ(hash("none"), "") << "no dependencies";
    // The free function gives the same hash for the same addresses in either order, so it can be
    // used to check or prepare an entry outside a catalogue.
    EXPECT_EQ(DependencyHash({"b", "a"}), hash("ab"));

    // The packer's catalogue carries the hashes; a read one keeps them and the locations get them.
    const AssetCatalogue read = AssetCatalogue::Parse(catalogue.ToJson(), "round trip");
    EXPECT_EQ(read.Find("ab")->dependencyHash, hash("ab"));
    // Entries are written in the order given, so index 3 is "ab" and index 0 is "a". An entry
    // without dependencies gets no hash key at all, rather than an empty text.
    EXPECT_EQ(nlohmann::json::parse(catalogue.ToJson())["entries"][3]["dependencyHash"], hash("ab"));
    EXPECT_FALSE(nlohmann::json::parse(catalogue.ToJson())["entries"][0].contains("dependencyHash"));
    const ResourceLocator locator(catalogue, nullptr);
    // The locator hands on the hash of the catalogue entry, and "ba" has the same set of
    // dependencies as "ab".
    EXPECT_EQ(locator.Find("ba")->dependencyHash, hash("ab"));
    EXPECT_EQ(locator.Find("a")->dependencyHash, "");
}

TEST(AssetCatalogueTest, ADependencyHashThatDoesNotMatchItsDependenciesIsRefused) {
    AssetEntry stale = MakeEntry("ab", {}, {"a", "b"});
    // A hash that is already set is compared with the dependencies and not replaced: this one
    // covers only "a", while the entry lists "a" and "b".
    stale.dependencyHash = DependencyHash({"a"});
    EXPECT_THROW(AssetCatalogue({MakeEntry("a"), MakeEntry("b"), stale}), AssetCatalogueError);
    AssetEntry alone = MakeEntry("alone");
    // An entry without dependencies must have an empty hash, so a well-formed one is refused here
    // as well.
    alone.dependencyHash = DependencyHash({"a"});
    EXPECT_THROW(AssetCatalogue({alone}), AssetCatalogueError);
}

}  // namespace
