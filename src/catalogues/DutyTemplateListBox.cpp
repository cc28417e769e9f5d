/*
 * Fills the three text columns from a template header and turns menu choices and double clicks
 * into calls on the dialog. The write functions are handed to the columns as callbacks and fill a
 * buffer of the given size. Menu ids travel from OnMenuCommand through the registry to the command
 * objects.
 */
#include "catalogues/DutyTemplateListBox.h"

#include "catalogues/DutyTemplateMenuCommands.h"
#include "catalogues/OpenDutyTemplateDialog.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/DateTexts.h"
#include "core/LastDayOf.h"
#include "platform/win/GdiConstants.h"

#include <cstdio>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

void WriteTitle(DutyTemplateID* record, char* buffer, int size)
{
    // A longer title is cut to size - 1 characters and still terminated; the "%s" keeps percent
    // signs in a title from being read as a format.
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", record->title.Chars());
}

void WriteFirstDay(DutyTemplateID* record, char* buffer, int size)
{
    FormatShortDate(record->period.From(), buffer, size);
}

void WriteLastDay(DutyTemplateID* record, char* buffer, int size)
{
    // The column shows what LastDayOf makes of the period, not the period's To() itself.
    FormatShortDate(LastDayOf(record->period), buffer, size);
}
} // namespace

DutyTemplateListBox::DutyTemplateListBox(OpenDutyTemplateDialog* dialog)
    : ObjectListBox<DutyTemplateID>(dialog, ControlId), dialog_(dialog), registry_(this)
{
    using Column = ObjectListBoxColumn<DutyTemplateID>;
    AppendColumn(new Column(OpenDutyTemplateDialog::TitleHeaderId,
                            Representation<DutyTemplateID>(&WriteTitle), leftText));
    AppendColumn(new Column(OpenDutyTemplateDialog::FromHeaderId,
                            Representation<DutyTemplateID>(&WriteFirstDay), leftText));
    AppendColumn(new Column(OpenDutyTemplateDialog::ToHeaderId, Representation<DutyTemplateID>(&WriteLastDay),
                            leftText));
    // registry_ is declared before menu_, so it is built first and outlives the menu that is given
    // its address here.
    menu_.SetRegistry(&registry_);
    menu_.Add(new OpenDutyTemplateMenuCommand(dialog));
    menu_.Add(new EditDutyTemplateMenuCommand(dialog));
}

void DutyTemplateListBox::ContextMenu(int x, int y)
{
    menu_.Show(POINT{x, y});
}

void DutyTemplateListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int DutyTemplateListBox::OnDoubleClickObject(DutyTemplateID*)
{
    // The record passed in is ignored, because OnOpen asks the list for its selected row itself.
    dialog_->OnOpen();
    return 1;
}
