/*
 * Shows the catalogue's duty types as rows and turns clicks on them into calls to the window. Each
 * column has a static writer that formats one value of the duty type, times by way of
 * WriteMinutes. Rows point to objects the catalogue owns, and menu ids go through registry_ to the
 * edit and delete commands.
 */
#include "catalogues/duties/DutyTypeListBox.h"

#include "catalogues/duties/DeleteDutyTypeMenuCommand.h"
#include "catalogues/duties/DialogDutyTypeCataloque.h"
#include "catalogues/duties/EditDutyTypeMenuCommand.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/time/WriteTimeSpanHHMM.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>
#include <sstream>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr int minutesPerDay = 1440;

void WriteMinutes(int minutes, char* buffer, int size)
{
    std::ostringstream text;
    WriteTimeSpanHHMM(text, TimeSpan(0, 0, minutes, 0));
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.str().c_str());
}
} // namespace

DutyTypeListBox::DutyTypeListBox(DialogDutyTypeCataloque* window)
    : ObjectListBox<VagtType>(window, ControlId), window_(window), registry_(this)
{
    SetRegistry(&registry_);
    PopupMenuClient::Add(new EditDutyTypeMenuCommand(window));
    PopupMenuClient::Add(new DeleteDutyTypeMenuCommand(window));
}

void DutyTypeListBox::AddColumns()
{
    using Column = ObjectListBoxColumn<VagtType>;
    AppendColumn(new Column(TitleHeaderId, Representation<VagtType>(&WriteTitle), leftText));
    AppendColumn(new Column(FromHeaderId, Representation<VagtType>(&WriteFrom), leftText));
    AppendColumn(new Column(ToHeaderId, Representation<VagtType>(&WriteTo), leftText));
    AppendColumn(new Column(BreakHeaderId, Representation<VagtType>(&WriteBreak), leftText));
    AppendColumn(new Column(NettoHeaderId, Representation<VagtType>(&WriteNetto), leftText));
}

void DutyTypeListBox::WriteTitle(VagtType* dutyType, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s", dutyType->GetTitle());
}

void DutyTypeListBox::WriteFrom(VagtType* dutyType, char* buffer, int size)
{
    WriteMinutes(dutyType->GetPeriod().From().GetMinutes(), buffer, size);
}

// A duty that ends on the next day shows the clock time it ends at.
void DutyTypeListBox::WriteTo(VagtType* dutyType, char* buffer, int size)
{
    // 30:00 is 1800 minutes, and 1800 % 1440 = 360 shows as 06:00; an end at 24:00 shows as 0
    // minutes. The editor keeps the full value.
    WriteMinutes(dutyType->GetPeriod().To().GetMinutes() % minutesPerDay, buffer, size);
}

void DutyTypeListBox::WriteBreak(VagtType* dutyType, char* buffer, int size)
{
    const Range<TimeSpan>& period = dutyType->GetPeriod();
    // The break is not stored: 08:00 to 16:00 is 480 minutes, less 450 of work leaves 30.
    WriteMinutes((period.To() - period.From()).GetMinutes() - dutyType->GetWorkTime().GetMinutes(), buffer,
                 size);
}

void DutyTypeListBox::WriteNetto(VagtType* dutyType, char* buffer, int size)
{
    WriteMinutes(dutyType->GetWorkTime().GetMinutes(), buffer, size);
}

void DutyTypeListBox::FillFromCatalogue()
{
    // Drawing is off while rows are added, so the list is not repainted for each one.
    SetRedrawFlag(0);
    for (const auto& entry : *VagtTypeList)
        AddObject(entry.second.get());
    SetRedrawFlag(1);
}

int DutyTypeListBox::ContainsType(const VagtType* dutyType)
{
    // Compares addresses, not values: the window's DiscardEdit deletes a duty type that is not
    // found here, so an equal copy must not count.
    for (int row = 0; row < GetRowCount(); ++row)
        if (At(row) == dutyType) return 1;
    return 0;
}

void DutyTypeListBox::ContextMenu(int x, int y)
{
    // Must come before the menu shows, because Delete works on the window's edited_, which this
    // sets to the selected row.
    if (window_) window_->OnListSelChange();
    Show(POINT{x, y});
}

void DutyTypeListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int DutyTypeListBox::OnDoubleClickObject(VagtType*)
{
    // The argument is not needed, since OnEdit works on the duty type the selection has already
    // loaded.
    if (window_) window_->OnEdit();
    return 1;
}
