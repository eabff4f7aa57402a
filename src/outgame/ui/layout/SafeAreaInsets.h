#pragma once
// The unsafe bands of the screen in canvas units (safe area and screen in pixels divided by the
// canvas scale factor k), and the rounded-corner allowances of the top and bottom edges
// (half the top-left / bottom-left corner radius, divided by k).
struct SafeAreaInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float topCorner = 0;
    float bottomCorner = 0;

    static SafeAreaInsets Measure(float scaleFactor);
};
