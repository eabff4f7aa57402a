#pragma once
// RGBA colours: Color holds floats (nominally 0..1), Color32 holds bytes. Conversions are explicit:
// Color32 from Color clamps each channel to [0, 1] and rounds channel * 255 to the nearest byte
// (halves to even); Color from Color32 divides by 255. Color == is approximate (squared distance of
// the four channels below 1e-10); Color32 == is exact.
#include <cstdint>
#include <iosfwd>

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    explicit Color(const Color32& c);

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    // t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t);
    }
    // Hue, saturation and value in [0, 1]; HSVToRGB gives alpha 1.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);

    friend constexpr Color operator+(Color a, Color b) {
        return Color(a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a);
    }
    friend constexpr Color operator-(Color a, Color b) {
        return Color(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    }
    // Channel-wise (tinting).
    friend constexpr Color operator*(Color a, Color b) {
        return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
    }
    friend constexpr Color operator*(Color a, float s) { return Color(a.r * s, a.g * s, a.b * s, a.a * s); }
    friend constexpr Color operator*(float s, Color a) { return Color(a.r * s, a.g * s, a.b * s, a.a * s); }
    friend constexpr Color operator/(Color a, float s) { return Color(a.r / s, a.g / s, a.b / s, a.a / s); }
    friend bool operator==(Color a, Color b);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    explicit Color32(const Color& c);

    // t clamped to [0, 1]; each channel a + (b - a) * t, truncated to a byte.
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

std::ostream& operator<<(std::ostream& out, const Color& c);
std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace engine
