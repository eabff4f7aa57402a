/*
 * Splits tagged text into runs that each have one colour and one link. A single forward scan tries
 * the four tag forms at each '<' and copies whatever matches none of them as plain text. Colours
 * and links are kept on separate stacks, so the two kinds of tag may overlap without being nested
 * in each other.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kLinkOpen = "<link=";
constexpr std::string_view kLinkClose = "</link>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of text: the colour and the tag's length.
std::optional<std::pair<Color32, std::size_t>> OpenTag(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = text.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view hex = text.substr(kOpen.size(), end - kOpen.size());
    // Both accepted lengths are even, so the pairwise loop below never reads past the end.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128. With six digits the alpha stays
        // 255.
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return std::make_pair(Color32(bytes[0], bytes[1], bytes[2], bytes[3]), end + 1);
}

// "<link="id">" or "<link=id>" at the start of text: the id and the tag's length.
std::optional<std::pair<std::string, std::size_t>> LinkTag(std::string_view text) {
    if (!text.starts_with(kLinkOpen)) return std::nullopt;
    const std::size_t end = text.find('>', kLinkOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view id = text.substr(kLinkOpen.size(), end - kLinkOpen.size());
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') {
        // Strips a matching pair of quotes; an id with a quote at only one end is refused below.
        id = id.substr(1, id.size() - 2);
    } else if (id.find('"') != std::string_view::npos) {
        return std::nullopt;
    }
    // A '<' in the id means that the '>' found belongs to a later tag.
    if (id.empty() || id.find('<') != std::string_view::npos) return std::nullopt;
    return std::make_pair(std::string(id), end + 1);
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color32 baseColor) {
    std::vector<TextRun> runs;
    // The bottom entry of each stack is never popped, so back() is valid throughout.
    std::vector<Color32> stack{baseColor};
    std::vector<std::string> links{""};
    std::string current;
    // Must run before either stack changes, because it gives the pending text the colour and link
    // now on top. Text that matches the previous run is joined to it, so two neighbouring red tags
    // around "a" and "b" yield one run "ab".
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back() && runs.back().link == links.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({current, stack.back(), links.back()});
        }
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.front() == '<') {
            if (auto tag = OpenTag(rest)) {
                flush();
                stack.push_back(tag->first);
                i += tag->second;
                continue;
            }
            // With only the base colour left, the closing tag has nothing to close and falls
            // through to the plain text.
            if (rest.starts_with(kClose) && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (auto link = LinkTag(rest)) {
                flush();
                links.push_back(std::move(link->first));
                i += link->second;
                continue;
            }
            if (rest.starts_with(kLinkClose) && links.size() > 1) {
                flush();
                links.pop_back();
                i += kLinkClose.size();
                continue;
            }
        }
        // Only one character is taken, so a valid tag inside a malformed one is still found.
        current += text[i];
        ++i;
    }
    // Text after an unclosed tag keeps that tag's colour or link.
    flush();
    return runs;
}

}  // namespace engine
