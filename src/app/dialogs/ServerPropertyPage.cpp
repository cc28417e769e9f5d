/*
 * Edits the web server's address and port and lets the user start or stop the server from the
 * page. Start and Stop act immediately on the values in the fields, while the settings change only
 * in OnUpdate::Apply. Whether the server runs is never kept in a member: each handler asks
 * IsServerRunning again, and UpdateControls derives the buttons, fields, focus and animation from
 * the answer. Both button handlers therefore end by refreshing the controls and notifying the
 * options dialog.
 */
#include "app/dialogs/ServerPropertyPage.h"

#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/Options.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"

#include <QtGlobal>

#include <chrono>
#include <thread>

namespace
{
using namespace OptionPageStyles;

// The settings keep the address in 128 characters.
constexpr int AddressChars = 127;

const DialogTemplate webserver{Page,
                               "Webserver",
                               0,
                               0,
                               186,
                               106,
                               "MS Sans Serif",
                               8,
                               {{-1, "STATIC", "IP Address", Label, 7, 9, 42, 8},
                                {ServerPropertyPage::AddressId, "EDIT", "", Number | WS_GROUP, 52, 7, 70, 14},
                                {-1, "STATIC", "Port", Label, 7, 28, 42, 8},
                                {ServerPropertyPage::PortId, "EDIT", "", Number | ES_NUMBER, 52, 26, 25, 14},
                                {ServerPropertyPage::StartId, "BUTTON", "&Start", Push, 130, 7, 49, 14},
                                {ServerPropertyPage::StopId, "BUTTON", "S&top", Push, 130, 26, 49, 14},
                                {-1, "BUTTON", "", Group, 7, 48, 172, 51},
                                {ServerPropertyPage::AnimationId, ANIMATE_CLASS, "",
                                 WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT, 14, 58, 159, 35}}};

// The first worker reports the server running shortly after the start.
constexpr int StartPauses = 10;
// With 10 pauses of 100 ms, OnStart waits about one second at most.
constexpr std::chrono::milliseconds StartPause(100);

} // namespace

// Outside any namespace, as Qt's resource registration needs.
static void InitAppDialogsResources()
{
    // Qt resources linked in from a static library are not registered by themselves; this call
    // does it.
    Q_INIT_RESOURCE(AppDialogsResources);
}

ServerPropertyPage::ServerPropertyPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(ServerPropertyPage::TemplateId, webserver), captionId),
      address_(GetOptions().GetServerAddress()), port_(GetOptions().GetServerPort()), update_(this)
{
    *update = &update_;
}

// clang-format off
BEGIN_MESSAGE_MAP(ServerPropertyPage, CPropertyPage)
    ON_EN_CHANGE(ServerPropertyPage::AddressId, OnChange)
    ON_EN_CHANGE(ServerPropertyPage::PortId, OnChange)
    ON_BN_CLICKED(ServerPropertyPage::StartId, OnStart)
    ON_BN_CLICKED(ServerPropertyPage::StopId, OnStop)
END_MESSAGE_MAP()
// clang-format on

BOOL ServerPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // A function-local static runs its initialiser once per process, so reopening the page does
    // not register the resources again. This must come before the animation is opened below.
    static const bool resources = (InitAppDialogsResources(), true);
    static_cast<void>(resources);
    animation_.Open(AnimationResourceId);
    // Moves the focus to Start or Stop, which is why this method returns FALSE: TRUE would let the
    // dialog manager set the focus to its own choice.
    UpdateControls();
    update_.SetInitialized();
    // The focus is set.
    return FALSE;
}

void ServerPropertyPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, AnimationId, animation_);
    DDX_Text(exchange, AddressId, address_);
    // Each DDV check directly follows the DDX call of its field, because a failed check returns
    // the focus to the control exchanged last.
    DDV_MaxChars(exchange, address_, AddressChars);
    DDX_Text(exchange, PortId, port_);
    DDV_MinMaxInt(exchange, port_, 1, 65535);
}

void ServerPropertyPage::OnChange()
{
    SetModified();
    NotifyOptionPageChanged(&update_);
}

void ServerPropertyPage::OnStart()
{
    // The fields are read only when a start is possible. If validation fails, the start is skipped
    // and the members are not used.
    if (!IsServerRunning() && UpdateData(TRUE)) {
        if (StartServer(address_.c_str(), port_, GetOribastContextProvider())) {
            // StartServer can return before the server reports itself running, so this polls
            // briefly; otherwise UpdateControls would show it as stopped. The wait blocks the user
            // interface and ends at the first positive answer.
            for (int pause = 0; pause < StartPauses && !IsServerRunning(); ++pause)
                std::this_thread::sleep_for(StartPause);
        } else {
            const std::string text =
                "The server could not start on address " + address_ + ", port " + std::to_string(port_) + ".";
            AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
        }
    }
    // Runs after success, failure and refused input alike, so the controls show the actual state.
    UpdateControls();
    NotifyOptionPageChanged(&update_);
}

void ServerPropertyPage::OnStop()
{
    if (IsServerRunning()) ReleaseServer();
    UpdateControls();
    NotifyOptionPageChanged(&update_);
}

void ServerPropertyPage::UpdateControls()
{
    const BOOL running = IsServerRunning() ? TRUE : FALSE;
    ::EnableWindow(GetDlgItem(StartId), !running);
    ::EnableWindow(GetDlgItem(StopId), running);
    ::EnableWindow(GetDlgItem(AddressId), !running);
    ::EnableWindow(GetDlgItem(PortId), !running);
    ::SetFocus(GetDlgItem(running ? StopId : StartId));
    // Plays from frame 0 to the last frame (0xFFFF) and repeats until stopped (-1).
    if (running)
        animation_.Play(0, 0xFFFF, static_cast<UINT>(-1));
    else
        animation_.Stop();
}

int ServerPropertyPage::OnUpdate::Apply()
{
    if (!IsInitialized()) return 1;
    auto* page = static_cast<ServerPropertyPage*>(GetPage());
    // An invalid port such as 0 or 70000 fails the exchange, and no setting is changed.
    if (!page->UpdateData(TRUE)) return 0;
    Options& o = GetOptions();
    o.SetServerAddress(page->address_.c_str());
    o.SetServerPort(page->port_);
    // Stores the state at this moment, not the button pressed last.
    o.SetServerRunning(IsServerRunning());
    return 1;
}
