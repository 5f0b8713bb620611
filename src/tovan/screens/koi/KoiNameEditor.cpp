#include "tovan/screens/koi/KoiNameEditor.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "platform/core/Text.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/SessionAction.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr core::Size NAME{385.2, 38};
constexpr double SUB_LABEL_HEIGHT = 18;
constexpr std::size_t MAX_CHARACTERS = 16;
constexpr std::string_view ALLOWED_CHARACTERS = "0-9 a-zA-Z";

} // namespace

KoiNameEditor::KoiNameEditor(std::shared_ptr<GeneticsClass> koi)
    : _koi(std::move(koi)),
      _fishNameLabel(ControlsHelper::CreateLabel({}, styles::LARGE_HEADING_LABEL, this)),
      _fishNameSubLabel(ControlsHelper::CreateLabel({}, styles::TINY_WHITE_CENTER_LABEL, this))
{
    setName("koiName");
    setSize(NAME.width, NAME.height + SUB_LABEL_HEIGHT);
    _fishNameLabel->setSize(NAME.width, NAME.height);
    _fishNameSubLabel->setAnchors({.left = 0, .right = 0, .top = NAME.height, .bottom = 0});
    listen(ui::TRIGGERED, *this, &KoiNameEditor::FishNameLabelTouchTriggeredHandler);
    ShowNames(Loc::T("Click name to edit", "IDS_CLICK_NAME_TO_EDIT"));
}

void KoiNameEditor::ShowNames(std::string hintWithoutName)
{
    _fishNameLabel->setVisible(true);
    _fishNameLabel->setText(_koi->DisplayName());
    _fishNameSubLabel->setText(_koi->AltName().empty() ? std::move(hintWithoutName) : _koi->DisplayDefaultName());
}

void KoiNameEditor::FishNameLabelTouchTriggeredHandler()
{
    if (_fishNameTextInput)
        return;
    _fishNameLabel->setVisible(false);
    _fishNameTextInput = ControlsHelper::CreateTextInput(Loc::T("new name", "IDS_NEW_KOI_NAME"), {}, this);
    _fishNameTextInput->setSize(NAME.width, NAME.height);
    _fishNameTextInput->setMaxChars(MAX_CHARACTERS);
    _fishNameTextInput->setRestriction(ALLOWED_CHARACTERS);
    // A name given elsewhere may be longer. The field holds what it can take; an edit keeps what it holds, and a name
    // left as it was stays whole.
    _startingText = core::encodeUtf8(core::decodeUtf8(_koi->AltName()).substr(0, MAX_CHARACTERS));
    _fishNameTextInput->setText(_startingText);
    for (const std::string_view ending : {ui::ENTER, ui::FOCUS_OUT})
        _fishNameTextInput->listen(ending, *this, &KoiNameEditor::FishNameTextEnterKeyHandler);
    _fishNameTextInput->setFocus();
}

void KoiNameEditor::FishNameTextEnterKeyHandler()
{
    const auto input = std::exchange(_fishNameTextInput, nullptr);
    if (!input)
        return;
    // A name of blanks would leave nothing to see.
    const bool blank = input->text().find_first_not_of(' ') == std::string::npos;
    // A name that the server would not take, kept from before it refused one, goes as the field holds it.
    const bool keptWhole =
        input->text() == _startingText && _koi->SVR_alt_name().size() <= SessionAction::Rename::LONGEST_ALT_NAME;
    if (!keptWhole)
        _koi->SetAltName(blank ? "" : input->text());
    input->dispose();
    ShowNames({});
    GameClass::Obj->GameData().CurrentSession()->AddAction(SessionAction::Rename{_koi->Fid(), _koi->SVR_alt_name()});
}

} // namespace tovan
