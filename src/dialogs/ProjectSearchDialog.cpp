/*
 * Searches for stored projects and hands one to the caller. Typing discards the old results and
 * enables Search; a search fills candidates_, which owns the results, while the list's rows only
 * point at them. Confirming moves the chosen candidate into confirmed_, where TakeSelected picks
 * it up after the modal loop. The default button follows these steps, so Enter does what comes
 * next.
 */
#include "dialogs/ProjectSearchDialog.h"

#include "controls/ObjectListBoxColumn.h"
#include "db/projects/ProjectSearch.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
using D = ProjectSearchDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
// The two header statics lack WS_VISIBLE: they never show and serve only to give the list's
// columns their extents.
const DialogTemplate search{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Search",
    0,
    0,
    264,
    127,
    "MS Sans Serif",
    8,
    {{D::TextId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, 7, 7, 196, 14},
     {D::SearchId, "BUTTON", "&Search", tab, 207, 7, 50, 14},
     {D::ShortTitleHeaderId, "STATIC", "Static", SS_LEFT | WS_DISABLED, 6, 24, 32, 8},
     {D::TitleHeaderId, "STATIC", "Static", SS_LEFT | WS_DISABLED, 43, 24, 160, 8},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT, 7,
      26, 196, 94},
     {IDOK, "BUTTON", "S&elect", tab | BS_DEFPUSHBUTTON | WS_GROUP, 207, 26, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 207, 44, 50, 14},
     {D::HelpId, "BUTTON", "&Help", tab, 207, 106, 50, 14}}};

// DT_NOPREFIX draws an ampersand in a title as it is, instead of underlining the next letter.
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

void WriteShortTitle(ProjectCandidate* candidate, char* buffer, int size)
{
    // Cuts a long text to fit: a size of 8 leaves 7 characters and the terminating zero.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", candidate->shortTitle);
}

void WriteTitle(ProjectCandidate* candidate, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s", candidate->title);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ProjectSearchDialog, CDialog)
    ON_EN_CHANGE(ProjectSearchDialog::TextId, OnTextChanged)
    ON_BN_CLICKED(ProjectSearchDialog::SearchId, OnSearch)
    ON_LBN_SELCHANGE(ProjectSearchDialog::ListId, OnSelectionChanged)
    ON_LBN_DBLCLK(ProjectSearchDialog::ListId, OnDoubleClicked)
    ON_COMMAND(ProjectSearchDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

ProjectSearchDialog::ProjectSearchDialog(CWnd* parent)
    : CDialog(RegisteredDialogTemplate(static_cast<int>(TemplateId), search), parent), list_(this, ListId)
{
    list_.AppendColumn(new ObjectListBoxColumn<ProjectCandidate>(
        ShortTitleHeaderId, Representation<ProjectCandidate>(&WriteShortTitle), leftText));
    list_.AppendColumn(new ObjectListBoxColumn<ProjectCandidate>(
        TitleHeaderId, Representation<ProjectCandidate>(&WriteTitle), leftText));
}

BOOL ProjectSearchDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list box exists only once the template's controls have been created, so the list object
    // is attached here, not in the constructor.
    list_.SubclassWindow(GetDlgItem(ListId));
    ::EnableWindow(GetDlgItem(SearchId), FALSE);
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    CenterWindow();
    GotoDlgCtrl(GetDlgItem(TextId));
    return FALSE;
}

void ProjectSearchDialog::Discard()
{
    // The rows go first, because they point into candidates_; the other order would leave them
    // pointing at deleted objects for a moment.
    list_.Clear();
    candidates_.clear();
    selected_ = nullptr;
}

void ProjectSearchDialog::OnTextChanged()
{
    Discard();
    ::EnableWindow(GetDlgItem(SearchId), TRUE);
    // Enter now starts the search.
    SendMessage(DM_SETDEFID, SearchId, 0);
}

void ProjectSearchDialog::OnSearch()
{
    ::EnableWindow(GetDlgItem(SearchId), FALSE);
    {
        CWaitCursor wait;
        // Holds 511 characters and the terminating zero; GetWindowText cuts longer input.
        char text[512] = {};
        ::GetWindowText(GetDlgItem(TextId), text, sizeof text);
        // Only candidates added by this search get a row. With 2 held before and 5 after, rows are
        // added for indexes 2 to 4.
        const std::size_t before = candidates_.size();
        SearchProjects(text, candidates_);
        // Redrawing is off while the rows go in, so the list is not painted for each one.
        list_.SetRedrawFlag(0);
        for (std::size_t i = before; i < candidates_.size(); ++i)
            list_.AddObject(candidates_[i].get());
        list_.SetRedrawFlag(1);
    }
    // Nothing is selected yet, so Enter closes the dialog until a row is chosen.
    SendMessage(DM_SETDEFID, IDCANCEL, 0);
}

void ProjectSearchDialog::OnSelectionChanged()
{
    selected_ = list_.GetSelected();
    ::EnableWindow(GetDlgItem(IDOK), selected_ != nullptr);
    if (selected_) SendMessage(DM_SETDEFID, IDOK, 0);
}

void ProjectSearchDialog::OnDoubleClicked()
{
    // Read again from the list, so a double click that hits no row does not confirm.
    selected_ = list_.GetSelected();
    if (selected_) OnOK();
}

void ProjectSearchDialog::OnOK()
{
    // EndDialog only marks the modal loop to end; the window lives on until this handler returns,
    // so the list can still be changed below.
    EndDialog(IDOK);
    auto it = std::find_if(candidates_.begin(), candidates_.end(),
                           [this](const auto& candidate) { return candidate.get() == selected_; });
    // Reached when nothing is selected: the dialog still ends with IDOK, and TakeSelected gives
    // null.
    if (it == candidates_.end()) return;
    // Moving the pointer does not move the object, so selected_ still names it for the list. The
    // row must go before erase drops the emptied entry.
    confirmed_ = std::move(*it);
    list_.Remove(selected_);
    candidates_.erase(it);
    selected_ = nullptr;
}

std::unique_ptr<ProjectCandidate> ProjectSearchDialog::TakeSelected()
{
    // Gives the candidate up, so a second call returns null.
    return std::move(confirmed_);
}

void ProjectSearchDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(155, HELP_CONTEXTPOPUP);
}

std::unique_ptr<ProjectCandidate> RunProjectSearch()
{
    ProjectSearchDialog dialog(AfxGetMainWnd());
    if (dialog.DoModal() != IDOK) return nullptr;
    // Taken before the local dialog is destroyed along with its remaining candidates.
    return dialog.TakeSelected();
}
