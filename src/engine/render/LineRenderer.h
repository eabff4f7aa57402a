#pragma once
// A polyline drawn among the world sprites: its points (in world space, or in the object's local
// space when useWorldSpace is off), a width and a colour at each end blended along the line, and
// an optional closing segment back to the first point. Each segment is a quad across its
// direction.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/SpriteDrawList.h"
#include "engine/render/WorldSubmitter.h"
#include "engine/task/CallbackList.h"

namespace engine {

class LineRenderer : public Behaviour, private WorldSubmitter {
  public:
    ~LineRenderer() override;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero points or cuts the list.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }
    // An index outside the list is ignored.
    void SetPosition(int index, Vector3 position);
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool loop = false;
    bool useWorldSpace = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The quads of the line in world space (what is drawn); empty below two points.
    const WorldGeometry& BuildGeometry();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SubmitWorldSprites(SpriteDrawList& list) override;

    std::vector<Vector3> positions_;
    WorldGeometry world_;
    CallbackId submitter_ = 0;
};

}  // namespace engine
