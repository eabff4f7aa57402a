/*
 * Implements the render device on SDL's 2D renderer, with a window or an offscreen surface as its
 * output. Create builds a Context that owns the SDL objects; the device and its textures share it,
 * so the renderer outlives them whichever goes first. A frame starts with BeginFrame, which
 * selects and clears the output, goes on with Draw and the geometry calls under the current clip
 * and render target, and ends with Present. ReadFrame then returns the pixels, from the surface
 * itself when headless or from a copy taken in Present when there is a window.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/platform/Screen.h"

namespace engine {

// The members are raw SDL handles released by the destructor, so a Create that gives up halfway
// only has to drop its Context.
struct SdlRenderDevice::Context {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* renderer = nullptr;
    bool videoInitialised = false;
    // The screen's sleep timeout as last applied to the window's screen saver.
    std::optional<SleepTimeout> sleepTimeout;
    // Kept between geometry draws so that they allocate only while they grow.
    std::vector<SDL_Vertex> geometryVertices;
    // Refilled by DrawTriangles on each call; nothing in them is carried from one draw to the
    // next.
    std::vector<int> geometryIndices;

    // Users go before what they use: the renderer draws into the surface or window, and the video
    // subsystem must outlast the window. Each test skips what Create did not get to make.
    ~Context() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Owns one SDL texture. SDL_DestroyRenderer frees the renderer's textures as well, so the renderer
// has to be destroyed after this object has freed its own.
class SdlTexture final : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlRenderDevice::Context> context, SDL_Texture* texture, int width, int height)
        : Texture(width, height), context_(std::move(context)), texture_(texture) {}
    // The body runs before context_ is released, so the renderer still exists here even if this
    // texture holds the last reference to it.
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* get() const { return texture_; }

  private:
    std::shared_ptr<SdlRenderDevice::Context> context_;
    SDL_Texture* texture_;
};

// Clamps before converting, because a float outside the byte's range has no defined conversion.
// Adding 0.5 rounds to nearest: 0.5 gives 128.
Uint8 ToByte(float channel) {
    if (channel <= 0.0f) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<Uint8>(channel * 255.0f + 0.5f);
}

// One axis of a copy cut to the visible span [0, limit) in whole texels, so that the kept texels
// land where they would in the whole copy: SDL's software renderer scales the whole source before
// clipping, which for a zoomed map costs a screen-sized buffer many times over. False when none
// of it is visible.
bool CutToView(float& destStart, float& destLength, int& sourceStart, int& sourceLength, bool flipped,
               float limit) {
    // Nothing to scale by, so the values go on unchanged; the division below needs both lengths
    // positive.
    if (destLength <= 0.0f || sourceLength <= 0) return true;
    if (destStart >= 0.0f && destStart + destLength <= limit) return true;
    const float scale = destLength / static_cast<float>(sourceLength);
    // First and last visible points, counted in texels from the start of the destination. With
    // start -35, length 100, 10 texels and limit 50, the scale is 10, first is 3.5 and last is
    // 8.5.
    const float first = (std::max(0.0f, destStart) - destStart) / scale;
    const float last = (std::min(limit, destStart + destLength) - destStart) / scale;
    // Rounded outwards so that partly visible texels stay: 3.5 and 8.5 become 3 and 9, which gives
    // start -5 and length 60. Clamping makes both ends equal when the destination lies wholly
    // outside the span.
    const int from = std::clamp(static_cast<int>(std::floor(first)), 0, sourceLength);
    const int to = std::clamp(static_cast<int>(std::ceil(last)), 0, sourceLength);
    if (to <= from) return false;
    destStart += static_cast<float>(from) * scale;
    destLength = static_cast<float>(to - from) * scale;
    // In a flipped copy the first destination texel shows the last source texel, so the cut is
    // counted from the far end: keeping 3 to 9 of 10 moves the source by 1 instead of 3.
    sourceStart += flipped ? sourceLength - to : from;
    sourceLength = to - from;
    return true;
}

// Takes over the surface and frees it on success and on failure alike, so callers must not touch
// it afterwards. The size is read before that.
std::shared_ptr<Texture> FromSurface(const std::shared_ptr<SdlRenderDevice::Context>& context,
                                     SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(context->renderer, surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        Debug::LogError(std::string("[Render] Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Lets the alpha of the image and of the draw colour mix with what is already drawn.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(context, texture, width, height);
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(const SdlRenderDeviceParams& params) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    auto context = std::make_shared<Context>();
    if (params.width < 1 || params.height < 1) {
        Debug::LogError("[Render] The drawing surface needs a positive size");
        return nullptr;
    }
    if (params.headless) {
        // This branch never starts SDL video, and so needs no display.
        context->surface =
            SDL_CreateRGBSurfaceWithFormat(0, params.width, params.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (context->surface) context->renderer = SDL_CreateSoftwareRenderer(context->surface);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::LogError(std::string("[Render] Cannot start SDL video (try --headless): ") +
                            SDL_GetError());
            return nullptr;
        }
        // Set only after the start succeeded, so that the destructor quits the subsystem exactly
        // when this context started it.
        context->videoInitialised = true;
        context->window =
            SDL_CreateWindow(params.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             params.width, params.height, SDL_WINDOW_SHOWN);
        if (context->window) {
            // Asks first for a renderer that presents in step with the display, then falls back to
            // the software one.
            context->renderer = SDL_CreateRenderer(context->window, -1, SDL_RENDERER_PRESENTVSYNC);
            if (!context->renderer)
                context->renderer = SDL_CreateRenderer(context->window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!context->renderer) {
        Debug::LogError(std::string("[Render] Cannot create the renderer: ") + SDL_GetError());
        return nullptr;
    }
    // Untextured fills use the renderer's own blend mode, not that of a texture, so translucent
    // colours depend on this.
    SDL_SetRenderDrawBlendMode(context->renderer, SDL_BLENDMODE_BLEND);
    device->context_ = std::move(context);
    device->retainFrames_ = params.retainFrames;
    return device;
}

SdlRenderDevice::~SdlRenderDevice() = default;

Vector2Int SdlRenderDevice::outputSize() const {
    // Start at zero, so that a failing query does not return uninitialised numbers.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(context_->renderer, &width, &height);
    return Vector2Int(width, height);
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(const PixelBuffer& pixels) {
    if (pixels.empty()) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("[Render] Cannot create a surface: ") + SDL_GetError());
        return nullptr;
    }
    // Copied row by row because the surface's pitch may be larger than width times 4 bytes.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    pixels.pixel(0, y), static_cast<std::size_t>(pixels.width) * 4);
    return FromSurface(context_, surface);
}

std::shared_ptr<Texture> SdlRenderDevice::LoadTexture(const std::string& pngPath) {
    SDL_Surface* surface = IMG_Load(pngPath.c_str());
    if (!surface) {
        Debug::LogError("[Render] Cannot read the image \"" + pngPath + "\": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(context_, surface);
}

std::shared_ptr<Texture> SdlRenderDevice::LoadTextureFromMemory(std::string_view encodedImage) {
    SDL_RWops* rw = SDL_RWFromConstMem(encodedImage.data(), static_cast<int>(encodedImage.size()));
    // The 1 makes SDL_image close the stream, even when decoding fails. The encoded bytes are
    // needed only during this call.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        Debug::LogError(std::string("[Render] Cannot decode the image: ") + IMG_GetError());
        return nullptr;
    }
    return FromSurface(context_, surface);
}

void SdlRenderDevice::BeginFrame(Color clearColor) {
    // Selects the output in case the last frame ended on a render target, and drops any clip left
    // over, including an empty one.
    SetRenderTarget(nullptr);
    SDL_SetRenderDrawColor(context_->renderer, ToByte(clearColor.r), ToByte(clearColor.g),
                           ToByte(clearColor.b), ToByte(clearColor.a));
    SDL_RenderClear(context_->renderer);
}

void SdlRenderDevice::SetClipRect(std::optional<Rect> clip) {
    clipEmpty_ = false;
    if (!clip) {
        SDL_RenderSetClipRect(context_->renderer, nullptr);
        return;
    }
    // Rounds the edges, not the size, so that neighbouring clips meet: x 10.4 with width 5.3
    // covers 10 to 16, and a clip that starts at 15.7 begins at 16.
    const int left = static_cast<int>(std::lround(clip->x)), top = static_cast<int>(std::lround(clip->y));
    const int right = static_cast<int>(std::lround(clip->xMax()));
    const int bottom = static_cast<int>(std::lround(clip->yMax()));
    if (right <= left || bottom <= top) {
        // SDL keeps its former clip here; that has no effect, because Draw and DrawTriangles
        // return early until the next SetClipRect.
        clipEmpty_ = true;
        return;
    }
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(context_->renderer, &rect);
}

// Fills a plain rectangle when the command has no texture, otherwise copies the source part of the
// texture, cut to the visible area, into the destination.
void SdlRenderDevice::Draw(const DrawCommand& command) {
    if (clipEmpty_) return;
    SDL_Renderer* renderer = context_->renderer;
    const SDL_FRect destination{command.destination.x, command.destination.y, command.destination.width,
                                command.destination.height};
    const Uint8 r = ToByte(command.color.r), g = ToByte(command.color.g), b = ToByte(command.color.b),
                a = ToByte(command.color.a);
    if (!command.texture) {
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRectF(renderer, &destination);
        return;
    }
    // The cast is unchecked, so the texture must be one that an SdlRenderDevice made.
    const auto* sdlTexture = static_cast<const SdlTexture*>(command.texture);
    SDL_Texture* texture = sdlTexture->get();
    // The tint stays in the SDL texture after the draw, so it is set anew for each command.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // A source without a positive width and height stands for the whole texture.
    const bool whole = command.source.width <= 0 || command.source.height <= 0;
    SDL_Rect source =
        whole ? SDL_Rect{0, 0, sdlTexture->width(), sdlTexture->height()}
              : SDL_Rect{static_cast<int>(command.source.x), static_cast<int>(command.source.y),
                         static_cast<int>(command.source.width), static_cast<int>(command.source.height)};
    SDL_FRect visible = destination;
    // Each axis is cut by itself, against the target or output size and not against the clip
    // rectangle. If either has nothing visible, the copy is skipped.
    const Vector2Int view = ViewSize();
    if (!CutToView(visible.x, visible.w, source.x, source.w, command.flipX, static_cast<float>(view.x)) ||
        !CutToView(visible.y, visible.h, source.y, source.h, command.flipY, static_cast<float>(view.y)))
        return;
    const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, texture, &source, &visible, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::DrawGeometry(std::span<const GeometryVertex> vertices, std::span<const int> indices) {
    DrawTriangles(nullptr, vertices, indices);
}

void SdlRenderDevice::DrawTexturedGeometry(const Texture& texture, std::span<const GeometryVertex> vertices,
                                           std::span<const int> indices) {
    SDL_Texture* sdlTexture = static_cast<const SdlTexture&>(texture).get();
    // An earlier Draw may have left its tint in the texture; here the colours come from the
    // vertices, so the modulation goes back to full.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    DrawTriangles(sdlTexture, vertices, indices);
}

// Shared by both geometry calls; a null texture gives plain coloured triangles. Vertices are
// converted one for one, so the indices keep their meaning.
void SdlRenderDevice::DrawTriangles(SDL_Texture* texture, std::span<const GeometryVertex> vertices,
                                    std::span<const int> indices) {
    if (clipEmpty_) return;
    const int count = static_cast<int>(vertices.size());
    std::vector<SDL_Vertex>& sdl = context_->geometryVertices;
    std::vector<int>& kept = context_->geometryIndices;
    sdl.clear();
    kept.clear();
    for (const GeometryVertex& v : vertices)
        sdl.push_back(
            SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                       SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       SDL_FPoint{v.texCoord.x, v.texCoord.y}});
    // Written as i + 2 < size so that an empty list does not wrap around. An incomplete last
    // triple is dropped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // One index out of range drops only its own triangle, and the rest are still drawn.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        kept.insert(kept.end(), {a, b, c});
    }
    if (kept.empty()) return;
    // Counts for triangles without a texture; textured ones use the blend mode set on their
    // texture.
    SDL_SetRenderDrawBlendMode(context_->renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(context_->renderer, texture, sdl.data(), count, kept.data(),
                       static_cast<int>(kept.size()));
}

std::shared_ptr<Texture> SdlRenderDevice::CreateRenderTarget(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    // SDL leaves the pixels of a new target undefined; SetRenderTarget clears them when the target
    // is selected.
    SDL_Texture* texture = SDL_CreateTexture(context_->renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!texture) {
        Debug::LogError(std::string("[Render] Cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(context_, texture, size.x, size.y);
}

// Selecting a target wipes it to transparent, so everything meant for it must be drawn before
// another is selected. Null goes back to the output without clearing it. Both ways the clip is
// removed, so callers set theirs afterwards.
void SdlRenderDevice::SetRenderTarget(const Texture* target) {
    SDL_Renderer* renderer = context_->renderer;
    if (!target) {
        SDL_SetRenderTarget(renderer, nullptr);
        targetSize_.reset();
        SetClipRect(std::nullopt);
        return;
    }
    SDL_SetRenderTarget(renderer, static_cast<const SdlTexture*>(target)->get());
    targetSize_ = Vector2Int(target->width(), target->height());
    SetClipRect(std::nullopt);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
    // Restores the mode that Create chose, which later fills in Draw rely on.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Follows SetRenderTarget, so that Draw does not cut a copy into a large target down to the size
// of the window.
Vector2Int SdlRenderDevice::ViewSize() const {
    return targetSize_ ? *targetSize_ : outputSize();
}

void SdlRenderDevice::Present() {
    if (context_->surface) {
        SDL_RenderPresent(context_->renderer);
    } else {
        // SDL keeps the screen saver off while its video runs; the screen's timeout decides here.
        const SleepTimeout timeout = Screen::sleepTimeout();
        // The optional starts empty and so differs from any timeout, which makes the first Present
        // apply the setting; later ones call SDL only on a change.
        if (context_->sleepTimeout != timeout) {
            if (timeout == SleepTimeout::NeverSleep) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
            context_->sleepTimeout = timeout;
        }
        // Read before presenting, since the back buffer's content is undefined afterwards. SDL
        // reads the current render target, so the output must be selected by now. If the read
        // fails, the previous copy stays.
        if (retainFrames_) {
            const Vector2Int size = outputSize();
            PixelBuffer frame(size.x, size.y);
            if (SDL_RenderReadPixels(context_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                                     size.x * 4) == 0)
                lastFrame_ = std::move(frame);
        }
        SDL_RenderPresent(context_->renderer);
    }
    presented_ = true;
}

PixelBuffer SdlRenderDevice::ReadFrame() const {
    // Before the first Present the surface holds no finished frame, so the result is empty.
    if (!presented_) return {};
    // In a window this is the last copy Present kept, and it is empty if none was ever kept.
    if (!context_->surface) return lastFrame_;
    SDL_Surface* surface = context_->surface;
    PixelBuffer frame(surface->w, surface->h);
    SDL_LockSurface(surface);
    // Headless pixels come straight from the live surface, so call this between Present and the
    // next BeginFrame to get a whole frame. Rows are copied singly because of the pitch, as in
    // CreateTexture.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(frame.pixel(0, y),
                    static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    return frame;
}

}  // namespace engine
