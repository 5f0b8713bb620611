#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

namespace tovan {

class EggClass;
class EggDataClass;

/// One slot of the egg list: an egg with its countdown, or the number of an empty slot, whose item is null. The list
/// owns it.
class ListItemRendererEggsClass final : public ListRow<std::shared_ptr<EggDataClass>> {
public:
    ListItemRendererEggsClass() { _playTouchEffect = true; }

private:
    void initialize() override;
    void InitialiseEggFace();
    void InitialiseEmptyFace();
    void commitData() override;
    void postLayout() override;
    void EnterFrameHandler();

    std::shared_ptr<ui::LayoutGroup> _eggFace;
    std::shared_ptr<EggClass> _egg;
    std::shared_ptr<ui::Label> _countdown;
    std::shared_ptr<ui::ProgressBar> _progress;
    std::shared_ptr<ui::Label> _readyLabel;
    ui::View _arrow;
    bool _eggReady = false;

    std::shared_ptr<ui::LayoutGroup> _emptyFace;
    std::shared_ptr<ui::Label> _slotNumber;
};

} // namespace tovan
