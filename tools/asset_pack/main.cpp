// asset_pack: writes the asset catalogue of a content folder.
//   asset_pack <content folder> <catalogue file>
#include <cstdio>
#include <exception>

#include "AssetPacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: asset_pack <content folder> <catalogue file>\n", stderr);
        return 2;
    }
    try {
        AssetPacker::PackToFile(argv[1], KorvoFetchablesGroup::All(), argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset_pack: %s\n", error.what());
        return 1;
    }
    return 0;
}
