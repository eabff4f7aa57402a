// asset_pack: writes the asset catalogue of a content folder, or the content of a remote bucket.
//   asset_pack <content folder> <catalogue file>
//   asset_pack --bucket <bucket folder> <content folder>[=<path prefix>] ...
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "AssetPacker.h"

namespace {

int Usage() {
    std::fputs(
        "usage: asset_pack <content folder> <catalogue file>\n"
        "       asset_pack --bucket <bucket folder> <content folder>[=<path prefix>] ...\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool bucket = !args.empty() && args.front() == "--bucket";
    if (bucket ? args.size() < 3 : args.size() != 2) return Usage();
    try {
        if (!bucket) {
            AssetPacker::PackToFile(args[0], AssetPacker::ContentGroups(), args[1]);
            return 0;
        }
        std::vector<AssetPacker::Source> sources;
        for (std::size_t i = 2; i < args.size(); ++i) {
            const std::size_t at = args[i].find('=');
            sources.push_back(at == std::string::npos
                                  ? AssetPacker::Source{args[i], ""}
                                  : AssetPacker::Source{args[i].substr(0, at), args[i].substr(at + 1)});
        }
        AssetPacker::PackBucket(sources, AssetPacker::ContentGroups(), args[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset_pack: %s\n", error.what());
        return 1;
    }
    return 0;
}
