/*
 * Ranking rows show a place, picture, name and score, or offer to add a friend. Both kinds share
 * the parts built in `initialize`, and `commitData` switches between them by the entry's
 * `addFriend` flag.
 */
#include "tovan/screens/social/ListItemRendererRanking.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Amounts.h"
#include "tovan/screens/social/PopupAddFriendsClass.h"
#include "tovan/screens/social/SocialParts.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

/// Of the row's width.
constexpr double POSITION_X = 0.05, NAME_X = 0.23;
// A fixed width, unlike the shares above.
constexpr double POSITION_WIDTH = 35;

} // namespace

void ListItemRendererRanking::initialize()
{
    setHeight(70);
    addChild(scene::make<Divider>())->setAnchors({.left = 0, .right = 0, .bottom = 0});
    _picture = AddProfilePicture(*this, ui::share(0.1));
    _actionButton = AddRowButton(*this, 120, {*this, &ListItemRendererRanking::ActionButtonHandler});
    _actionButton->setLabel(lib::Loc::T("Add", "IDS_ADD"));

    const auto addLabel = [this](ui::Offset left, std::optional<ui::Offset> right, host::TextAlign align) {
        auto label = lib::ControlsHelper::CreateLabel({}, styles::INTERNATIONAL_MEDIUM_WHITE_LEFT_LABEL, this);
        label->setAlign(align);
        label->setAnchors({.left = left, .right = std::move(right), .top = 8, .bottom = 8});
        return label;
    };
    // No right edge is given, as the width set next fixes it.
    _position = addLabel(ui::share(POSITION_X), std::nullopt, host::TextAlign::Left);
    _position->setWidth(POSITION_WIDTH);
    _name = addLabel(ui::share(NAME_X), ui::from(*_actionButton, 6), host::TextAlign::Left);
    // Order matters in this chain: the score starts where the name ends, and the name ends at the
    // action button, so each must be made before the next.
    _score = addLabel(ui::from(*_name, 4), 70, host::TextAlign::Right);
}

void ListItemRendererRanking::commitData()
{
    // The index counts from zero, so the row at index 0 shows "1".
    _position->setText(std::to_string(index() + 1));
    _picture->setSource(item().thumbnail);
    _name->setText(item().label);
    _score->setText(lib::Common::NumberToString(item().score));
    // An `addFriend` entry has no place or score, but keeps its picture and label.
    _position->setVisible(!item().addFriend);
    _score->setVisible(!item().addFriend);
    _actionButton->setVisible(item().addFriend);
}

void ListItemRendererRanking::ActionButtonHandler()
{
    PopupAddFriendsClass::TryToShowAddFriendsPopup();
}

} // namespace tovan
