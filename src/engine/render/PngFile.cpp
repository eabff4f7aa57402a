/*
 * Converts between pixel buffers and PNG files through SDL surfaces. Write encodes the whole image
 * into a string in memory and only then hands it to the atomic file write, so a failed encoding
 * never touches the existing file. Read decodes, converts to RGBA and copies the rows into a
 * buffer of its own.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/FileUtil.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* OpenStringWriter(std::string* out) {
    // The stream borrows the string, which must outlive it; SDL keeps the pointer in the stream's
    // user data.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts in items, so size * count bytes are appended but the number of items is returned.
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream alone; the string stays with the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool PngFile::Write(const std::string& path, const PixelBuffer& pixels, std::string* error) {
    if (pixels.empty()) {
        if (error) *error = "no pixels to write";
        return false;
    }
    // The surface uses the buffer's memory without copying, with rows of width * 4 bytes: 400 for
    // 100 pixels. SDL asks for a mutable pointer, hence the cast.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    std::string encoded;
    SDL_RWops* rw = OpenStringWriter(&encoded);
    // The last argument makes SDL_image close the stream, so it is not freed here.
    const int saved = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    if (saved != 0 || encoded.empty()) {
        if (error) *error = std::string("cannot encode the PNG: ") + IMG_GetError();
        return false;
    }
    return FileUtil::WriteFileAtomically(path, encoded, error);
}

std::optional<PixelBuffer> PngFile::Read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // RGBA32 means the bytes lie as R, G, B, A on any platform, whatever format the file decoded
    // to.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;
    PixelBuffer pixels(surface->w, surface->h);
    SDL_LockSurface(surface);
    // Copied row by row because SDL may pad its rows, making pitch larger than width * 4.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(pixels.pixel(0, y),
                    static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace engine
