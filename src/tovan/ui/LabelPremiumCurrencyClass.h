#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace tovan {

/// A price: a number with a pearl to its right. It serves as the icon of buy buttons and shop rows.
class LabelPremiumCurrencyClass final : public ui::LayoutGroup {
public:
    explicit LabelPremiumCurrencyClass(double width = 88);

    void UpdateValue(int pearls) { _price->setText(std::to_string(pearls)); }

private:
    std::shared_ptr<ui::Label> _price;
};

} // namespace tovan
