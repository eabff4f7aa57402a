/*
 * Keeps one non-owning pointer to the title-return target, null until set.
 */
#include "outgame/common/TitleReturn.h"

namespace {
ITitleReturn* installed = nullptr;
}

void TitleReturn::Set(ITitleReturn* target) {
    installed = target;
}

ITitleReturn* TitleReturn::Get() {
    return installed;
}
