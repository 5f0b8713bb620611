#include "tovan/screens/social/ListItemRendererInboxItemClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "platform/scene/Tween.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/social/SocialParts.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::Loc;

namespace {

constexpr double INBOX_FADE_SECONDS = 0.2;
constexpr int INBOX_KOI_XP = 10'000;
constexpr double INBOX_KOI_SCALE = 0.4;
/// Of the row's width and height.
constexpr double INBOX_TEXT_X = 0.18, INBOX_KOI_X = 0.68, INBOX_NAME_Y = 0.25, INBOX_KIND_Y = 0.5;
/// From its head to the tip of its tail, and the room between the tail and the texts.
constexpr double INBOX_KOI_LENGTH = 76, INBOX_TEXT_GAP = 8;

struct Sender {
    /// Empty for a koi that the player bought.
    std::string name;
    ui::ImageSource picture;
    std::string kindText;
};

Sender SenderOf(const InboxItemClass& item)
{
    const ui::ImageSource makersIcon = art::iconOrvaneTexture.Texture();
    if (item.SenderUid().empty())
        return {{}, makersIcon, Loc::T("Your purchased Koi", "IDS_INBOX_ITEM_YOUR_PURCHASED_KOI") + " "};
    if (!item.IsFromFriend()) {
        const GeneticsClass& koi = *item.Genetics();
        const std::string prize = koi.SkinPatternIndex() > GameClass::Obj->PondData().firstCollectorsSkinIndex
                                      ? Loc::T("Special collector's koi!", "IDS_INBOX_ITEM_SPECIAL_COLLECTORS_KOI")
                                      : koi.DisplayDefaultName();
        return {"Orvane Games", makersIcon, prize + " "};
    }

    UserProfileClass person;
    if (const auto known = GameClass::Obj->GameData().Friends().GetFriend(item.SenderUid());
        known && known->SocialPlatform != social_platform::NONE)
        person = *known;
    else
        person.CopySocialData(NetworkFriend(item.SenderFbid()));
    return {FriendName(person.Name), ProfilePicture(person.PictureUrl),
            Loc::T("has sent you a koi", "IDS_INBOX_ITEM_SENT_YOU_A_KOI") + "  "};
}

} // namespace

void ListItemRendererInboxItemClass::initialize()
{
    ListItemRendererBaseClass::initialize();
    setHeight(90);
    _picture = AddProfilePicture(*this, ui::share(0.05));
    AddDeleteButton(*this, "X", {*this, [this] { dispatch(DELETE); }})->setAnchors({.left = 5, .top = 5});
    AddRowButton(*this, 96, {*this, [this] { dispatch(ACCEPT); }})->setLabel(Loc::T("Accept", "IDS_INBOX_ITEM_ACCEPT"));

    _senderName = lib::ControlsHelper::CreateLabel({}, styles::INTERNATIONAL_MEDIUM_WHITE_LEFT_LABEL, this);
    _kindText = lib::ControlsHelper::CreateLabel({}, styles::BODY_WHITE_LEFT_LABEL, this);
    _kindText->setWrap(false);

    setAlpha(0);
    scene::tween(*this, INBOX_FADE_SECONDS).alpha(1);
}

void ListItemRendererInboxItemClass::commitData()
{
    const Sender sender = SenderOf(*item());
    const bool named = !sender.name.empty();
    _picture->setSource(sender.picture);
    _senderName->setText(sender.name);
    _senderName->setVisible(named);
    _kindText->setText(sender.kindText);

    // The kind text keeps its place under a hidden name, so that every row reads alike.
    const ui::Offset left = ui::share(INBOX_TEXT_X),
                     right = ui::share(1 - INBOX_KOI_X, INBOX_KOI_LENGTH + INBOX_TEXT_GAP);
    _senderName->setAnchors({left, right, ui::share(INBOX_NAME_Y), ui::share(1 - INBOX_KIND_Y)});
    _kindText->setAnchors({left, right, ui::share(INBOX_KIND_Y), ui::share(0.22)});

    const KoiLook look = item()->Genetics()->Look();
    CreateFishFromGenetics(
        GeneticsClass::MakeFromSkin(GameClass::Obj->Host(), look.pattern, look.base, look.spot, INBOX_KOI_XP));
}

void ListItemRendererInboxItemClass::postLayout()
{
    // The koi is placed by its origin, which is its head: centring its body there would push the head under "Accept"
    // in a narrow row.
    SetupFishAndGlow(INBOX_KOI_X * width(), height() / 2, INBOX_KOI_SCALE, INBOX_KOI_SCALE);
}

} // namespace tovan
