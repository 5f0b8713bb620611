#pragma once

#include "driver/App.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"

namespace driver {

/// An empty stage 760 units high, with a kit: for driving controls and screens apart from the game.
class BareApp : public App {
public:
    BareApp();
    ~BareApp() override;

private:
    void fitStage();

    std::shared_ptr<scene::Stage> _stage = scene::make<scene::Stage>();
    ui::Kit _kit{*_stage};
};

} // namespace driver
