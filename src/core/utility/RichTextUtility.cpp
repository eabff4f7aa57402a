/*
 * Copies the text between tags in one left-to-right pass; a "<" with no later ">" stays, along
 * with everything after it.
 */
#include "core/utility/RichTextUtility.h"

std::string RemoveRichTextTags(std::string_view text) {
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        plain.append(text.substr(at, open - at));
        at = close + 1;
    }
    plain.append(text.substr(at));
    return plain;
}
