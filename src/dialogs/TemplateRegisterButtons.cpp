/*
 * Routes the list's and buttons' messages to handlers, of which New, Edit, Delete and Open are
 * left to the derived dialog. The enabled state of the buttons follows HasSelection, asked afresh
 * on each update.
 */
#include "dialogs/TemplateRegisterButtons.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/windows/Window.h"

// clang-format off
BEGIN_MESSAGE_MAP(TemplateRegisterButtons, CDialog)
    ON_LBN_SELCHANGE(TemplateRegisterButtons::ListId, OnSelectionChange)
    ON_BN_CLICKED(TemplateRegisterButtons::NewId, OnNew)
    ON_BN_CLICKED(TemplateRegisterButtons::EditId, OnEdit)
    ON_BN_CLICKED(TemplateRegisterButtons::DeleteId, OnDelete)
    ON_BN_CLICKED(TemplateRegisterButtons::OpenId, OnOpen)
    ON_COMMAND(TemplateRegisterButtons::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

TemplateRegisterButtons::TemplateRegisterButtons(const DialogTemplate* dialogTemplate, CWnd* parent,
                                                 DWORD helpTopic)
    : CDialog(dialogTemplate, parent), helpTopic_(helpTopic)
{
}

// A list box sends no selection notice when code changes its rows, so the derived dialog also
// calls this after filling, adding and removing.
void TemplateRegisterButtons::UpdateButtons()
{
    const BOOL enable = HasSelection() ? TRUE : FALSE;
    for (const int id : {EditId, DeleteId, OpenId})
        ::EnableWindow(GetDlgItem(id), enable);
}

void TemplateRegisterButtons::OnSelectionChange()
{
    UpdateButtons();
}

void TemplateRegisterButtons::OnHelp()
{
    // Without an application object the help request is dropped.
    if (CWinApp* app = AfxGetApp()) app->WinHelp(helpTopic_, HELP_CONTEXTPOPUP);
}
