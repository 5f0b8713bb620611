#pragma once

#include "lib/controls/ControlTouchHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextInput.h"

#include <string>

namespace tovan {

class GeneticsClass;

/// The heading of the koi details: the koi's name, which a tap turns into an input, over its default name or a hint.
/// The end of an edit renames the koi and records that for the server.
class KoiNameEditor final : public ui::LayoutGroup {
public:
    explicit KoiNameEditor(std::shared_ptr<GeneticsClass> koi);

private:
    void ShowNames(std::string hintWithoutName);
    void FishNameLabelTouchTriggeredHandler();
    void FishNameTextEnterKeyHandler();

    std::shared_ptr<GeneticsClass> _koi;
    std::shared_ptr<ui::Label> _fishNameLabel;
    std::shared_ptr<ui::Label> _fishNameSubLabel;
    lib::ControlTouchHandler _fishNameTouchHandler{*this};
    /// Null except during an edit.
    std::shared_ptr<ui::TextInput> _fishNameTextInput;
    /// What the field started with: the name, or as much of it as the field takes.
    std::string _startingText;
};

} // namespace tovan
