#pragma once
// A sprite atlas: one texture and a table of named sprite rectangles in it. GetSprite makes a new
// sprite each time it is asked (callers that want one sprite per name keep what they got); the
// sprites share the atlas's texture.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
  public:
    struct Entry {
        std::string name;
        // Texture pixels, origin top left.
        Rect rect;
        // Normalised in the rect, origin bottom left.
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100.0f;
    };

    // Throws std::invalid_argument, naming the atlas and the sprite, when there is no texture, a
    // name is empty or given twice, a rect is empty or leaves the texture, or pixelsPerUnit is not
    // positive.
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Entry> entries);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(entries_.size()); }

    // A new sprite of that name; nullptr when the atlas has none.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
