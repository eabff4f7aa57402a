#pragma once
// What the skill selector asks of the HUD above it, installed with Installed<I>: showing or
// hiding the HUD's skill frames while a panel is open (the header; none installed: nothing).
class ISkillFrameDisplay {
  public:
    virtual ~ISkillFrameDisplay() = default;
    virtual void SetSkillFrameDisplay(bool display) = 0;
};
