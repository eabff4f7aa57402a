/*
 * Converts colours between float and byte channels and between RGB and HSV, and blends, compares
 * and prints them. Float channels become bytes by rounding, while byte blending truncates, so the
 * two routes can differ by one. The clamped Lerp functions limit t and pass it to their unclamped
 * forms.
 */
#include "engine/math/Color.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Clamping first keeps the product within 0..255, so the cast cannot wrap: 0.5 gives 127.5, which
// rounds to the even 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// a + (b - a) * t truncated towards zero and kept in the byte range.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float value = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // An unclamped t can leave the byte range: 10 to 20 at t = -2 gives -10, stored as 0. The
    // negated test also sends NaN to 0.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

float Color::maxColorComponent() const {
    return Mathf::Max(Mathf::Max(r, g), b);
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float maxC = rgb.maxColorComponent();
    const float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // With equal channels there is no hue; 0 is reported and the divisions by delta are skipped.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (maxC == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
        // Between red and magenta the offset is negative: (1, 0, 0.5) gives -0.5, which becomes
        // 5.5 and a hue of about 0.917.
        if (sector < 0.0f) sector += 6.0f;
    } else if (maxC == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // A tiny negative offset plus 6 can round to exactly 6; hue 1 is the same as hue 0.
    if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return Color(v, v, v, 1.0f);
    // Any hue wraps into one turn: 1.25 becomes 0.25, then 1.5, so sector 1 with f = 0.5; at full
    // saturation and value that is (0.5, 1, 0).
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int sector = Mathf::Min(Mathf::FloorToInt(scaled), 5);
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return Color(v, t, p, 1.0f);
        case 1:
            return Color(q, v, p, 1.0f);
        case 2:
            return Color(p, v, t, 1.0f);
        case 3:
            return Color(p, q, v, 1.0f);
        case 4:
            return Color(t, p, v, 1.0f);
        default:
            return Color(v, p, q, 1.0f);
    }
}

bool operator==(Color x, Color y) {
    const float dr = x.r - y.r;
    const float dg = x.g - y.g;
    const float db = x.b - y.b;
    const float da = x.a - y.a;
    constexpr float kEpsilon = 0.00001f;
    // Compares squares, so no root is needed. A NaN channel makes colours unequal, even to
    // themselves.
    return dr * dr + dg * dg + db * db + da * da < kEpsilon * kEpsilon;
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return Color32(LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t),
                   LerpByte(a.a, b.a, t));
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    // Widened to int because a stream would print a byte as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace engine
