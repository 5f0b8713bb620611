#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

/// The bar at the top of a screen: a row of items at either end and a title between them. The title is centred on the
/// bar if it can be, and otherwise moves aside and shrinks.
class Header final : public Control {
public:
    static constexpr std::string_view TITLE_STYLE = "header-title";

    explicit Header(std::string_view styleName = {});

    const std::string& title() const { return _title->text(); }
    void setTitle(std::string title);
    /// Items are added to these as children, from left to right.
    LayoutGroup& leftItems() { return *_left; }
    LayoutGroup& rightItems() { return *_right; }

    /// Between neighbouring items.
    void setGap(double gap) { _gap = gap; }
    /// The least room between the title and the items.
    void setTitleGap(double gap) { _titleGap = gap; }

private:
    void preLayout() override;
    core::Size measure() override;
    void layoutChildren() override;

    std::shared_ptr<Label> _title;
    std::shared_ptr<LayoutGroup> _left;
    std::shared_ptr<LayoutGroup> _right;
    Styled<double> _gap{*this};
    Styled<double> _titleGap{*this};
};

} // namespace ui
