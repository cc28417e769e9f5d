/*
 * Gathers seven option pages in one modal dialog and applies them together. Each page puts a
 * pointer to its apply object into updates_, and the dialog registers itself as their context. A
 * page's change then comes back through OptionChanged and enables OK, and OnOK calls the apply
 * objects in page order. That order also selects the help topic and gives the remembered index its
 * meaning, so these must be changed together.
 */
#include "app/dialogs/OptionsDialog.h"

#include "app/dialogs/CapacityMatchingPage.h"
#include "app/dialogs/ColorPage.h"
#include "app/dialogs/MiscPage.h"
#include "app/dialogs/OnUpdateOptionPage.h"
#include "app/dialogs/ProjectOptionsPage.h"
#include "app/dialogs/ServerPropertyPage.h"
#include "app/dialogs/SpecialDayPage.h"
#include "app/dialogs/WeekEndPage.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// The placeholder is neither visible nor enabled; it marks where the sheet goes. It ends at 3 +
// 176 = 179, above the buttons at 184.
const DialogTemplate options{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                             "Options",
                             0,
                             0,
                             372,
                             204,
                             "MS Sans Serif",
                             8,
                             {{OptionsDialog::PlaceholderId, "STATIC", "", WS_DISABLED, 3, 3, 366, 176},
                              {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 207, 184, 50, 14},
                              {IDCANCEL, "BUTTON", "Cancel", tab, 261, 184, 50, 14},
                              {OptionsDialog::HelpId, "BUTTON", "Help", tab, 315, 184, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(OptionsDialog::TemplateId), options);
}

// The page that was active when the dialog last closed, for as long as the program runs.
int& RememberedPage()
{
    // A function-local static starts at 0, the first page, and outlives each dialog object.
    static int page = 0;
    return page;
}

// One topic per page, in the order the constructor adds them: index 5, the CapacityMatchingPage,
// gives 179.
constexpr std::array<int, OptionsDialog::PageCount> helpTopics{169, 171, 172, 173, 174, 179, 176};
} // namespace

OptionsDialog::OptionsDialog(CWnd* parent)
    : CDialog(Registered(), parent), sheet_(std::make_unique<PropertyPageSheet>(this, PlaceholderId))
{
    sheet_->AddDialogPage(new MiscPage(231, &updates_[0]));
    sheet_->AddDialogPage(new ColorPage(218, &updates_[1]));
    sheet_->AddDialogPage(new WeekEndPage(230, &updates_[2]));
    sheet_->AddDialogPage(new SpecialDayPage(228, &updates_[3]));
    sheet_->AddDialogPage(new ProjectOptionsPage(233, &updates_[4]));
    sheet_->AddDialogPage(new CapacityMatchingPage(235, &updates_[5]));
    sheet_->AddDialogPage(new ServerPropertyPage(234, &updates_[6]));
    // Runs after the pages are built, since their constructors fill the slots.
    for (OnUpdateOptionPage* update : updates_)
        update->SetContext(this);
}

OptionsDialog::~OptionsDialog() = default;

// clang-format off
BEGIN_MESSAGE_MAP(OptionsDialog, CDialog)
    ON_COMMAND(OptionsDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

int OptionsDialog::HelpTopic(int page)
{
    // An index outside 0 to PageCount - 1, such as -1, gives 0 instead of reading beyond the
    // array.
    return page >= 0 && page < PageCount ? helpTopics[static_cast<std::size_t>(page)] : 0;
}

BOOL OptionsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    sheet_->CreateInPlaceholder();
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    // Comes after OK is disabled: if the remembered page is the ColorPage, initialising it reports
    // a change that enables OK, and the reverse order would cancel that.
    sheet_->SetActivePage(RememberedPage());
    return TRUE;
}

void OptionsDialog::RememberActivePage()
{
    RememberedPage() = sheet_->GetActiveIndex();
}

void OptionsDialog::OnOK()
{
    RememberActivePage();
    // The first page that returns 0 ends the loop, and the dialog stays open for the user to
    // correct the value.
    for (OnUpdateOptionPage* update : updates_)
        if (!update->Apply()) return;
    EndDialog(IDOK);
}

void OptionsDialog::OnCancel()
{
    RememberActivePage();
    EndDialog(IDCANCEL);
}

void OptionsDialog::OptionChanged()
{
    ::EnableWindow(GetDlgItem(IDOK), TRUE);
}

void OptionsDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(static_cast<DWORD_PTR>(HelpTopic(sheet_->GetActiveIndex())), HELP_CONTEXTPOPUP);
}

void ShowOptionsDialog()
{
    OptionsDialog dialog(AfxGetMainWnd());
    dialog.DoModal();
}
