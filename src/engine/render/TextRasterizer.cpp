/*
 * Turns coloured runs of text into pixel blocks and textures with SDL_ttf. OpenFont supplies the
 * font, LinesOf splits the runs at line breaks and wraps them, and Place measures and aligns the
 * pieces. Layout stops there, Rasterize draws the pieces into a block, and GetTexture uploads the
 * block and keeps the texture. The texture and wrap caches share one key format and one size
 * limit; like the open fonts they are static and used without a lock. After CloseFonts the next
 * call opens what it needs again.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

#include "engine/log/Debug.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// Entries beyond this drop the whole cache (labels whose text changes every frame).
constexpr std::size_t kMaxCachedTextures = 512;

// Open fonts by path and size, owned here until CloseFonts, and the paths whose failure has
// already been logged.
struct Fonts {
    std::string defaultPath = TextRasterizer::kBuiltInFontPath;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> reported;
};

Fonts& F() {
    static Fonts fonts;
    return fonts;
}

// Font path, size, alignment, wrap width and the runs (colour bytes, length, text), as one string.
using CacheKey = std::string;

// Each text is preceded by its length, so its content cannot be mistaken for the start of another
// run: the runs "ab" and "c" are stored as 2:ab and 1:c, never like "a" and "bc". The colour takes
// exactly four bytes and needs no separator.
CacheKey MakeKey(const std::string& fontPath, const TextRasterParams& params,
                 const std::vector<TextRun>& runs) {
    CacheKey key = fontPath;
    key += '\0' + std::to_string(params.pixelSize) + '\0' + std::to_string(params.horizontalAlignment) +
           '\0' + std::to_string(params.wrapWidth) + '\0';
    for (const TextRun& run : runs) {
        key += {static_cast<char>(run.color.r), static_cast<char>(run.color.g),
                static_cast<char>(run.color.b), static_cast<char>(run.color.a)};
        key += std::to_string(run.text.size()) + ':' + run.text;
    }
    return key;
}

std::map<CacheKey, std::shared_ptr<Texture>>& Cache() {
    static std::map<CacheKey, std::shared_ptr<Texture>> cache;
    return cache;
}

// Returns the font for a path and size, opening it at first use, or nullptr on failure. The
// pointer belongs to the font table, so callers must not close it or keep it past CloseFonts.
// Failures are not remembered as such: each call tries again.
TTF_Font* OpenFont(const TextRasterParams& params) {
    Fonts& fonts = F();
    const std::string path = params.fontPath.empty() ? fonts.defaultPath : params.fontPath;
    const int size = std::max(1, params.pixelSize);
    const auto key = std::make_pair(path, size);
    if (auto it = fonts.open.find(key); it != fonts.open.end()) return it->second;
    // SDL_ttf is started on demand, which also covers the first use after CloseFonts has shut it
    // down.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("[Text] Cannot start SDL_ttf: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        // insert reports whether the path is new, so text drawn every frame logs a missing font
        // once and not once per frame.
        if (fonts.reported.insert(path).second)
            Debug::LogError("[Text] Cannot open the font \"" + path + "\": " + TTF_GetError() +
                            ". Install fonts-ipafont-gothic or set another font path.");
        return nullptr;
    }
    fonts.open.emplace(key, font);
    return font;
}

// A stretch of text in one run; `run` is the index into the caller's runs, from which the colour
// is taken later.
struct Segment {
    std::string text;
    std::size_t run;
};

// The runs cut at line breaks: one list of non-empty segments per line.
std::vector<std::vector<Segment>> SplitLines(const std::vector<TextRun>& runs) {
    std::vector<std::vector<Segment>> lines(1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = text.find('\n', start);
            std::string lineText =
                text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // Added to the last line, which may have been begun by an earlier run: only a line
            // break starts a new one. "a\n\nb" gives three lines, the middle one without segments.
            if (!lineText.empty()) lines.back().push_back({std::move(lineText), r});
            if (end == std::string::npos) break;
            lines.emplace_back();
            start = end + 1;
        }
    }
    return lines;
}

// One character of a line (its UTF-8 bytes) with the run it belongs to.
struct Unit {
    std::string_view bytes;
    std::size_t run;
};

// The units are views into the segments' strings, so `line` must outlive them.
std::vector<Unit> UnitsOf(const std::vector<Segment>& line) {
    std::vector<Unit> units;
    for (const Segment& segment : line) {
        const std::string_view text = segment.text;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along with
            // the byte before them and no character is cut in half.
            while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                ++length;
            units.push_back({text.substr(i, length), segment.run});
            i += length;
        }
    }
    return units;
}

// Joins the payload bits of one UTF-8 character: E3 81 82 gives 3 << 12 | 1 << 6 | 2 = 0x3042.
// More than four bytes give the replacement character U+FFFD.
char32_t CodePoint(std::string_view bytes) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
    };
    if (bytes.size() == 1) return byte(0);
    if (bytes.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    if (bytes.size() == 3) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    if (bytes.size() == 4)
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
               (byte(3) & 0x3F);
    return 0xFFFD;
}

bool IsSpace(const Unit& unit) {
    return unit.bytes == " " || unit.bytes == "\t" || unit.bytes == "\u3000";
}

// Japanese, Chinese, Korean and the full-width forms: they break between any two characters.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7B0) || (c >= 0xF900 && c < 0xFB00) ||
           (c >= 0xFF00 && c < 0xFFF0) || (c >= 0x20000 && c < 0x30000);
}

// Decides whether a line may end between two neighbouring characters. Spaces stay with the text
// before them, a break after a space is always allowed, and two characters that are not wide hold
// together as a word. Next to a wide character a break is allowed unless the punctuation lists
// below forbid it: none comes before "。" or after "「".
bool MayBreakBefore(const Unit& previous, const Unit& current) {
    if (IsSpace(current)) return false;
    if (IsSpace(previous)) return true;
    const char32_t before = CodePoint(previous.bytes);
    const char32_t after = CodePoint(current.bytes);
    if (!IsWide(before) && !IsWide(after)) return false;
    static constexpr std::u32string_view kNoLineStart =
        U"、。，．・：；？！ー）」』】〕〉》｝ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)]}";
    static constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《｛([{";
    return kNoLineStart.find(after) == std::u32string_view::npos &&
           kNoLineEnd.find(before) == std::u32string_view::npos;
}

// units[from, to) as segments, consecutive characters of a run joined.
std::vector<Segment> SegmentsOf(const std::vector<Unit>& units, std::size_t from, std::size_t to) {
    std::vector<Segment> segments;
    for (std::size_t i = from; i < to; ++i) {
        // A new segment starts only where the run changes, so each can be measured and drawn in
        // one colour.
        if (segments.empty() || segments.back().run != units[i].run)
            segments.push_back({std::string(), units[i].run});
        segments.back().text += units[i].bytes;
    }
    return segments;
}

// The line cut into lines no wider than wrapWidth where it can break. Widths add up the
// characters' own widths.
std::vector<std::vector<Segment>> WrapLine(TTF_Font* font, const std::vector<Segment>& line, int wrapWidth) {
    const std::vector<Unit> units = UnitsOf(line);
    // An empty line is kept as one line, so blank lines still take up their height.
    if (units.empty()) return {line};
    std::vector<int> widths;
    widths.reserve(units.size());
    for (const Unit& unit : units) {
        int width = 0, height = 0;
        const std::string bytes(unit.bytes);
        if (TTF_SizeUTF8(font, bytes.c_str(), &width, &height) != 0) width = 0;
        widths.push_back(width);
    }
    std::vector<std::vector<Segment>> lines;
    std::size_t start = 0;
    while (start < units.size()) {
        // Takes at least one character, even one wider than wrapWidth, so that the loop always
        // moves on.
        std::size_t end = start + 1;
        std::size_t lastBreak = 0;  // none
        int width = widths[start];
        while (end < units.size()) {
            // Noted before the width check, so the character that no longer fits can itself begin
            // the next line. With wrapWidth 50 and characters 10 wide, "aaa bbb" notes a break at
            // index 4 and overflows at index 5; the line goes back to 4 and becomes "aaa", and
            // "bbb" follows.
            if (MayBreakBefore(units[end - 1], units[end])) lastBreak = end;
            // Spaces at the end of a line do not count: the break drops them.
            if (!IsSpace(units[end]) && width + widths[end] > wrapWidth) break;
            width += widths[end];
            ++end;
        }
        // Goes back to the last allowed break only if text is left over. Without such a break the
        // word is cut where it overflows.
        if (end < units.size() && lastBreak > start) end = lastBreak;
        std::size_t lineEnd = end;
        // Trailing spaces are dropped so that they do not shift centred or right-aligned lines. A
        // line of spaces alone ends up without segments.
        while (lineEnd > start && IsSpace(units[lineEnd - 1]))
            --lineEnd;
        lines.push_back(SegmentsOf(units, start, lineEnd));
        start = end;
        while (start < units.size() && IsSpace(units[start]))
            ++start;
    }
    return lines;
}

using Lines = std::vector<std::vector<Segment>>;

// Wrapped lines by the texture key: labels lay their text out every frame.
std::map<CacheKey, Lines>& WrapCache() {
    static std::map<CacheKey, Lines> cache;
    return cache;
}

// Splits the runs into lines and wraps them when wrapWidth is positive. Layout and Rasterize both
// take their lines from here, so they agree on where the text breaks.
Lines LinesOf(TTF_Font* font, const std::vector<TextRun>& runs, const TextRasterParams& params) {
    Lines lines = SplitLines(runs);
    // Splitting at line breaks alone is not cached; only wrapping, which measures each character,
    // is.
    if (params.wrapWidth <= 0) return lines;
    auto& cache = WrapCache();
    CacheKey key = MakeKey(params.fontPath.empty() ? F().defaultPath : params.fontPath, params, runs);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Lines wrapped;
    for (const auto& line : lines)
        for (auto& part : WrapLine(font, line, params.wrapWidth))
            wrapped.push_back(std::move(part));
    // Cleared before the insertion, so the cache never holds more than the limit.
    if (cache.size() >= kMaxCachedTextures) cache.clear();
    cache.emplace(std::move(key), wrapped);
    return wrapped;
}

// Places the segments, one piece each in order: lines of the font's line skip, shorter lines
// aligned in the block.
TextLayout Place(TTF_Font* font, const std::vector<std::vector<Segment>>& lines, float alignment) {
    TextLayout layout;
    const bool anyText =
        std::any_of(lines.begin(), lines.end(), [](const auto& line) { return !line.empty(); });
    // Text without a single segment, such as line breaks alone, gives a layout without pieces or
    // height.
    if (!anyText) return layout;
    const int lineHeight = TTF_FontLineSkip(font);
    std::vector<std::vector<int>> widths(lines.size());
    std::vector<int> lineWidths(lines.size(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const Segment& segment : lines[i]) {
            int width = 0, height = 0;
            // Measured as a whole segment, the way it is drawn, and not as the sum of its
            // characters. A segment that cannot be measured counts as 0 wide.
            if (TTF_SizeUTF8(font, segment.text.c_str(), &width, &height) != 0) width = 0;
            widths[i].push_back(width);
            lineWidths[i] += width;
        }
        layout.width = std::max(layout.width, lineWidths[i]);
    }
    layout.height = lineHeight * static_cast<int>(lines.size());
    const float align = std::clamp(alignment, 0.0f, 1.0f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The share of the free space that goes to the left: in a block 100 wide, a line of 60
        // starts at 0, 20 or 40 for alignment 0, 0.5 or 1.
        int x = static_cast<int>(std::lround((layout.width - lineWidths[i]) * align));
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            // Pieces of zero width are added too, because Rasterize steps through pieces and
            // segments side by side.
            layout.pieces.push_back(
                {lines[i][j].run, x, static_cast<int>(i) * lineHeight, widths[i][j], lineHeight});
            x += widths[i][j];
        }
    }
    return layout;
}

// Copies an SDL surface (any format) into `target` at (x, y).
void Blit(SDL_Surface* source, PixelBuffer& target, int x, int y, Uint8 alpha) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h && y + row < target.height; ++row) {
        if (y + row < 0) continue;
        // Cuts off what passes the right edge. x must not be negative; the offsets from Place
        // fulfil this, as no line is wider than the block.
        const int width = std::min(rgba->w, target.width - x);
        if (width <= 0) break;
        // Copies row by row, since a surface's pitch may be larger than its width times four.
        // Pixels already in the target are replaced, not blended.
        std::memcpy(target.pixel(x, y + row),
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
        if (alpha != 255)
            for (int column = 0; column < width; ++column) {
                std::uint8_t* a = target.pixel(x + column, y + row) + 3;
                *a = static_cast<std::uint8_t>(*a * alpha / 255);
            }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

const std::string& TextRasterizer::defaultFontPath() {
    return F().defaultPath;
}

// An empty path brings back the built-in font. Fonts already open stay open under their own path.
void TextRasterizer::SetDefaultFontPath(std::string path) {
    F().defaultPath = path.empty() ? std::string(kBuiltInFontPath) : std::move(path);
    ClearCache();
}

int TextRasterizer::LineHeight(const TextRasterParams& params) {
    TTF_Font* font = OpenFont(params);
    return font ? TTF_FontLineSkip(font) : 0;
}

// Measures the text without drawing it; no value means the font could not be opened, while empty
// text gives an empty layout.
std::optional<TextLayout> TextRasterizer::Layout(const std::vector<TextRun>& runs,
                                                 const TextRasterParams& params) {
    TTF_Font* font = OpenFont(params);
    if (!font) return std::nullopt;
    TextLayout layout = Place(font, LinesOf(font, runs, params), params.horizontalAlignment);
    // Removed only after Place has run, so these pieces no longer match the segments one to one.
    std::erase_if(layout.pieces, [](const TextLayout::Piece& piece) { return piece.width <= 0; });
    return layout;
}

std::optional<PixelBuffer> TextRasterizer::Rasterize(const std::vector<TextRun>& runs,
                                                     const TextRasterParams& params) {
    TTF_Font* font = OpenFont(params);
    if (!font) return std::nullopt;
    const std::vector<std::vector<Segment>> lines = LinesOf(font, runs, params);
    const TextLayout layout = Place(font, lines, params.horizontalAlignment);
    // An empty buffer means there is nothing to draw, unlike no value, which means there is no
    // font.
    if (layout.height == 0) return PixelBuffer();

    // Text can have lines and still measure 0 wide, so the block is given at least one column.
    PixelBuffer block(std::max(1, layout.width), layout.height);
    std::size_t piece = 0;
    for (const auto& line : lines)
        for (const Segment& segment : line) {
            // Advanced before the surface is checked, so a segment that fails to render leaves a
            // gap and the later ones keep their places.
            const TextLayout::Piece& place = layout.pieces[piece++];
            const Color32 color = runs[segment.run].color;
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, segment.text.c_str(),
                                                          SDL_Color{color.r, color.g, color.b, color.a});
            if (!surface) continue;
            // The run's alpha scales the glyph coverage.
            Blit(surface, block, place.x, place.y, color.a);
            SDL_FreeSurface(surface);
        }
    return block;
}

// Returns the cached texture for the same text and settings, or rasterizes and uploads a new one.
// Empty text and failures give nullptr and are not cached, so the next call tries again.
std::shared_ptr<Texture> TextRasterizer::GetTexture(RenderDevice& device, const std::vector<TextRun>& runs,
                                                    const TextRasterParams& params) {
    auto& cache = Cache();
    // The default path is filled in first, so naming the default font and leaving the path empty
    // share one entry.
    CacheKey key = MakeKey(params.fontPath.empty() ? F().defaultPath : params.fontPath, params, runs);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::optional<PixelBuffer> pixels = Rasterize(runs, params);
    if (!pixels || pixels->empty()) return nullptr;
    std::shared_ptr<Texture> texture = device.CreateTexture(*pixels);
    if (!texture) return nullptr;
    // Dropping the cache releases only its own references; textures still held by callers live on.
    if (cache.size() >= kMaxCachedTextures) cache.clear();
    cache.emplace(std::move(key), texture);
    return texture;
}

void TextRasterizer::ClearCache() {
    Cache().clear();
    WrapCache().clear();
}

// The fonts are closed before TTF_Quit, which must come last, and the table is emptied so that
// OpenFont cannot return a closed font. Paths already reported stay reported.
void TextRasterizer::CloseFonts() {
    ClearCache();
    for (auto& [key, font] : F().open)
        TTF_CloseFont(font);
    F().open.clear();
    if (TTF_WasInit()) TTF_Quit();
}

int TextRasterizer::cacheSize() {
    return static_cast<int>(Cache().size());
}

}  // namespace engine
