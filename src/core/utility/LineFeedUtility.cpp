/*
 * Copies the text in one pass, writing one line feed for each backslash-n pair; a backslash at the
 * very end is copied unchanged.
 */
#include "core/utility/LineFeedUtility.h"

std::string LineFeedUtility::ReplaceLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result.push_back('\n');
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}
