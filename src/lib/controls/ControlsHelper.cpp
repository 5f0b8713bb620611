/*
 * Builds controls from their options and ties each handler to its sound. The button factories
 * share `MakeButton`, which differs between them only in the class, the event listened for and the
 * sound group. `Wire` joins handler and sound into a single listener on the control, and this
 * happens before `AddTo` puts the control on its parent. A control made without a parent is just
 * returned, for the caller to add.
 */
#include "lib/controls/ControlsHelper.h"

namespace lib {

namespace {

// Hands back the object with its own type either way, so that a factory can end with this call
// whether or not there is a parent.
template <class T>
std::shared_ptr<T> AddTo(const Parent& parent, std::shared_ptr<T> object)
{
    return parent ? parent->addChild(std::move(object)) : object;
}

// Without a handler nothing is listened for, so the sound group is ignored too: a button that has
// a group but no handler makes no sound from here. The control is both the source of the event and
// the owner of the listener.
void Wire(ui::Control& control, std::string_view event, const TapHandler& handler, std::string_view soundGroup)
{
    if (handler)
        control.listen(event, control, ControlsHelper::CreateButtonTriggeredHandler(handler, soundGroup));
}

// `event` decides what counts as use of the button: a tap for plain buttons, a change of selection
// for toggles. `soundGroup` is passed apart from the options because an effects button must not
// take the one in them.
template <class Button>
std::shared_ptr<Button> MakeButton(const ButtonOptions& options, std::string_view event, std::string_view soundGroup)
{
    const auto button = scene::make<Button>(options.style, options.label);
    button->setName(options.name);
    Wire(*button, event, options.handler, soundGroup);
    button->setIcons({.up = options.icon.view,
                      .down = options.downIcon.view,
                      .disabled = options.disabledIcon.view,
                      .selected = options.selectedIcon.view,
                      .selectedDown = options.selectedDownIcon.view});
    // Left unset, the position stays as the style has it.
    if (options.iconPosition)
        button->setIconPosition(*options.iconPosition);
    return AddTo(options.parent, button);
}

} // namespace

// A null texture gives an empty view and not an image of nothing, so a texture that may be missing
// can be passed without a check.
Icon::Icon(scene::TexturePtr texture) : view(texture ? scene::make<scene::Image>(std::move(texture)) : nullptr) {}

std::shared_ptr<ui::Label> ControlsHelper::CreateLabel(std::string text, std::string_view style, const Parent& parent)
{
    return AddTo(parent, scene::make<ui::Label>(style, std::move(text)));
}

std::shared_ptr<ui::Button> ControlsHelper::CreateButton(const ButtonOptions& options)
{
    return MakeButton<ui::Button>(options, ui::TRIGGERED, options.soundGroup);
}

std::shared_ptr<EffectsButton> ControlsHelper::CreateEffectsButton(const ButtonOptions& options)
{
    // The listener gets an empty group, since the press effect is given the real one on the next
    // line. With the group in both places, one tap would play it twice.
    auto button = MakeButton<EffectsButton>(options, ui::TRIGGERED, {});
    button->EffectButtonTriggered().SetAudioGroup(options.soundGroup);
    return button;
}

std::shared_ptr<PulsingButton> ControlsHelper::CreatePulsingButton(const ButtonOptions& options)
{
    return MakeButton<PulsingButton>(options, ui::TRIGGERED, options.soundGroup);
}

std::shared_ptr<ui::Button> ControlsHelper::CreateToggleButton(const ButtonOptions& options)
{
    // Listens for the change and not the tap, so that a selection made by code is reported like
    // one made by a finger.
    auto button = MakeButton<ui::Button>(options, ui::CHANGE, options.soundGroup);
    button->setToggle(true);
    return button;
}

std::shared_ptr<ui::ToggleSwitch> ControlsHelper::CreateToggleSwitch(const SwitchOptions& options)
{
    const auto toggle = scene::make<ui::ToggleSwitch>(options.style);
    toggle->setName(options.name);
    // The starting state and the texts are set before the listener is attached, so setting them up
    // cannot call the handler.
    toggle->showSelected(options.selected);
    toggle->setTexts(options.onText, options.offText);
    Wire(*toggle, ui::CHANGE, options.handler, TOGGLE_SOUNDS);
    return AddTo(options.parent, toggle);
}

std::shared_ptr<ui::ButtonGroup> ControlsHelper::CreateButtonGroup(const std::vector<ui::ButtonItem>& buttons,
                                                                   std::string_view style, const Parent& parent)
{
    return AddTo(parent, scene::make<ui::ButtonGroup>(style, buttons));
}

std::shared_ptr<ui::ProgressBar> ControlsHelper::CreateProgressBar(const ProgressBarOptions& options)
{
    const auto bar = scene::make<ui::ProgressBar>(options.style);
    // These tests ask whether a value was given, not whether it is nonzero: an explicit 0 is still
    // passed on to the bar.
    if (options.value)
        bar->setValue(*options.value);
    if (options.minimum)
        bar->setMinimum(*options.minimum);
    if (options.maximum)
        bar->setMaximum(*options.maximum);
    return AddTo(options.parent, bar);
}

std::shared_ptr<scene::Image> ControlsHelper::CreateImage(scene::TexturePtr texture, const Parent& parent)
{
    return AddTo(parent, scene::make<scene::Image>(std::move(texture)));
}

std::shared_ptr<scene::SlicedImage> ControlsHelper::CreateScale3Image(scene::SlicedTexture slices, const Parent& parent)
{
    // Passing the slices is enough for both kinds of image, because the cut is part of them.
    // `CreateScale9Image` therefore comes through here too.
    return AddTo(parent, scene::make<scene::SlicedImage>(std::move(slices)));
}

std::shared_ptr<scene::SlicedImage> ControlsHelper::CreateScale9Image(scene::SlicedTexture slices, const Parent& parent)
{
    // The slices know how they are cut.
    return CreateScale3Image(std::move(slices), parent);
}

std::shared_ptr<ui::ImageLoader> ControlsHelper::CreateImageLoader(ui::ImageSource source, const Parent& parent)
{
    return AddTo(parent, scene::make<ui::ImageLoader>(std::move(source)));
}

std::shared_ptr<ui::LayoutGroup> ControlsHelper::CreateLayoutGroup(std::optional<ui::LinearLayout> layout,
                                                                   const Parent& parent)
{
    const auto group = scene::make<ui::LayoutGroup>();
    if (layout)
        group->setLayout(layout);
    return AddTo(parent, group);
}

std::shared_ptr<ui::TextInput> ControlsHelper::CreateTextInput(std::string prompt, std::string_view style,
                                                               const Parent& parent)
{
    const auto input = scene::make<ui::TextInput>(style);
    input->setPrompt(std::move(prompt));
    return AddTo(parent, input);
}

std::function<void(core::Event&)> ControlsHelper::CreateButtonTriggeredHandler(TapHandler handler,
                                                                               std::string_view soundGroup)
{
    // Both captures are held by value because the listener runs long after this call. The group is
    // copied into a string, as the view may point at text that is gone by then.
    return [handler = std::move(handler), group = std::string(soundGroup)](core::Event& event) {
        handler(event);
        PlaySoundGroup(group);
    };
}

TapHandler ControlsHelper::CreateButtonTriggeredHandlerWithDispatchEvent(core::EventDispatcher& dispatcher,
                                                                         std::string_view eventName,
                                                                         std::string_view soundGroup)
{
    // The dispatcher is captured by reference, which holds because the callback is bound to it and
    // ends with it. The name and the group are copied, since their views need not last that long.
    return {dispatcher, [&dispatcher, name = std::string(eventName), group = std::string(soundGroup)] {
                dispatcher.dispatch(name);
                PlaySoundGroup(group);
            }};
}

// Width and height are independent: giving one leaves the other as it was.
void ControlsHelper::PositionDisplayObject(scene::DisplayObject& object, const Position& position)
{
    object.setPosition(position.x, position.y);
    if (position.width)
        object.setWidth(*position.width);
    if (position.height)
        object.setHeight(*position.height);
    // Must come after the size, from which the centre is taken. With x = 100 and a width of 200,
    // the object then reaches from 0 to 200; a pivot set earlier would belong to the old size.
    if (position.centrePivot)
        object.alignPivot();
}

} // namespace lib
