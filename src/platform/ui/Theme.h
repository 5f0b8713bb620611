#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Rules that give controls their look. A control gets the rules without a name of its class and its bases, then those
/// of its style name, each in the order they were defined. The kit owns the theme in force.
class Theme final {
public:
    using Styler = std::function<void(Control&)>;

    /// The look of every control of the class: `theme.define<Label>([](Label& label) { ... })`.
    template <std::derived_from<Control> Class, class Function>
    void define(Function styler)
    {
        define<Class>({}, std::move(styler));
    }

    /// What a style name adds to that.
    template <std::derived_from<Control> Class, class Function>
    void define(std::string_view styleName, Function styler)
    {
        _rules.push_back({std::string(styleName), [styler = std::move(styler)](Control& control) {
                              if (auto* styled = dynamic_cast<Class*>(&control))
                                  styler(*styled);
                          }});
    }

    void apply(Control& control) const;

private:
    struct Rule {
        std::string styleName;
        Styler styler;
    };

    void applyNamed(std::string_view styleName, Control& control) const;

    std::vector<Rule> _rules;
};

} // namespace ui
