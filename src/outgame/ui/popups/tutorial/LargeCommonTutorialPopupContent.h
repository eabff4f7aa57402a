#pragma once
// The pages of the large tutorial popup: a page record (its title; the full-image page adds the
// image's address) and the page components, each made from the out-game template named after its
// content type.
#include <string>

#include "assets/AssetCrateReleaseLabel.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class LargeCommonTutorialPopupContentparam {
  public:
    explicit LargeCommonTutorialPopupContentparam(std::string title = {}) : title(std::move(title)) {}
    virtual ~LargeCommonTutorialPopupContentparam() = default;
    std::string title;
};

class LargeFullImageTutorialPopupContentparam : public LargeCommonTutorialPopupContentparam {
  public:
    LargeFullImageTutorialPopupContentparam(std::string imagePath, std::string title)
        : LargeCommonTutorialPopupContentparam(std::move(title)), imagePath(std::move(imagePath)) {}
    std::string imagePath;
};

class LargeCommonTutorialPopupContent : public engine::Behaviour {
  public:
    // The member name is the page template's name.
    enum class ContentType : int { none = 0, LargeFullImageTutorialPopupContent = 1 };

    std::shared_ptr<const LargeCommonTutorialPopupContentparam> localParam;

    virtual std::string PrefabsName() const { return {}; }
    virtual engine::Task<void> Setup(std::shared_ptr<const LargeCommonTutorialPopupContentparam> param);

    // The page made from the type's template under parent and set up with param; nullptr for
    // none, or when the template does not load (the failure is logged).
    static engine::Task<LargeCommonTutorialPopupContent*> AddContent(
        std::shared_ptr<const LargeCommonTutorialPopupContentparam> param, ContentType contentType,
        engine::Transform* parent, engine::CancellationToken cancellationToken = {});
};

class LargeFullImageTutorialPopupContent : public LargeCommonTutorialPopupContent {
  public:
    engine::ObjectRef<engine::Image> image;

    std::string PrefabsName() const override { return "LargeFullImageTutorialPopupContent"; }
    engine::Task<void> Setup(std::shared_ptr<const LargeCommonTutorialPopupContentparam> param) override;
    // An empty path shows nothing.
    engine::Task<void> LoadImage(std::string imagePath);

    static engine::Task<LargeCommonTutorialPopupContent*> Create(
        std::shared_ptr<const LargeCommonTutorialPopupContentparam> param, engine::Transform* parent,
        engine::CancellationToken cancellationToken = {});
};
