#include "tovan/screens/menu/PopupSupportClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "platform/scene/Quad.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/net/ServerResponseEvent.h"
#include "tovan/screens/menu/SupportLog.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Styles.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan {

namespace {

using lib::ControlsHelper;
using lib::Loc;
using ui::share;

// Of the canvas's height.
constexpr double TITLE_TOP = 0.03, EMAIL_TOP = 0.1, LOG_TOP = 0.16, MESSAGE_HEIGHT = 0.1, INSET = 0.005;
/// Of its width.
constexpr double EMAIL_LEFT = 0.2;
constexpr double TEXT_MARGIN = 12;
constexpr double SCROLL_SECONDS = 0.2;
/// Above the e-mail field, the form's panel reaches this much higher.
constexpr double PANEL_OVERHANG = 10;
/// Enough that nothing of the screen beneath the pop-up shows through the form.
constexpr double PANEL_ALPHA = 0.92;

} // namespace

void PopupSupportClass::ShowNoConnection(core::Callback<> onOk)
{
    GameClass::ShowAlertOk(
        Loc::T("There is no connection to the Server at the moment. Please try again when you have a connection.",
               "IDS_SUPPORT_NO_CONNECTION_MESSAGE"),
        {}, lib::AlertType::ALERT_INFO, std::move(onOk));
}

void PopupSupportClass::initialize()
{
    PopupBaseClass::initialize();
    _title->setText(Loc::T("Support", "IDS_SUPPORT_TITLE"));
    AddPanel();
    AddEmailField();
    AddLog();
    AddMessageField();

    ServerInterfaceClass& server = GameClass::Obj->ServerPhp();
    server.listen(ServerResponseEvent::GET_SUPPORT_HISTORY, *this,
                  &PopupSupportClass::GetSupportHistory_CompleteHandler);
    // The offline answer comes inside the call, and its alert belongs above this pop-up, which is not shown yet.
    core::Scheduler::current().callLater({*this, [&server] { server.GetSupportHistory(); }});
}

void PopupSupportClass::InitialiseTitleLayout()
{
    _title->setAnchors({.top = share(TITLE_TOP), .horizontalCentre = 0});
}

void PopupSupportClass::AddPanel()
{
    // The pop-up's own ground lets the screen beneath it show a little, which neither the title nor the form's text can
    // take: the help screen's lettering would run through them.
    if (_background)
        _background->setAlpha(1);
    const auto ground = scene::make<scene::Quad>(1, 1, styles::PANEL);
    ground->setAlpha(PANEL_ALPHA);
    const auto panel = ControlsHelper::CreateLayoutGroup({}, this);
    panel->setName("supportPanel");
    panel->setBackground(ground);
    panel->setTouchable(false);
    panel->setAnchors({.left = 0, .right = 0, .top = share(EMAIL_TOP, -PANEL_OVERHANG), .bottom = 0});
}

void PopupSupportClass::AddEmailField()
{
    const double inset = INSET * height();
    _email = ControlsHelper::CreateTextInput({}, {}, this);
    _email->setName("emailInput");
    _email->setMaxChars(CommandForm::SupportMessage::MOST_EMAIL_CHARACTERS);
    _email->setAnchors({share(EMAIL_LEFT, inset), inset, share(EMAIL_TOP, inset), share(1 - LOG_TOP, inset)});
    const auto label =
        ControlsHelper::CreateLabel(Loc::T("Email:", "IDS_SUPPORT_EMAIL"), styles::BODY_WHITE_LEFT_LABEL, this);
    label->setWrap(false);
    label->setAnchors(
        {.left = inset + TEXT_MARGIN, .right = share(1 - EMAIL_LEFT), .verticalCentre = ui::from(*_email)});
}

void PopupSupportClass::AddLog()
{
    const double inset = INSET * height();
    _log = addChild(scene::make<ui::ScrollText>());
    _log->setPadding(ui::Insets::all(TEXT_MARGIN));
    _log->setAnchors({inset, inset, share(LOG_TOP, inset), share(MESSAGE_HEIGHT, inset)});
    _log->label().setFormat(theme::Lettering(18, styles::WHITE, host::TextAlign::Left));
    _log->label().setText(Loc::T("Loading...", "IDS_SUPPORT_LOADING"));
}

void PopupSupportClass::AddMessageField()
{
    const double inset = INSET * height();
    const double side = MESSAGE_HEIGHT * height();
    _message = ControlsHelper::CreateTextInput({}, styles::MULTILINE_TEXT_INPUT, this);
    _message->setName("messageInput");
    _message->setMaxChars(CommandForm::SupportMessage::MOST_TEXT_CHARACTERS);
    _message->setAnchors({inset, side + inset, share(1 - MESSAGE_HEIGHT, inset), inset});

    _send = ControlsHelper::CreateButton({.label = Loc::T("Send", "IDS_SUPPORT_SEND_BUTTON"),
                                          .handler = {*this, &PopupSupportClass::SendButtonTriggeredHandler},
                                          .parent = this});
    // The skin's clear margin is its inset.
    _send->setSize(side + inset, side + inset);
    _send->setPadding(ui::Insets::all(TEXT_MARGIN));
    _send->setAnchors({.right = 0, .bottom = -inset / 2});
    _send->setEnabled(false);
}

void PopupSupportClass::GetSupportHistory_CompleteHandler(const ServerResponseEvent& answer)
{
    if (answer.Result() != ResultCode::OK)
        return;
    const auto history = CommandAnswer::SupportHistory::Read(answer.data);
    if (history.offline) {
        ShowNoConnection({*this, [this] { Hide(); }});
        return;
    }
    if (history.email)
        _email->setText(*history.email);
    _log->label().setHtml(true);
    _log->label().setText(SupportLog::FormatHistory(history.messages, GameClass::Obj->ServerTimeNow()));
    _send->setEnabled(true);
    // The log measures its new text now, so that it draws only where it scrolls to. It glides over its last page
    // alone: on its way from the start of a long history, it would draw every page that it passed.
    _log->label().validate();
    _log->invalidate();
    const double end = _log->maxScrollPosition();
    _log->scrollTo(std::max(_log->scrollPosition(), end - _log->height()));
    _log->scrollTo(end, SCROLL_SECONDS);
}

void PopupSupportClass::SendButtonTriggeredHandler()
{
    if (_message->text().empty())
        return;
    // The server client only learns of a lost network from a request that fails.
    if (GameClass::Obj->ServerIsOffline() || !GameClass::Obj->ClientPlatform().HasNetworkConnection()) {
        ShowNoConnection();
        return;
    }
    GameClass::Obj->ServerPhp().SendSupportMessage(_email->text(), _message->text());
    const int now = GameClass::Obj->ServerTimeNow();
    _log->label().setText(_log->label().text() + SupportLog::FormatMessage(false, _message->text(), now, now));
    _message->setText({});
}

} // namespace tovan
