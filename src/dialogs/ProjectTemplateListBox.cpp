#include "dialogs/ProjectTemplateListBox.h"

#include "controls/ObjectListBoxColumn.h"
#include "dialogs/OpenProjectTemplateDialog.h"
#include "dialogs/ProjectTemplateMenuCommands.h"
#include "platform/win/GdiConstants.h"

#include <cstdio>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

void WriteTitle(ProjectTemplateID* record, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", record->title.Chars());
}
} // namespace

ProjectTemplateListBox::ProjectTemplateListBox(OpenProjectTemplateDialog* dialog)
    : ObjectListBox<ProjectTemplateID>(dialog, ControlId), dialog_(dialog), registry_(this)
{
    AppendColumn(new ObjectListBoxColumn<ProjectTemplateID>(
        OpenProjectTemplateDialog::TitleHeaderId, Representation<ProjectTemplateID>(&WriteTitle), leftText));
    menu_.SetRegistry(&registry_);
    menu_.Add(new OpenProjectTemplateMenuCommand(dialog));
    menu_.Add(new EditProjectTemplateMenuCommand(dialog));
}

void ProjectTemplateListBox::ContextMenu(int x, int y)
{
    menu_.Show(POINT{x, y});
}

void ProjectTemplateListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int ProjectTemplateListBox::OnDoubleClickObject(ProjectTemplateID*)
{
    dialog_->OnOpen();
    return 1;
}
