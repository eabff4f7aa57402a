#pragma once
// Text to pixels with SDL2_ttf (UTF-8; the default face, IPA P Gothic, covers Latin and
// Japanese). Runs carry their own colours; '\n' starts a new line, and so does a line wider than
// the wrap width. Textures made from rasterised text are cached by font, size, alignment, wrap
// width and runs. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

struct TextRun {
    std::string text;
    Color32 color{255, 255, 255, 255};
    // The id of the link the run belongs to; empty outside links. Links do not change the pixels.
    std::string link{};
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Where the runs of a text block go, in pixels of the block (origin top left, y down).
struct TextLayout {
    struct Piece {
        // Index into the runs.
        std::size_t run = 0;
        // Left, top, width, height.
        int x = 0, y = 0, width = 0, height = 0;
    };
    int width = 0;
    int height = 0;
    // One piece per run per line it appears on, empty pieces left out.
    std::vector<Piece> pieces;
};

struct TextRasterParams {
    // Empty: the default font.
    std::string fontPath;
    // Font size in pixels.
    int pixelSize = 32;
    // Where shorter lines sit in the block: 0 left, 0.5 centred, 1 right.
    float horizontalAlignment = 0.0f;
    // Lines wider than this many pixels break: after spaces (which the break drops) and between
    // characters of Japanese and other wide scripts (not before closing punctuation, not after
    // opening brackets); a word wider than the line breaks where it must. 0: only '\n' breaks.
    int wrapWidth = 0;
};

class TextRasterizer {
  public:
    static constexpr const char* kBuiltInFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

    // The font used when none is named: kBuiltInFontPath unless set.
    static const std::string& defaultFontPath();
    static void SetDefaultFontPath(std::string path);

    // The text block; nullopt (error logged once per font) when the font cannot be opened. An
    // empty text gives an empty buffer.
    static std::optional<PixelBuffer> Rasterize(const std::vector<TextRun>& runs,
                                                const TextRasterParams& params);
    // The block's size and the place of each run, as Rasterize draws them; nullopt (error
    // logged once per font) when the font cannot be opened. An empty text has size 0.
    static std::optional<TextLayout> Layout(const std::vector<TextRun>& runs, const TextRasterParams& params);
    // Height in pixels of one line of the font at that size; 0 without the font.
    static int LineHeight(const TextRasterParams& params);

    // A texture of the rasterised text made by `device`, from the cache when the same text was
    // made before; nullptr for empty text or a missing font.
    static std::shared_ptr<Texture> GetTexture(RenderDevice& device, const std::vector<TextRun>& runs,
                                               const TextRasterParams& params);
    static void ClearCache();
    static int cacheSize();
    // Clears the cache and closes the open fonts (they reopen on the next use).
    static void CloseFonts();
};

}  // namespace engine
