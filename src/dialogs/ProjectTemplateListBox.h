#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/ProjectTemplateID.h"

class OpenProjectTemplateDialog;

// The rows of "Template projects": the title of each template header, with a context menu that
// opens or edits the row's template. Rows cannot be dragged; a double click opens.
class ProjectTemplateListBox : public ObjectListBox<ProjectTemplateID>
{
public:
    static constexpr int ControlId = 1017;

    explicit ProjectTemplateListBox(OpenProjectTemplateDialog* dialog);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    int OnDoubleClickObject(ProjectTemplateID* record) override;

private:
    OpenProjectTemplateDialog* dialog_; // not owned
    PopupMenuRegistry registry_;
    PopupMenuClient menu_;
};
