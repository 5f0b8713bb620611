/*
 * Styles a control in two passes, so that named rules can overwrite general ones.
 */
#include "platform/ui/Theme.h"

namespace ui {

void Theme::apply(Control& control) const
{
    applyNamed({}, control);
    // An empty name would run the nameless rules twice.
    if (!control.styleName().empty())
        applyNamed(control.styleName(), control);
}

void Theme::applyNamed(std::string_view styleName, Control& control) const
{
    for (const Rule& rule : _rules)
        if (rule.styleName == styleName)
            rule.styler(control);
}

} // namespace ui
