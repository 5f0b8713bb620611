/*
 * Shows how far one half of a collection has come: its name, rarity and count, the reward, and a
 * mark at the side. The children are made once in initialize, and Show refills them for whichever
 * half it is given, except the reward badges, which it makes anew. The marks have no anchors and
 * are placed in postLayout, from the final size.
 */
#include "tovan/screens/collections/CollectionProgress.h"

#include "lib/controls/RedDotClass.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Maths.h"
#include "tovan/model/Collection.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/RewardClass.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::Loc;

namespace {

constexpr double LINE_OVERLAP = 2;
constexpr double BADGE_SCALE = 0.561;
constexpr double UNEARNED_ALPHA = 0.3;

// As shares of the width.
constexpr double ARROW = 0.885;
constexpr double RED_DOT = 0.95;

} // namespace

void CollectionProgress::initialize()
{
    setAnchors(ui::Anchors::fill());
    setTouchable(false);

    const ui::Offset left = ui::share(_places.textLeft);
    _name = addChild(scene::make<ui::Label>(styles::COLLECTION_PATTERN_NAME_LABEL));
    // The place is measured from the left edge but the anchor from the right, so a nameRight of
    // 0.8 becomes 0.2.
    _name->setAnchors({.left = left, .right = ui::share(1 - _places.nameRight), .top = _places.textTop});
    _rarity = addChild(scene::make<ui::Label>(styles::COLLECTION_PATTERN_RARITY_LABEL));
    // Each line hangs from the one above, so the block moves together if the name's height
    // changes.
    _rarity->setAnchors({.left = left, .top = ui::from(*_name, -LINE_OVERLAP)});
    _completion = addChild(scene::make<ui::Label>(styles::COLLECTION_PATTERN_COMPLETION_LABEL));
    _completion->setAnchors({.left = left, .top = ui::from(*_rarity, -LINE_OVERLAP)});

    _arrow = addChild(art::thinArrowTexture.Image());
    _tick = addChild(art::koiCollectionTickTexture.Image());

    // In a control the dot would keep to the corner.
    const auto spot = addChild(scene::make<scene::Sprite>());
    spot->addChild(scene::make<lib::RedDotClass>("!"));
    _redDot = spot;
}

void CollectionProgress::Show(const CollectionContext& half)
{
    // The pattern's mask holds the bits of both halves; without HalfMask the other half would be
    // counted too.
    const int count = lib::Common::NumberOfSetBits(half.pattern & Collection::HalfMask(half.rare));
    _name->setText(PatternNameOf(half) + " ");
    _rarity->setText((half.rare ? Loc::T("rare", "IDS_RARE") : Loc::T("common", "IDS_COMMON")) + " ");
    _completion->setText(fmt::format("{}/{} ", count, COLOURS_IN_HALF));

    const bool complete = count == COLOURS_IN_HALF;
    // Tick and arrow have opposite conditions, so exactly one shows. A half that was just
    // completed keeps the arrow, with the red dot, until that is no longer news.
    _tick->setVisible(complete && !half.justCompleted);
    _arrow->setVisible(!complete || half.justCompleted);
    _redDot->setVisible(half.justCompleted);
    UpdateRewardIcons(RewardOf(_kind, half), complete);
}

void CollectionProgress::UpdateRewardIcons(const Reward* reward, bool collected)
{
    // Clears the badges of the previous half first, or they would pile up with each Show. This
    // also has to happen when the new half has no reward.
    for (const ui::View& badge : std::exchange(_badges, {}))
        badge->dispose();
    if (!reward)
        return;
    const auto add = [&](RewardClass::Type type, int amount, double centre) {
        // A reward may pay in one currency alone; the other then gets no badge.
        if (amount <= 0)
            return;
        const auto badge = addChild(scene::make<RewardClass>(type, amount, BADGE_SCALE));
        // Goes by the full count, so a half just completed already shows its reward at full
        // strength.
        badge->setAlpha(collected ? 1 : UNEARNED_ALPHA);
        // The anchor counts from the middle, so a centre at 0.7 of the width becomes 0.2.
        badge->setAnchors(
            {.horizontalCentre = ui::share(centre - 0.5), .verticalCentre = ui::share(-0.5, _places.badgesMiddle)});
        _badges.push_back(badge);
    };
    add(RewardClass::Type::Pearls, reward->pearls, _places.pearlsCentre);
    add(RewardClass::Type::DragonPoints, reward->dragonPoints, _places.pointsCentre);
}

void CollectionProgress::postLayout()
{
    // Both can share one spot because Show never displays them together.
    for (const ui::View& mark : {_arrow, _tick})
        ui::centreAt(*mark, {ARROW * width(), height() / 2});
    _redDot->setPosition(RED_DOT * width(), height() / 2);
}

} // namespace tovan
