/*
 * Sets up the duty template list: three text columns and two context menu entries. Each column
 * pairs a header static of the dialog with a writer that turns a record into cell text, cut to the
 * buffer's size.
 */
#include "catalogues/duties/DutyTemplateListBox.h"

#include "catalogues/duties/DutyTemplateMenuCommands.h"
#include "catalogues/duties/OpenDutyTemplateDialog.h"
#include "core/time/DateTexts.h"
#include "core/time/LastDayOf.h"

#include <cstdio>

namespace
{
void WriteTitle(DutyTemplateID* record, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", record->title.Chars());
}

void WriteFirstDay(DutyTemplateID* record, char* buffer, int size)
{
    FormatShortDate(record->period.From(), buffer, size);
}

// The end of the period goes through LastDayOf first, so the cell need not show To() itself.
void WriteLastDay(DutyTemplateID* record, char* buffer, int size)
{
    FormatShortDate(LastDayOf(record->period), buffer, size);
}
} // namespace

DutyTemplateListBox::DutyTemplateListBox(TemplateRegisterButtons* dialog) : RecordListBox(dialog)
{
    AppendTextColumn(OpenDutyTemplateDialog::TitleHeaderId, &WriteTitle);
    AppendTextColumn(OpenDutyTemplateDialog::FromHeaderId, &WriteFirstDay);
    AppendTextColumn(OpenDutyTemplateDialog::ToHeaderId, &WriteLastDay);
    AddMenuCommand(new OpenDutyTemplateMenuCommand(dialog));
    AddMenuCommand(new EditDutyTemplateMenuCommand(dialog));
}
