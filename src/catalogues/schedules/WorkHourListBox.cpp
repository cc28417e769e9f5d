/*
 * Shows the weekday rows of the schedule editor and lets the user copy one day's hours to another.
 * The columns read each row's buffer, so they show edits before they are submitted. The Off column
 * and Paste change that buffer directly and then tell the owner through its callback interfaces.
 * The rows belong to the owner, which must call Empty before it destroys them.
 */
#include "catalogues/schedules/WorkHourListBox.h"

#include "catalogues/schedules/WorkHourListBoxMenuCommands.h"
#include "controls/EnglishWeekdays.h"
#include "controls/ObjectListBoxCheckColumn.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/WorkHourDayText.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT rightText = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX;

void WriteWeekday(WorkHourHandle* row, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", EnglishWeekdays::Name(row->GetWeekday()));
}

void WriteFrom(WorkHourHandle* row, char* buffer, int size)
{
    WriteDayFrom(row->GetBuffer(), buffer, size);
}

void WriteTo(WorkHourHandle* row, char* buffer, int size)
{
    WriteDayTo(row->GetBuffer(), buffer, size);
}

void WriteBreak(WorkHourHandle* row, char* buffer, int size)
{
    WriteDayBreak(row->GetBuffer(), buffer, size);
}

void WriteNet(WorkHourHandle* row, char* buffer, int size)
{
    WriteDayNet(row->GetBuffer(), buffer, size);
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
    // Given a reader for the mark, a function that flips it between 0 and 1 in the buffer, and the
    // callback that reaches the dialog.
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
    // Remembers the row, not its values: a later Paste takes what the row holds at that moment,
    // including edits made since the copy.
    copyBuffer_ = GetSelected();
}

void WorkHourListBox::Paste()
{
    WorkHourHandle* target = GetSelected();
    if (!copyBuffer_ || !target) return;
    // Copies the times, break and off mark; the weekday lies outside the buffer, so the target
    // stays the same day.
    target->GetBuffer() = copyBuffer_->GetBuffer();
    InvalidateBox();
    if (context_) context_->DayChanged();
}

void WorkHourListBox::Empty()
{
    // The remembered row is about to be destroyed with the others, so a Paste after reloading must
    // not find it.
    copyBuffer_ = nullptr;
    Clear();
}
