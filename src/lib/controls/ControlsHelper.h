#pragma once

#include "lib/controls/ControlOptions.h"
#include "lib/controls/EffectsButton.h"
#include "lib/controls/EffectsListItemRenderer.h"
#include "lib/controls/PulsingButton.h"
#include "platform/scene/Image.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"

namespace lib {

/// The one place where the game makes its controls. Each factory makes one, wires its handler and its sound, and adds
/// it to the parent if there is one. A handler runs first and the sound follows, unless a press effect plays it.
class ControlsHelper final {
public:
    using enum AlertType;

    ControlsHelper() = delete;

    static std::shared_ptr<ui::Label> CreateLabel(std::string text = {}, std::string_view style = {},
                                                  const Parent& parent = {});

    static std::shared_ptr<ui::Button> CreateButton(const ButtonOptions& options);
    static std::shared_ptr<EffectsButton> CreateEffectsButton(const ButtonOptions& options);
    static std::shared_ptr<PulsingButton> CreatePulsingButton(const ButtonOptions& options);
    /// Its handler and sound follow every change of the selection, whoever makes it.
    static std::shared_ptr<ui::Button> CreateToggleButton(const ButtonOptions& options);
    static std::shared_ptr<ui::ToggleSwitch> CreateToggleSwitch(const SwitchOptions& options);
    /// Its buttons are silent.
    static std::shared_ptr<ui::ButtonGroup> CreateButtonGroup(const std::vector<ui::ButtonItem>& buttons,
                                                              std::string_view style = {}, const Parent& parent = {});

    template <class Item>
    static auto CreateEffectsListItemRenderer(std::string_view style, ItemFields<Item> fields = {},
                                              std::string_view soundGroup = BUTTON_SOUNDS)
    {
        return CreateEffectsListItemRendererSubclass<EffectsListItemRenderer<Item>>(style, std::move(fields),
                                                                                    soundGroup);
    }

    template <class Renderer>
    static std::shared_ptr<Renderer>
    CreateEffectsListItemRendererSubclass(std::string_view style, ItemFields<typename Renderer::Item> fields = {},
                                          std::string_view soundGroup = BUTTON_SOUNDS)
    {
        auto renderer = scene::make<Renderer>();
        renderer->EffectButtonTriggered().SetAudioGroup(soundGroup);
        renderer->setStyleName(style);
        renderer->SetFields(std::move(fields));
        return renderer;
    }

    static std::shared_ptr<ui::ProgressBar> CreateProgressBar(const ProgressBarOptions& options);
    static std::shared_ptr<scene::Image> CreateImage(scene::TexturePtr texture, const Parent& parent = {});
    static std::shared_ptr<scene::SlicedImage> CreateScale3Image(scene::SlicedTexture slices,
                                                                 const Parent& parent = {});
    static std::shared_ptr<scene::SlicedImage> CreateScale9Image(scene::SlicedTexture slices,
                                                                 const Parent& parent = {});
    static std::shared_ptr<ui::ImageLoader> CreateImageLoader(ui::ImageSource source = {}, const Parent& parent = {});
    /// Without a linear layout, the group goes by its children's anchors.
    static std::shared_ptr<ui::LayoutGroup> CreateLayoutGroup(std::optional<ui::LinearLayout> layout = {},
                                                              const Parent& parent = {});
    static std::shared_ptr<ui::TextInput> CreateTextInput(std::string prompt = {}, std::string_view style = {},
                                                          const Parent& parent = {});

    /// A listener that calls the handler, if there is one, and then plays the group.
    static std::function<void(core::Event&)> CreateButtonTriggeredHandler(TapHandler handler,
                                                                          std::string_view soundGroup = {});
    /// A handler that dispatches the event on the dispatcher, with which it ends, and then plays the group.
    static TapHandler CreateButtonTriggeredHandlerWithDispatchEvent(core::EventDispatcher& dispatcher,
                                                                    std::string_view eventName,
                                                                    std::string_view soundGroup = {});

    static void LayoutControl(ui::Control& control, const ui::Anchors& anchors) { control.setAnchors(anchors); }
    static void PositionDisplayObject(scene::DisplayObject& object, const Position& position);

    // Alerts are shown modal and centred. One without buttons stays until its caller removes it.

    static std::shared_ptr<ui::Alert> ShowAlert(const AlertOptions& options, const std::vector<AlertButton>& buttons);
    static std::shared_ptr<ui::Alert> ShowAlertOk(const AlertOptions& options, core::Callback<> ok = {});
    /// The back key answers no.
    static std::shared_ptr<ui::Alert> ShowAlertYesNo(const AlertOptions& options, core::Callback<> yes,
                                                     core::Callback<> no = {});
};

} // namespace lib
