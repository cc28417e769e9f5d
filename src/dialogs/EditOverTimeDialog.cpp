/*
 * Shows one row per overtime record and writes each recognised time into the records as it is
 * typed. The list holds pointers to the elements of the caller's vector, so drawing, editing and
 * the result all work on the same objects, and the vector must not grow or shrink while the dialog
 * is open. The edit handlers read their field through ReadTimeOfDay, store the value and redraw
 * the list. Selecting a row fills the employee fields, and the selection also decides whether From
 * and To can be edited.
 */
#include "dialogs/EditOverTimeDialog.h"

#include "controls/ObjectListBoxCheckColumn.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/plan/Resource.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <cstdio>

namespace
{
using D = EditOverTimeDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
constexpr DWORD time = tab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD line = WS_VISIBLE | SS_ETCHEDHORZ;
// Positions and sizes are in dialog units, and the order of the entries is the tab order. The
// check box has no WS_VISIBLE and is therefore created hidden. The name field is visible but
// disabled, since it only shows whose hours are being edited.
const DialogTemplate overtime{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "Assign overtime",
    0,
    0,
    291,
    245,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "From", text, 7, 9, 20, 8},
     {D::FromAllId, "EDIT", "", time | WS_GROUP, 30, 7, 40, 14},
     {-1, "STATIC", "To", text, 80, 9, 12, 8},
     {D::ToAllId, "EDIT", "", time, 95, 7, 40, 14},
     {-1, "STATIC",
      "Overtime is specified as point in time.\nAll employees assigned to the projectactivity will be "
      "assigned overtime acording to these figures, unless you specify otherwise in the list below.",
      text, 7, 27, 277, 34},
     {-1, "STATIC", "", line, 7, 64, 277, 1},
     {1418, "STATIC", "Employee specific", text, 7, 70, 100, 8},
     {-1, "STATIC", "From", text, 178, 70, 50, 8},
     {-1, "STATIC", "To", text, 234, 70, 50, 8},
     {D::CheckId, "BUTTON", "", BS_AUTOCHECKBOX | WS_DISABLED, 7, 82, 14, 12},
     {D::NameId, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_DISABLED, 22, 80, 150, 14},
     {D::FromId, "EDIT", "", time, 178, 80, 50, 14},
     {D::ToId, "EDIT", "", time, 234, 80, 50, 14},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7, 98, 277,
      116},
     {-1, "STATIC", "", line, 7, 219, 277, 1},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON | WS_GROUP, 124, 225, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 178, 225, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 234, 225, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), overtime);
}

// A record without an employee gets an empty name. The name goes through "%s", so a percent sign
// in it is printed as it is, and a name longer than the buffer is cut.
void WriteName(OverTimeAssignment* record, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s",
                  record->employee ? record->employee->GetName() : "");
}

// Splits the minutes of the span into hours and minutes: 510 gives 510 / 60 = 8 and 510 % 60 = 30,
// written as "08:30". Hours are not wrapped, so 1440 minutes read "24:00" and not "00:00".
void WriteClock(const TimeSpan& span, char* buffer, int size)
{
    const int minutes = span.GetMinutes();
    std::snprintf(buffer, static_cast<size_t>(size), "%02d:%02d", minutes / 60, minutes % 60);
}

void WriteFrom(OverTimeAssignment* record, char* buffer, int size)
{
    WriteClock(record->hours.From(), buffer, size);
}

void WriteTo(OverTimeAssignment* record, char* buffer, int size)
{
    WriteClock(record->hours.To(), buffer, size);
}

