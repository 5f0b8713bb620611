#pragma once

#include "platform/ui/Alert.h"

namespace lib {

/// An alert whose message has a style of its own, which the theme gives a font for any script.
class InternationalTextAlert final : public ui::Alert {
public:
    static constexpr std::string_view INTERNATIONAL_MESSAGE_STYLE = "international-text-alert-message";

    explicit InternationalTextAlert(ui::AlertContent content) : Alert(std::move(content), INTERNATIONAL_MESSAGE_STYLE)
    {
    }
};

} // namespace lib
