// catalogue_stubs: a stand-in template for every in-game catalogue row whose template the shipped
// content does not have yet, and the asset catalogue of them.
//   catalogue_stubs <content folder> <stub folder> <catalogue file>
// A stub is a root object named after the kind's member with a placeholder sprite renderer (engine
// components only), at the row's path; the content groups give it the row's label. The stub
// folder is written anew on every run, so a kind whose template arrives loses its stub.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetPacker.h"
#include "core/utility/EnumExtensions.h"
#include "engine/platform/FileUtil.h"
#include "masterdata/definitions/IngameManagerDefsLoadedObjectsCatalogue.gen.h"

namespace {

constexpr const char* kIngameAssetRoot = "Assets/ProjectAssets/InGame/Common";

// A tint that tells the stubs apart on screen.
std::string PlaceholderColour(std::string_view member) {
    unsigned hash = 2166136261u;
    for (char c : member)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    auto channel = [&](int shift) { return std::to_string(0.35 + ((hash >> shift) & 0xff) / 400.0); };
    return "[" + channel(0) + ", " + channel(8) + ", " + channel(16) + ", 1]";
}

std::string StubText(std::string_view member) {
    return R"({"root": {"name": ")" + std::string(member) +
           R"(", "components": [{"type": "SpriteRenderer", "fields": {"color": )" +
           PlaceholderColour(member) + "}}]}}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: catalogue_stubs <content folder> <stub folder> <catalogue file>\n", stderr);
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const std::filesystem::path stubs = argv[2];
    try {
        std::filesystem::remove_all(stubs);
        std::filesystem::create_directories(stubs);
        for (const auto& row : IngameManagerDefs::kLoadedObjectsCatalogue) {
            const std::string path = std::string(kIngameAssetRoot) + "/" + std::string(row.address);
            if (std::filesystem::exists(content / path)) continue;
            const std::filesystem::path stub = stubs / path;
            std::filesystem::create_directories(stub.parent_path());
            if (!engine::FileUtil::WriteFileAtomically(stub.string(), StubText(NameOf(row.kind))))
                throw std::runtime_error("cannot write " + stub.string());
        }
        AssetPacker::PackToFile(stubs.string(), KorvoFetchablesGroup::All(), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "catalogue_stubs: %s\n", error.what());
        return 1;
    }
    return 0;
}
