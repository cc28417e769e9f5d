/*
 * Sets up the template list with one title column and a menu of two commands, both bound to the
 * dialog that the list is given.
 */
#include "dialogs/ProjectTemplateListBox.h"

#include "dialogs/OpenProjectTemplateDialog.h"
#include "dialogs/ProjectTemplateMenuCommands.h"

#include <cstdio>

namespace
{
void WriteTitle(ProjectTemplateID* record, char* buffer, int size)
{
    // A title longer than the buffer is cut and still ends in a zero.
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", record->title.Chars());
}
} // namespace

ProjectTemplateListBox::ProjectTemplateListBox(TemplateRegisterButtons* dialog) : RecordListBox(dialog)
{
    AppendTextColumn(OpenProjectTemplateDialog::TitleHeaderId, &WriteTitle);
    AddMenuCommand(new OpenProjectTemplateMenuCommand(dialog));
    AddMenuCommand(new EditProjectTemplateMenuCommand(dialog));
}
