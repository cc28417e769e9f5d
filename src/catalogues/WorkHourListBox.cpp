/*
 * Shows work-hour rows with weekday, from, to, break and net times and an off tick, and lets the
 * user copy one day onto another. The column writers and the tick work directly on each row's
 * buffer, so the list box keeps no times of its own. Copy, Paste and the Paste command's enabling
 * share copyBuffer_, a pointer to a row, which Empty clears along with the rows.
 */
#include "catalogues/WorkHourListBox.h"

#include "catalogues/WorkHourListBoxMenuCommands.h"
#include "controls/ObjectListBoxCheckColumn.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/WorkMinutesText.h"
#include "platform/win/GdiConstants.h"

#include <array>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT rightText = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX;

void WriteWeekday(WorkHourHandle* row, char* buffer, int size)
{
    static constexpr std::array<const char*, 7> names{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
    const int weekday = row->GetWeekday();
    // Weekday 0 gives Monday and 6 gives Sunday; outside that range the cell is empty, and the
    // test also keeps the index within the array.
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s",
                  weekday >= 0 && weekday < 7 ? names[static_cast<std::size_t>(weekday)] : "");
}

// An Off day shows no times.
void WriteMinutesUnlessOff(const WorkHourDay& day, int minutes, char* buffer, int size)
{
    // On an off day the buffer stays as the caller passed it.
    if (!day.off) WriteWorkMinutes(minutes, buffer, size);
}

void WriteFrom(WorkHourHandle* row, char* buffer, int size)
{
    WriteMinutesUnlessOff(row->GetBuffer(), row->GetBuffer().From().GetMinutes(), buffer, size);
}

void WriteTo(WorkHourHandle* row, char* buffer, int size)
{
    WriteMinutesUnlessOff(row->GetBuffer(), row->GetBuffer().To().GetMinutes(), buffer, size);
}

void WriteBreak(WorkHourHandle* row, char* buffer, int size)
{
    WriteMinutesUnlessOff(row->GetBuffer(), row->GetBuffer().breaks.GetMinutes(), buffer, size);
}

void WriteNet(WorkHourHandle* row, char* buffer, int size)
{
    WriteMinutesUnlessOff(row->GetBuffer(), row->GetBuffer().NetMinutes(), buffer, size);
}
} // namespace

WorkHourListBox::WorkHourListBox(CWnd* owner, Context* context,
                                 WorkHourOffDutyCallBack::Catalogue* offListener)
    : ObjectListBox<WorkHourHandle>(owner, ControlId), context_(context), registry_(this)
{
    using Column = ObjectListBoxColumn<WorkHourHandle>;
    using Text = Representation<WorkHourHandle>;
    AppendColumn(new Column(1655, Text(&WriteWeekday), leftText));
    AppendColumn(new Column(1067, Text(&WriteFrom), rightText));
    AppendColumn(new Column(1068, Text(&WriteTo), rightText));
    AppendColumn(new Column(1570, Text(&WriteBreak), rightText));
    // The first function reads the tick, the second flips it between 0 and 1. The flip leaves the
    // times in the buffer, so clearing the tick brings them back into view.
    AppendColumn(new ObjectListBoxCheckColumn<WorkHourHandle>(
        1689, [](WorkHourHandle* row) { return row->GetBuffer().off; },
        [](WorkHourHandle* row) { row->GetBuffer().off = row->GetBuffer().off ? 0 : 1; },
        WorkHourOffDutyCallBack(offListener)));
    AppendColumn(new Column(1688, Text(&WriteNet), rightText));
    menu_.SetRegistry(&registry_);
    menu_.Add(new CopyWorkHourProfileMenuCommand(this));
    menu_.Add(new PasteWorkHourProfileMenuCommand(this));
}

void WorkHourListBox::ContextMenu(int x, int y)
{
    menu_.Show(POINT{x, y});
}

void WorkHourListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

void WorkHourListBox::Copy()
{
    // Keeps the row, not its values: edits made to it before Paste are pasted too. With no
    // selection this becomes null, which disables Paste.
    copyBuffer_ = GetSelected();
}

void WorkHourListBox::Paste()
{
    WorkHourHandle* target = GetSelected();
    if (!copyBuffer_ || !target) return;
    // Takes the whole day over, off flag and breaks included.
    target->GetBuffer() = copyBuffer_->GetBuffer();
    InvalidateBox();
    if (context_) context_->DayChanged();
}

void WorkHourListBox::Empty()
{
    // Dropped first so that no later Paste reads a row that has left the list.
    copyBuffer_ = nullptr;
    Clear();
}
