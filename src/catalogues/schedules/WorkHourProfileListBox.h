#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/catalogues/WorkHourProfile.h"

class DialogWorkHourCataloque;

// Every work-hour profile with its week total, in the order the owner adds them; the source of
// profile drags. The rows point to the catalogue's profiles: removing a row never deletes one.
class WorkHourProfileListBox : public ObjectListBox<WorkHourProfile>
{
public:
    static constexpr int ControlId = 1670;
    // The drag kind of a profile; the payload is the WorkHourProfile.
    static constexpr int DragKind = 15;

    // The owner window holds the control and the extents of the columns; the catalogue, when
    // there is one, hears of the menu, the right click and the double click.
    WorkHourProfileListBox(CWnd* owner, DialogWorkHourCataloque* catalogue);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;
    PopupMenuClient& GetMenu() { return menu_; }
    PopupMenuRegistry& GetRegistry() { return registry_; }

protected:
    int DragObject(WorkHourProfile* profile) override;
    int OnDoubleClickObject(WorkHourProfile* profile) override;

private:
    DialogWorkHourCataloque* catalogue_; // not owned
    PopupMenuRegistry registry_;
    PopupMenuClient menu_;
};
