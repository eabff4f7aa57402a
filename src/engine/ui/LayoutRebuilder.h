#pragma once
// Layout passes. A component that places rects implements ILayoutController; marking a rect for
// rebuilding runs, before the next drawn frame (after the canvases were scaled and placed), the
// horizontal pass, then the vertical pass, of every active and enabled controller on that object
// and below it. A rect transform marks itself when its size changes.
#include <vector>

namespace engine {

class RectTransform;

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class LayoutRebuilder {
  public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the passes of the marked rects now (marks made during the passes wait for the next run).
    static void Flush();
    static int pendingCount();
    static void ResetForTests();
};

}  // namespace engine
