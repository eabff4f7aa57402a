#pragma once
// The general message box: a title and a body in a frame of three heights. The record's close
// action runs when the close begins.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The rich-text label's alignment options, as the records carry them.
enum class VerticalAlignmentOptions : int {
    Top = 256,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Geometry = 4096,
    Capline = 8192,
};
enum class HorizontalAlignmentOptions : int {
    Left = 1,
    Center = 2,
    Right = 4,
    Justified = 8,
    Flush = 16,
    Geometry = 32,
};

class MessagePopup : public PopupControllerBase {
  public:
    enum class Size : int { Small = 0, Medium = 1, Large = 2 };
    static constexpr std::array<float, 3> Heights = {800.0f, 1050.0f, 1830.0f};

    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> bodyText;
    engine::ObjectRef<engine::RectTransform> frameRectTransform;

    // The base setup with any record; the texts and frame only for a MessagePopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};

class MessagePopupParam : public OutGamePopupParamBase {
  public:
    MessagePopupParam(
        std::string title, std::string body, MessagePopup::Size frameSize = MessagePopup::Size::Small,
        float bodyTextFontSize = 52.0f,
        VerticalAlignmentOptions bodyTextVerticalAlignment = VerticalAlignmentOptions::Geometry,
        HorizontalAlignmentOptions bodyTextHorizontalAlignment = HorizontalAlignmentOptions::Center,
        std::function<void()> setCloseAction = nullptr, bool isTitleTextAutoSize = true,
        std::optional<float> titleTextFontSize = std::nullopt)
        : Title(std::move(title)),
          Body(std::move(body)),
          FrameSize(frameSize),
          BodyTextFontSize(bodyTextFontSize),
          BodyTextVerticalAlignment(bodyTextVerticalAlignment),
          BodyTextHorizontalAlignment(bodyTextHorizontalAlignment),
          CloseAction(std::move(setCloseAction)),
          IsTitleTextAutoSize(isTitleTextAutoSize),
          TitleTextFontSize(titleTextFontSize) {}

    std::string Title;
    std::string Body;
    MessagePopup::Size FrameSize;
    float BodyTextFontSize;
    VerticalAlignmentOptions BodyTextVerticalAlignment;
    HorizontalAlignmentOptions BodyTextHorizontalAlignment;
    std::function<void()> CloseAction;
    bool IsTitleTextAutoSize;
    std::optional<float> TitleTextFontSize;
};
