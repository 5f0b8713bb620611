#pragma once

#include "platform/core/Value.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// What the local ad networks put on the stage. An advert is a record with a "picture" and a "caption".

namespace services {

/// A strip along the bottom of the stage.
class AdvertBanner final : public ui::LayoutGroup {
public:
    explicit AdvertBanner(core::Value advert) : _advert(std::move(advert)) {}

private:
    void initialize() override;
    void fitStage();

    core::Value _advert;
};

/// An advert over the whole stage, for the pop-up stack. Its one button dispatches `ui::CLOSE`.
class AdvertScreen final : public ui::LayoutGroup {
public:
    AdvertScreen(std::string heading, std::string buttonLabel);

    /// Fades the advert in, in place of the one before.
    void showAdvert(const core::Value& advert);
    void setHeading(std::string heading);
    /// Shows a bar under the heading, filled to that fraction, as a video's player does.
    void setProgress(double fraction);

private:
    void fitStage();

    std::shared_ptr<ui::Label> _heading;
    std::shared_ptr<ui::LayoutGroup> _advert;
    std::shared_ptr<ui::LayoutGroup> _track;
    std::shared_ptr<ui::Control> _progress;
};

} // namespace services
