#pragma once
// Reading every master table into one MasterDataTables: the tables in load order, each read with
// its filter (the enabled rows or the whole table), then the work that follows it at once (its
// indexes and its rows' initialisers) before the next table is read.
#include <cstddef>
#include <string_view>
#include <vector>

namespace Orvex {
class LocalDatabaseManager;
}

namespace KorvoMasterData {

struct MasterDataTables;

// What a load did, for checks of the load itself.
struct MasterDataLoadReport {
    // Every table read, in order.
    std::vector<std::string_view> tablesRead;
    // The rows read from each of tablesRead, index for index.
    std::vector<std::size_t> rowsRead;
    // The tables whose rows' initialiser ran.
    std::vector<std::string_view> tablesInitialized;
    // The tables whose rows the load initialises but whose row class has no initialiser taking the
    // load's arguments: their rows were left as read.
    std::vector<std::string_view> tablesWithoutInitializer;
};

// Reads every table of the open database into `tables`. Throws MasterDataLoadException naming the
// table when a table cannot be read, a dictionary index meets a repeated key or a row initialiser
// fails; the tables read before it stay in their fields.
void FetchMasterTables(Orvex::LocalDatabaseManager& db, MasterDataTables& tables,
                       MasterDataLoadReport* report = nullptr);

}  // namespace KorvoMasterData
