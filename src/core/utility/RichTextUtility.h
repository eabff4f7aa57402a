#pragma once
// Rich-text tags of display texts.
#include <string>
#include <string_view>

// The text with every "<...>" tag removed (shortest match from each "<").
std::string RemoveRichTextTags(std::string_view text);
