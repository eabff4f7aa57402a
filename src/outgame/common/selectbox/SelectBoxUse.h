#pragma once
// The confirm popup's use of a select box: the picked rewards sent by their rows' ids
// (SelectBoxItemUse); on success the done message opens (without being awaited) and the use is
// logged "[SelectBox] Used box B: row R xN, ..."; a failure leaves everything as it was.
#include <vector>

#include "engine/task/Task.h"
#include "outgame/common/selectbox/SelectBoxData.h"

class SelectBoxUse {
  public:
    // True when the back end used the box (the cache then holds its answer).
    static engine::Task<bool> SubmitAsync(int boxItemId, std::vector<SelectBoxConfirmPopupItemData> items);
};
