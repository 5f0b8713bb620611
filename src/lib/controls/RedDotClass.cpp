/*
 * Lays a label over a dot-shaped background and keeps the badge's centre at a fixed distance from
 * its parent's top right corner. Joining a control starts a listener for that control's resizing,
 * and leaving the parent ends it.
 */
#include "lib/controls/RedDotClass.h"

#include "platform/scene/Image.h"

namespace lib {

namespace {

constexpr std::string_view EXCLAMATION_MARKUP = R"(<font face="TitilliumText25L_800wt" size="24"><b>!</b></font>)";
// Units between the label and the rim of the dot.
constexpr double SIDE_MARGIN = 1;
constexpr double COUNT_MARGIN = 2;

} // namespace

RedDotClass::RedDotClass(std::string_view character, double offsetX, double offsetY)
    : _label(addChild(scene::make<ui::Label>(LABEL_STYLE))), _offset{offsetX, offsetY}
{
    setTouchable(false);
    setInLayout(false);
    setBadge(true);
    // An exclamation mark goes in as markup with no vertical margin; other text is plain, with 2
    // units above and below.
    const bool exclaims = character == "!";
    const double margin = exclaims ? 0 : COUNT_MARGIN;
    _label->setHtml(exclaims);
    _label->setText(std::string(exclaims ? EXCLAMATION_MARKUP : character));
    _label->setAlign(host::TextAlign::Centre);
    _label->setAnchors({.left = SIDE_MARGIN, .right = SIDE_MARGIN, .top = margin, .bottom = margin});
    listen(ADDED, *this, &RedDotClass::OnAdded);
    listen(REMOVED, *this, &RedDotClass::OnRemoved);
}

void RedDotClass::SetTexture(scene::TexturePtr texture)
{
    const auto dot = scene::make<scene::Image>(std::move(texture));
    setSize(dot->width(), dot->height());
    setBackground(dot);
}

void RedDotClass::UpdatePosition()
{
    // With a parent 100 wide and offsets of 10 and 5, the centre lands at (90, 5).
    if (parent())
        setPosition(parent()->localBounds().width - _offset.x, _offset.y);
}

void RedDotClass::postLayout()
{
    alignPivot();
}

void RedDotClass::OnAdded(core::Event& event)
{
    // An event whose target is something inside the badge says nothing about the badge's own
    // parent.
    if (event.target() != this)
        return;
    validate();
    if (!dynamic_cast<ui::Control*>(parent()))
        return;
    parent()->listen(ui::RESIZE, *this, &RedDotClass::UpdatePosition);
    UpdatePosition();
}

void RedDotClass::OnRemoved(core::Event& event)
{
    if (event.target() == this)
        parent()->unlisten(*this);
}

} // namespace lib
