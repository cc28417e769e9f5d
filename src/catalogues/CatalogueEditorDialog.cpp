/*
 * Runs the editor's edit state between its controls and the derived class, which loads and stores
 * the entry. A change in either text box, or a call of MarkModified, sets modified_, and
 * UpdateButtons turns that into the state of OK and Apply. ReadTexts and ShowTexts move the texts
 * through DoDataExchange, with valid_ carrying the outcome of the checks and exchanging_ muting
 * changes the program makes itself.
 */
#include "catalogues/CatalogueEditorDialog.h"

#include "catalogues/CataloguePlacement.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

// clang-format off
BEGIN_MESSAGE_MAP(CatalogueEditorDialog, CDialog)
    ON_EN_CHANGE(CatalogueEditorDialog::NameId, OnEdited)
    ON_EN_CHANGE(CatalogueEditorDialog::ShortNameId, OnEdited)
    ON_BN_CLICKED(CatalogueEditorDialog::ApplyId, OnApply)
    ON_COMMAND(CatalogueEditorDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

CatalogueEditorDialog::CatalogueEditorDialog(const DialogTemplate* dialogTemplate, int firstTopic,
                                             int secondTopic)
    : CDialog(dialogTemplate, nullptr), sheet_(std::make_unique<PropertyPageSheet>(this, PlaceholderId)),
      firstTopic_(firstTopic), secondTopic_(secondTopic)
{
}

CatalogueEditorDialog::~CatalogueEditorDialog() = default;

void CatalogueEditorDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Cleared until both checks passed: a failed check leaves the exchange at once.
    valid_ = 0;
    DDX_Text(exchange, NameId, name_);
    DDV_TextLength(exchange, NameId, name_, 1, TextLimit);
    DDX_Text(exchange, ShortNameId, shortName_);
    DDV_TextLength(exchange, ShortNameId, shortName_, 1, TextLimit);
    valid_ = 1;
}

BOOL CatalogueEditorDialog::OnInitDialog()
{
    // Filling the edit boxes sends EN_CHANGE just as typing does; the flag makes OnEdited ignore
    // it, so a fresh editor does not start as modified.
    exchanging_ = 1;
    CDialog::OnInitDialog();
    exchanging_ = 0;
    if (HasEntry()) LoadEntry();
    CenterWindow();
    sheet_->CreateInPlaceholder();
    UpdateButtons();
    ::SetFocus(GetDlgItem(NameId));
    // FALSE tells the dialog manager that the focus is already set, otherwise it would move it to
    // its own choice.
    return FALSE;
}

void CatalogueEditorDialog::ShowTexts(const std::string& name, const std::string& shortName, bool asEdit)
{
    name_ = name;
    shortName_ = shortName;
    // For an edit the flag stays 0, so the EN_CHANGE caused by UpdateData reaches OnEdited and
    // enables the buttons.
    exchanging_ = asEdit ? 0 : 1;
    UpdateData(FALSE);
    exchanging_ = 0;
}

void CatalogueEditorDialog::SelectName()
{
    if (HWND name = GetDlgItem(NameId)) {
        ::SetFocus(name);
        ::SendMessage(name, EM_SETSEL, 0, -1);
    }
}

int CatalogueEditorDialog::ReadTexts()
{
    // Needs both: the exchange must succeed and DoDataExchange must have reached its last line.
    return UpdateData(TRUE) && valid_ ? 1 : 0;
}

void CatalogueEditorDialog::UpdateButtons()
{
    ::EnableWindow(GetDlgItem(IDOK), modified_ != 0);
    ::EnableWindow(GetDlgItem(ApplyId), modified_ != 0);
}

void CatalogueEditorDialog::OnEdited()
{
    if (exchanging_) return;
    MarkModified();
}

void CatalogueEditorDialog::MarkModified()
{
    modified_ = 1;
    UpdateButtons();
}

void CatalogueEditorDialog::OnApply()
{
    // Nothing in this class sets modified_ back to 0, so the buttons follow what StoreEntry leaves
    // in it.
    StoreEntry();
    UpdateButtons();
}

void CatalogueEditorDialog::OnOK()
{
    // A failed store keeps the window open with the texts still in it, and saved_ stays 0.
    if (!StoreEntry()) return;
    saved_ = 1;
    Close();
}

void CatalogueEditorDialog::OnCancel()
{
    Close();
}

void CatalogueEditorDialog::Close()
{
    // Ends by DestroyWindow, not EndDialog, which is meant for modal dialogs; without a window
    // there is nothing to do.
    if (GetSafeHwnd()) DestroyWindow();
}

int CatalogueEditorDialog::HelpTopic() const
{
    const int active = sheet_->GetActiveIndex();
    if (active == 0) return firstTopic_;
    if (active == 1) return secondTopic_;
    // Neither page is active, so there is no topic to name.
    return 0;
}

void CatalogueEditorDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(static_cast<DWORD_PTR>(HelpTopic()), HELP_CONTEXTPOPUP);
}
