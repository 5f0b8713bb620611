/*
 * Gives each pop-up a layer of its own on the stage, which covers what lies beneath and lays the
 * pop-up out. Taking the pop-up out of its layer, through `remove` or otherwise, is what closes
 * it: the layer notices and disposes itself. Entries of closed pop-ups stay until the next `add`,
 * so the queries skip them.
 */
#include "platform/ui/PopUpStack.h"

#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

namespace {

/// Covers the stage beneath one pop-up, and goes when that does.
class Layer final : public LayoutGroup {
public:
    Layer(const std::shared_ptr<Control>& popUp, bool shaded) : _popUp(popUp)
    {
        setSolid(true);
        if (shaded) {
            _shade = addChild(scene::make<Control>(PopUpStack::SHADE_STYLE));
            _shade->setAnchors(Anchors::fill());
        }
        scene::Stage::current().listen(scene::Stage::RESIZE, *this, &Layer::invalidate);
    }

private:
    core::Size measure() override { return scene::Stage::current().stageSize(); }

    void render(scene::Painter& painter) override
    {
        // Copied at every drawing, so that the shade fades along with its pop-up.
        if (_shade && _popUp)
            _shade->setAlpha(_popUp->alpha());
        LayoutGroup::render(painter);
    }

    void onChildRemoved(scene::DisplayObject& child) override
    {
        // Losing the shade does not count, nor does losing another child while the pop-up is still
        // in place.
        if (&child != _shade.get() && (!_popUp || _popUp->parent() != this))
            dispose();
    }

    core::Ref<Control> _popUp;
    std::shared_ptr<Control> _shade;
};

} // namespace

void PopUpStack::add(const std::shared_ptr<Control>& popUp, PopUpOptions options)
{
    Kit::current().clearFocus();
    if (contains(*popUp) || popUp->isDisposed())
        return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.isShown(); });
    if (options.centred)
        popUp->setAnchors(Anchors::centred());
    const auto layer = scene::Stage::current().addChild(scene::make<Layer>(popUp, options.shaded));
    _entries.push_back({layer, popUp});
    layer->addChild(popUp);
    // Lays the pop-up out now, so that its size and place are known when `add` returns.
    layer->validate();
}

void PopUpStack::remove(Control& popUp)
{
    if (contains(popUp))
        popUp.removeFromParent();
}

bool PopUpStack::contains(const Control& popUp) const
{
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.layer && entry.popUp == &popUp; });
}

bool PopUpStack::isTopLevel(const Control& popUp) const
{
    const auto top = std::find_if(_entries.rbegin(), _entries.rend(), std::mem_fn(&Entry::isShown));
    return top != _entries.rend() && top->popUp == &popUp;
}

bool PopUpStack::covers(const scene::DisplayObject& object) const
{
    // Entries are in the order they were added, so the search from the back finds the topmost. An
    // object outside that layer is covered, even if it belongs to a lower pop-up; with none shown,
    // nothing is.
    const auto top = std::find_if(_entries.rbegin(), _entries.rend(), std::mem_fn(&Entry::isShown));
    return top != _entries.rend() && !top->layer->contains(&object);
}

std::vector<std::shared_ptr<Control>> PopUpStack::shown() const
{
    std::vector<std::shared_ptr<Control>> popUps;
    for (const Entry& entry : _entries)
        if (entry.isShown())
            popUps.push_back(entry.popUp.lock());
    return popUps;
}

} // namespace ui
