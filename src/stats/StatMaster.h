#pragma once
// The master data the stat engine reads: the loaded manager, and the rows of its list lookups.
#include "core/errors/StandardErrors.h"
#include "masterdata/MasterDataManager.h"

namespace stats_detail {

inline const MasterDataManager& Master() {
    const MasterDataManager* manager = MasterDataManager::Instance();
    if (manager == nullptr) throw InvalidOperationException("the stat engine needs loaded master data");
    return *manager;
}

// The rows of a list lookup; an empty list for a table that was not read.
template <class Row>
const KorvoMasterData::MasterList<Row>& Rows(const KorvoMasterData::MasterList<Row>* rows) {
    static const KorvoMasterData::MasterList<Row> kNone;
    return rows != nullptr ? *rows : kNone;
}

}  // namespace stats_detail
