/*
 * Checks a table of named rectangles against one texture, then hands out sprites cut from it. The
 * constructor does all the checking, so GetSprite copies an entry's values without looking at them
 * again. The first bad entry throws, and no atlas comes into being.
 */
#include "engine/render/SpriteAtlas.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

bool IsFinite(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
           std::isfinite(rect.height);
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<Entry> entries)
    : name_(std::move(name)), texture_(std::move(texture)) {
    // Always throws, so the code after a failed check can rely on what was checked, such as a
    // texture that is not null.
    auto fail = [&](const std::string& why) {
        throw std::invalid_argument("Sprite atlas '" + name_ + "': " + why);
    };
    if (!texture_) fail("has no texture");
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.name.empty()) fail("sprite " + std::to_string(i) + " has no name");
        const std::string sprite = "sprite '" + entry.name + "' ";
        if (entries_.count(entry.name)) fail(sprite + "is listed twice");
        const Rect& r = entry.rect;
        // Finiteness comes first because comparisons with NaN are false and would let it through.
        // Touching the edge is allowed: in a texture 64 wide, x 48 with width 16 ends at 64 and
        // passes.
        if (!IsFinite(r) || r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.xMax() > width ||
            r.yMax() > height)
            fail(sprite + "has a rect that is empty or leaves the " + std::to_string(texture_->width()) +
                 "x" + std::to_string(texture_->height()) + " texture");
        if (!std::isfinite(entry.pixelsPerUnit) || entry.pixelsPerUnit <= 0)
            fail(sprite + "needs a positive pixelsPerUnit");
        if (!std::isfinite(entry.pivot.x) || !std::isfinite(entry.pivot.y)) fail(sprite + "has a bad pivot");
        // The key is a separate copy, as the entry is moved into the map together with its own
        // name.
        std::string key = entry.name;
        entries_.emplace(std::move(key), std::move(entry));
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = entries_.find(spriteName);
    if (it == entries_.end()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture_;
    sprite->rect = it->second.rect;
    sprite->pivot = it->second.pivot;
    sprite->pixelsPerUnit = it->second.pixelsPerUnit;
    return sprite;
}

}  // namespace engine
