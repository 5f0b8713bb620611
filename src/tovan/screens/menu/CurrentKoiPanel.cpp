/*
 * Lays out a caption, a divider, the koi's name and its showcase, with the tap handler passed on
 * to the showcase.
 */
#include "tovan/screens/menu/CurrentKoiPanel.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/screens/koi/KoiShowcase.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/Styles.h"

namespace tovan {

CurrentKoiPanel::CurrentKoiPanel(lib::TapHandler onPlay)
{
    const auto caption = AddLine(*this, lib::Loc::T("You are now playing with", "IDS_YOU_ARE_NOW_PLAYING"),
                                 styles::SMALL_LTBLUE_CENTER_LABEL, 0);
    addChild(scene::make<Divider>())
        ->setAnchors({.left = ui::share(0.1), .right = ui::share(0.1), .top = ui::from(*caption, 6)});
    _name = AddLine(*this, {}, styles::BIG_WHITE_CENTER_LABEL, 40);

    _showcase = addChild(scene::make<KoiShowcase>(std::move(onPlay)));
    _showcase->setAnchors({.top = 80, .horizontalCentre = 0});
}

void CurrentKoiPanel::RefreshFishImage(const std::shared_ptr<GeneticsClass>& koi)
{
    // The label is built empty and gets its text only here, so this must be called whenever the
    // koi changes. With a null koi the name is cleared too, so no old name stays above the empty
    // water.
    _name->setText(koi ? koi->DisplayName() : "");
    _showcase->RefreshFishImage(koi);
}

} // namespace tovan
