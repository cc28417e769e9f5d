#include "app/dialogs/ServerPropertyPage.h"

#include "app/dialogs/OptionPageStyles.h"
#include "app/settings/Options.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/Dialog.h"
#include "platform/win/MessageBox.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"

namespace
{
using namespace OptionPageStyles;

// The settings keep the address in 128 characters.
constexpr int AddressChars = 127;

const DialogTemplate webserver{
    Page,
    "Webserver",
    0,
    0,
    345,
    120,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Address", Label, 7, 9, 50, 8},
     {ServerPropertyPage::AddressId, "EDIT", "", Number | WS_GROUP, 60, 7, 120, 12},
     {-1, "STATIC", "Port", Label, 7, 27, 50, 8},
     {ServerPropertyPage::PortId, "EDIT", "", Number, 60, 25, 50, 12},
     {ServerPropertyPage::StartId, "BUTTON", "S&tart", Push, 60, 45, 50, 14},
     {ServerPropertyPage::StopId, "BUTTON", "St&op", Push, 114, 45, 50, 14}}};

} // namespace

ServerPropertyPage::ServerPropertyPage(UINT captionId, OnUpdateOptionPage** update)
    : CPropertyPage(RegisteredPage(ServerPropertyPage::TemplateId, webserver), captionId),
      address_(GetOptions().GetServerAddress()), port_(GetOptions().GetServerPort()), update_(this)
{
    *update = &update_;
}

BEGIN_MESSAGE_MAP(ServerPropertyPage, CPropertyPage)
ON_EN_CHANGE(ServerPropertyPage::AddressId, OnChange)
ON_EN_CHANGE(ServerPropertyPage::PortId, OnChange)
ON_BN_CLICKED(ServerPropertyPage::StartId, OnStart)
ON_BN_CLICKED(ServerPropertyPage::StopId, OnStop)
END_MESSAGE_MAP()

BOOL ServerPropertyPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    UpdateButtons();
    update_.SetInitialized();
    return result;
}

void ServerPropertyPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Text(exchange, AddressId, address_);
    DDV_MaxChars(exchange, address_, AddressChars);
    DDX_Text(exchange, PortId, port_);
    DDV_MinMaxInt(exchange, port_, 1, 65535);
}

void ServerPropertyPage::OnChange()
{
    NotifyOptionPageChanged(&update_);
}

void ServerPropertyPage::OnStart()
{
    if (!UpdateData(TRUE)) return;
    if (!StartServer(address_.c_str(), port_, GetOribastContextProvider())) {
        const std::string text =
            "The server could not start on address " + address_ + ", port " + std::to_string(port_) + ".";
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
    }
    UpdateButtons();
    NotifyOptionPageChanged(&update_);
}

void ServerPropertyPage::OnStop()
{
    ReleaseServer();
    UpdateButtons();
    NotifyOptionPageChanged(&update_);
}

void ServerPropertyPage::UpdateButtons()
{
    const int running = IsServerRunning();
    ::EnableWindow(GetDlgItem(StartId), running ? FALSE : TRUE);
    ::EnableWindow(GetDlgItem(StopId), running ? TRUE : FALSE);
}

int ServerPropertyPage::OnUpdate::Apply()
{
    if (!IsInitialized()) return 1;
    auto* page = static_cast<ServerPropertyPage*>(GetPage());
    if (!page->UpdateData(TRUE)) return 0;
    Options& o = GetOptions();
    o.SetServerAddress(page->address_.c_str());
    o.SetServerPort(page->port_);
    o.SetServerRunning(IsServerRunning());
    return 1;
}
