/*
 * Narrows a caller's list of template records to those the user ticks in a modal dialog. The
 * constructor wraps each record in a row that items_ owns, OnInitDialog lends these rows to the
 * list box, and OnOK writes the ticked ones back. The caller's vector is held by reference and
 * changed only in OnOK, so it must outlive the dialog and stays as it was on any other way out.
 */
#include "allocation/ui/GenerateDialog.h"

#include "app/settings/Options.h"
#include "controls/ObjectListBoxCheckColumn.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/plan/DutyTemplateID.h"
#include "core/time/DateTexts.h"
#include "core/time/LastDayOf.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/WinStyles.h"

#include <cstdio>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
// The check label lacks WS_VISIBLE, so its caption "Static" does not show. Positions and sizes are
// dialog units and scale with the font named here.
const DialogTemplate useTemplates{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Use templates",
    0,
    0,
    266,
    127,
    "MS Sans Serif",
    8,
    {{IDOK, "BUTTON", "&Generate", tab | BS_DEFPUSHBUTTON, 94, 106, 52, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 151, 106, 52, 14},
     {GenerateDialog::CheckLabelId, "STATIC", "Static", SS_LEFT, 7, 7, 17, 8},
     {GenerateDialog::TitleLabelId, "STATIC", "Template", text, 25, 7, 140, 8},
     {GenerateDialog::FromLabelId, "STATIC", "From", text, 169, 7, 38, 8},
     {GenerateDialog::ToLabelId, "STATIC", "To", text, 212, 7, 38, 8},
     {GenerateDialog::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7, 18, 252,
      78},
     {GenerateDialog::DoNotDisplayId, "BUTTON", "&Do not display this dialog again",
      tab | BS_AUTOCHECKBOX | BS_MULTILINE | BS_TOP, 7, 106, 78, 20},
     {GenerateDialog::HelpId, "BUTTON", "&Help", tab, 208, 106, 51, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(GenerateDialog::TemplateId), useTemplates);
}

void WriteDate(const Time& day, char* buffer, int size)
{
    FormatShortDate(day, buffer, size);
}
} // namespace

// The check box says the opposite of the stored option: a stored 1 starts it as 0, and OnOK turns
// it round again when saving.
GenerateDialog::GenerateDialog(std::vector<DutyTemplateID*>& covering, CWnd* parent)
    : CDialog(Registered(), parent), list_(this, ListId), covering_(covering),
      doNotDisplay_(GetOptions().GetShowGenerateDialog() ? 0 : 1)
{
    list_.AppendColumn(new ObjectListBoxCheckColumn<TemplateChecked>(
        CheckLabelId, [](TemplateChecked* item) { return item->checked; },
        [](TemplateChecked* item) { item->checked = item->checked ? 0 : 1; }));
    list_.AppendColumn(new ObjectListBoxColumn<TemplateChecked>(
        TitleLabelId, Representation<TemplateChecked>(WriteTitle), DT_LEFT));
    list_.AppendColumn(new ObjectListBoxColumn<TemplateChecked>(
        FromLabelId, Representation<TemplateChecked>(WriteFrom), DT_LEFT));
    list_.AppendColumn(new ObjectListBoxColumn<TemplateChecked>(
        ToLabelId, Representation<TemplateChecked>(WriteTo), DT_LEFT));
    // items_ keeps the caller's order, so the ticked records go back in that order too.
    for (DutyTemplateID* record : covering)
        items_.push_back(std::make_unique<TemplateChecked>(record));
}

// The rows point at the items, which go with the dialog.
GenerateDialog::~GenerateDialog()
{
    // A dialog that was never shown has no list window to empty. Where there is one, its rows go
    // before the items they point at are freed.
    if (list_.m_hWnd) list_.RemoveAll(0);
    items_.clear();
}

// clang-format off
BEGIN_MESSAGE_MAP(GenerateDialog, CDialog)
    ON_COMMAND(GenerateDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

BOOL GenerateDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The control must be subclassed before rows are added, because list_ works on its window.
    list_.SubclassWindow(GetDlgItem(ListId));
    // Redrawing is off while the rows go in, so the list is not painted anew for each.
    list_.SetRedrawFlag(0);
    for (const auto& item : items_)
        list_.AddObject(item.get());
    list_.SetRedrawFlag(1);
    return TRUE;
}

void GenerateDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Check(exchange, DoNotDisplayId, doNotDisplay_);
}

void GenerateDialog::OnOK()
{
    // Runs DoDataExchange to fetch the check box. If that fails the dialog stays open with nothing
    // changed.
    if (!UpdateData(TRUE)) return;
    // With records A, B and C and only B unticked, the list becomes A, C. With nothing ticked it
    // ends up empty, and the dialog still answers IDOK.
    covering_.clear();
    for (const auto& item : items_)
        if (item->checked) covering_.push_back(item->record);
    GetOptions().SetShowGenerateDialog(doNotDisplay_ ? 0 : 1);
    EndDialog(IDOK);
}

// Topic 75 as a pop-up.
void GenerateDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(75, HELP_CONTEXTPOPUP);
}

void GenerateDialog::WriteTitle(TemplateChecked* item, char* buffer, int size)
{
    // The title is passed as an argument, not as the format, so a percent sign in it is copied as
    // it stands; a long title is cut to size - 1 characters.
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", item->record->title.Chars());
}

void GenerateDialog::WriteFrom(TemplateChecked* item, char* buffer, int size)
{
    WriteDate(item->record->period.From(), buffer, size);
}

void GenerateDialog::WriteTo(TemplateChecked* item, char* buffer, int size)
{
    WriteDate(LastDayOf(item->record->period), buffer, size);
}

// Callers must go by the result, not by the length of the list: 1 can come with an empty list, and
// 0 leaves it untouched.
int ChooseGenerateTemplates(std::vector<DutyTemplateID*>& covering)
{
    GenerateDialog dialog(covering, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
