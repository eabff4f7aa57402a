#pragma once
// The margins from the screen's edges at which the embedded web view covers a UI rectangle, in
// the pixels of the full-quality screen (the screen scaled back by the image-quality rate).
namespace engine {
class RectTransform;
}

class WebViewUtils {
  public:
    struct Margins {
        int m_left = 0;
        int m_top = 0;
        int m_right = 0;
        int m_bottom = 0;

        Margins() = default;
        Margins(int left, int top, int right, int bottom)
            : m_left(left), m_top(top), m_right(right), m_bottom(bottom) {}
        int Left() const { return m_left; }
        int Top() const { return m_top; }
        int Right() const { return m_right; }
        int Bottom() const { return m_bottom; }
        friend bool operator==(const Margins&, const Margins&) = default;
    };

    // The rectangle seen through the camera of its nearest canvas (none for an overlay canvas).
    // The right margin cuts the rectangle's right edge to whole pixels before taking it from the
    // screen's width.
    static Margins ToMargins(engine::RectTransform* rectTransform);
};
