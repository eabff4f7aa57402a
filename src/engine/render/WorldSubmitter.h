#pragma once
// A source of world sprites: while it is added to the render server (RenderServer::
// AddWorldSubmitter), each drawn frame asks it for its sprites once.
namespace engine {

class SpriteDrawList;

class WorldSubmitter {
  public:
    virtual void SubmitWorldSprites(SpriteDrawList& list) = 0;

  protected:
    ~WorldSubmitter() = default;
};

}  // namespace engine
