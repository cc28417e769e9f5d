#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/DutyTemplateID.h"

class OpenDutyTemplateDialog;

// The rows of "Duty Templates": title, first day and last day of each template header, with a
// context menu that opens or edits the row's template. Rows cannot be dragged; a double click
// opens.
class DutyTemplateListBox : public ObjectListBox<DutyTemplateID>
{
public:
    static constexpr int ControlId = 1017;

    explicit DutyTemplateListBox(OpenDutyTemplateDialog* dialog);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    int OnDoubleClickObject(DutyTemplateID* record) override;

private:
    OpenDutyTemplateDialog* dialog_; // not owned
    PopupMenuRegistry registry_;
    PopupMenuClient menu_;
};
