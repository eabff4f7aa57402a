#pragma once
// The notice shown when newly received items include a select box: one message popup however many
// boxes the list holds, awaited until it is closed.
#include <vector>

#include "engine/task/Task.h"

class SelectBoxUtil {
  public:
    // Completes at once when no id has an item row of the select-box category (ids without a row
    // do not count), else when the notice has closed.
    static engine::Task<void> DisplayMessagePopupIfSelectBoxInItems(
        std::vector<int> itemIds, engine::CancellationToken cancellation = {});
    static bool ContainsSelectBox(const std::vector<int>& itemIds);
};
