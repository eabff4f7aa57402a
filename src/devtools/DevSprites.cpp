/*
 * Draws a digit as seven-segment bars into a pixel buffer and makes a sprite of it.
 */
#include "devtools/DevSprites.h"

#include <cstdint>

#include "engine/render/RenderServer.h"

std::shared_ptr<const engine::Sprite> MakeDevDigitSprite(int digit) {
    engine::RenderDevice* device = engine::RenderServer::device();
    if (!device) return nullptr;
    constexpr int kWidth = 32;
    constexpr int kHeight = 48;
    constexpr int kThick = 5;
    // Segments a to g, as bits of each digit: a top, b upper right, c lower right, d bottom,
    // e lower left, f upper left, g middle.
    constexpr int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    // Pixel bounds, with x1 and y1 exclusive and y counted from the top.
    struct Box {
        int x0, y0, x1, y1;
    };
    constexpr int kMid = kHeight / 2;
    // In the order a to g, matching the bits. The middle bar spans y 22 to 27, five rows like the
    // other horizontal bars.
    const Box boxes[7] = {{4, 2, kWidth - 4, 2 + kThick},
                          {kWidth - 4 - kThick, 2, kWidth - 4, kMid},
                          {kWidth - 4 - kThick, kMid, kWidth - 4, kHeight - 2},
                          {4, kHeight - 2 - kThick, kWidth - 4, kHeight - 2},
                          {4, kMid, 4 + kThick, kHeight - 2},
                          {4, 2, 4 + kThick, kMid},
                          {4, kMid - kThick / 2, kWidth - 4, kMid + kThick - kThick / 2}};
    engine::PixelBuffer pixels(kWidth, kHeight);
    // The double remainder brings any number into 0-9, negatives too: 13 gives 3, and -3 gives 7.
    const int segments = kSegments[((digit % 10) + 10) % 10];
    for (int segment = 0; segment < 7; ++segment) {
        // Digit 1 is 0x06, bits 1 and 2, so only the two right-hand bars are drawn.
        if (!(segments & (1 << segment))) continue;
        const Box& box = boxes[segment];
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                std::uint8_t* p = pixels.pixel(x, y);
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    }
    // At 40 pixels per unit, 32 x 48 pixels become 0.8 x 1.2 world units.
    return engine::Sprite::Create(device->CreateTexture(pixels), 40.0f);
}
