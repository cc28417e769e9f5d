#pragma once

#include "core/plan/DutyTemplateID.h"
#include "dialogs/RecordListBox.h"

class TemplateRegisterButtons;

// The rows of "Duty Templates": title, first day and last day of each template header, with a
// context menu that opens or edits the row's template. Rows cannot be dragged; a double click
// opens.
class DutyTemplateListBox : public RecordListBox<DutyTemplateID, TemplateRegisterButtons>
{
public:
    explicit DutyTemplateListBox(TemplateRegisterButtons* dialog);
};
