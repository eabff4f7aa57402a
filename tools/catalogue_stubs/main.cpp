// catalogue_stubs: a stand-in template for every in-game catalogue row whose template the shipped
// content does not have yet, and the asset catalogue of them.
//   catalogue_stubs <content folder> <stub folder> <catalogue file>
// A stub is a root object named after the kind's member with a placeholder sprite renderer (and
// the StandInAttackObject for the kinds pooled as attack objects), at the row's path, packed with
// the row's label. The stub folder is written anew on every run, so a kind whose template arrives
// loses its stub.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "AssetPacker.h"
#include "core/utility/EnumExtensions.h"
#include "engine/platform/FileUtil.h"
#include "masterdata/definitions/IngameManagerDefsLoadedObjectsCatalogue.gen.h"
#include "masterdata/definitions/LoadingTargetDefsTables.gen.h"

namespace {

// A tint that tells the stubs apart on screen.
std::string PlaceholderColour(std::string_view member) {
    unsigned hash = 2166136261u;
    for (char c : member)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    auto channel = [&](int shift) { return std::to_string(0.35 + ((hash >> shift) & 0xff) / 400.0); };
    return "[" + channel(0) + ", " + channel(8) + ", " + channel(16) + ", 1]";
}

// A kind that is pooled as an attack object: one an attackTable row names, and the burst's two.
bool IsPooledAttack(IngameManagerDefs::LoadedObjects kind) {
    using Kind = IngameManagerDefs::LoadedObjects;
    if (kind == Kind::PlayerBurstAttack || kind == Kind::PlayerBurstAttackIndirect) return true;
    for (const auto& row : LoadingTargetDefs::kAttackTable)
        for (const auto& pair : row.pairs)
            if (pair.kind == kind) return true;
    return false;
}

std::string StubText(IngameManagerDefs::LoadedObjects kind) {
    const std::string attack = IsPooledAttack(kind) ? R"(, {"type": "StandInAttackObject"})" : "";
    return R"({"root": {"name": ")" + NameOf(kind) +
           R"(", "components": [{"type": "SpriteRenderer", "fields": {"color": )" +
           PlaceholderColour(NameOf(kind)) + "}}" + attack + "]}}\n";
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
            const std::string path =
                std::string(AssetPacker::kIngameAssetRoot) + "/" + std::string(row.address);
            if (std::filesystem::exists(content / path)) continue;
            const std::filesystem::path stub = stubs / path;
            std::filesystem::create_directories(stub.parent_path());
            if (!engine::FileUtil::WriteFileAtomically(stub.string(), StubText(row.kind)))
                throw std::runtime_error("cannot write " + stub.string());
        }
        AssetPacker::PackToFile(stubs.string(), AssetPacker::ContentGroups(), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "catalogue_stubs: %s\n", error.what());
        return 1;
    }
    return 0;
}