// The time of day in the field; false while it is empty or not a time.
bool ReadTimeOfDay(TimeEditCtrl& field, TimeSpan& value)
{
    if (!field.Validate()) return false;
    int state = TimeEditCtrl::NotRecognised;
    // The call must succeed and also report Recognised; only then may the caller use value.
    return field.GetTime(value, state) && state == TimeEditCtrl::Recognised;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditOverTimeDialog, CDialog)
    ON_EN_CHANGE(EditOverTimeDialog::FromAllId, OnFromForAll)
    ON_EN_CHANGE(EditOverTimeDialog::ToAllId, OnToForAll)
    ON_EN_CHANGE(EditOverTimeDialog::FromId, OnFromOfSelected)
    ON_EN_CHANGE(EditOverTimeDialog::ToId, OnToOfSelected)
    ON_LBN_SELCHANGE(EditOverTimeDialog::ListId, OnSelectionChanged)
    ON_COMMAND(EditOverTimeDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

EditOverTimeDialog::EditOverTimeDialog(std::vector<OverTimeAssignment>& records, CWnd* parent)
    : CDialog(Registered(), parent), list_(this, ListId), records_(&records)
{
    // The first function reads the record's flag and the second flips it: 0 becomes 1, and a value
    // other than 0 becomes 0. The flip goes straight into the caller's record.
    list_.AppendColumn(new ObjectListBoxCheckColumn<OverTimeAssignment>(
        CheckId, [](OverTimeAssignment* record) { return record->selected; },
        [](OverTimeAssignment* record) { record->selected = record->selected ? 0 : 1; }));
    list_.AppendColumn(new ObjectListBoxColumn<OverTimeAssignment>(
        NameId, Representation<OverTimeAssignment>(&WriteName), DT_LEFT | DT_SINGLELINE | DT_NOPREFIX));
    list_.AppendColumn(new ObjectListBoxColumn<OverTimeAssignment>(
        FromId, Representation<OverTimeAssignment>(&WriteFrom), DT_RIGHT | DT_SINGLELINE));
    list_.AppendColumn(new ObjectListBoxColumn<OverTimeAssignment>(
        ToId, Representation<OverTimeAssignment>(&WriteTo), DT_RIGHT | DT_SINGLELINE));
}

// Ties the control windows to the members that the handlers work with. Until this has run, list_
// and the four time fields have no window.
void EditOverTimeDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, FromAllId, fromAll_);
    DDX_Control(exchange, ToAllId, toAll_);
    DDX_Control(exchange, FromId, from_);
    DDX_Control(exchange, ToId, to_);
    DDX_Control(exchange, ListId, list_);
}

BOOL EditOverTimeDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, so it has to come before the list is filled.
    CDialog::OnInitDialog();
    // Redrawing is held back while the rows go in, so the list need not repaint for each one.
    list_.SetRedrawFlag(0);
    for (OverTimeAssignment& record : *records_)
        list_.AddObject(&record);
    list_.SetRedrawFlag(1);
    ::EnableWindow(GetDlgItem(NameId), FALSE);
    // Comes after the filling, because it looks at the list's selection; with no row selected,
    // From and To start disabled.
    EnableEmployeeFields();
    SendMessage(DM_SETDEFID, IDOK);
    GotoDlgCtrl(GetDlgItem(FromAllId));
    // FALSE tells Windows that the focus has been set here; TRUE would move it to the control of
    // the system's choice.
    return FALSE;
}

void EditOverTimeDialog::EnableEmployeeFields()
{
    const BOOL selected = list_.GetSelected() != nullptr;
    ::EnableWindow(GetDlgItem(FromId), selected);
    ::EnableWindow(GetDlgItem(ToId), selected);
}

// Runs on each change of the text, so a half-typed time is passed over until the field recognises
// it. The value then replaces From in all records, including those set one by one before and those
// whose check box is off.
void EditOverTimeDialog::OnFromForAll()
{
    TimeSpan value;
    if (!ReadTimeOfDay(fromAll_, value)) return;
    for (OverTimeAssignment& record : *records_)
        record.hours.FromRef() = value;
    list_.InvalidateBox();
}

// Works like OnFromForAll but touches only the To end, so From times entered per row survive.
void EditOverTimeDialog::OnToForAll()
{
    TimeSpan value;
    if (!ReadTimeOfDay(toAll_, value)) return;
    for (OverTimeAssignment& record : *records_)
        record.hours.ToRef() = value;
    list_.InvalidateBox();
}

void EditOverTimeDialog::OnFromOfSelected()
{
    OverTimeAssignment* record = list_.GetSelected();
    TimeSpan value;
    // Without a selected row there is no record to write to, and the entry is ignored.
    if (!record || !ReadTimeOfDay(from_, value)) return;
    record->hours.FromRef() = value;
    list_.InvalidateBox();
}

void EditOverTimeDialog::OnToOfSelected()
{
    OverTimeAssignment* record = list_.GetSelected();
    TimeSpan value;
    if (!record || !ReadTimeOfDay(to_, value)) return;
    record->hours.ToRef() = value;
    list_.InvalidateBox();
}

void EditOverTimeDialog::OnSelectionChanged()
{
    // The row is already selected when its fields are filled. If a field announces that change,
    // the handler writes the same time back into the same record, which alters nothing. Without a
    // selection the old texts stay and the fields are only disabled.
    if (OverTimeAssignment* record = list_.GetSelected()) {
        ::SetWindowText(GetDlgItem(NameId), record->employee ? record->employee->GetName() : "");
        from_.SetTime(record->hours.From());
        to_.SetTime(record->hours.To());
    }
    EnableEmployeeFields();
}

void EditOverTimeDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(182, HELP_CONTEXTPOPUP);
}

int EditOverTime(std::vector<OverTimeAssignment>& records)
{
    EditOverTimeDialog dialog(records);
    // Cancel and a dialog that could not be opened both give 0.
    return dialog.DoModal() == IDOK ? 1 : 0;
}
