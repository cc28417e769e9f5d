#pragma once

#include "core/plan/ProjectTemplateID.h"
#include "dialogs/RecordListBox.h"

class TemplateRegisterButtons;

// The rows of "Template projects": the title of each template header, with a context menu that
// opens or edits the row's template. Rows cannot be dragged; a double click opens.
class ProjectTemplateListBox : public RecordListBox<ProjectTemplateID, TemplateRegisterButtons>
{
public:
    explicit ProjectTemplateListBox(TemplateRegisterButtons* dialog);
};
