#pragma once
// The footer's two badges whose rules belong to the character and assist screens above this
// library: the character toggle's (a character that can be released, or an assist character not
// yet viewed in the assist list) and the composition toggle's (an owned assist character not yet
// viewed in assist edit). Those screens' library installs the rules (Installed<IFooterBadgeRules>);
// with none installed both badges are off.
class IFooterBadgeRules {
  public:
    virtual ~IFooterBadgeRules() = default;
    virtual bool ShowCharacterBadge() const = 0;
    virtual bool ShowCompositionBadge() const = 0;
};
