#pragma once
// The set-up record of a tab panel: the index of the tab it belongs to. Screens derive their own.
struct KorvoTabContentParam {
    explicit KorvoTabContentParam(int setIndex) : index(setIndex) {}
    virtual ~KorvoTabContentParam() = default;
    int index;
};
