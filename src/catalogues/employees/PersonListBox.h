#pragma once

#include "catalogues/employees/PersonHandler.h"
#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"

class PersonDialog;

// The employee catalogue's list: a mark for an employee the open plan lacks, the short name, the
// first competence and the name. A dragged row goes to an open work-team editor as drag kind 8;
// with none open, an employee the plan lacks is added to the duty plan. The menu and a double
// click open the employee in the editor.
class PersonListBox : public ObjectListBox<PersonHandler>, public PopupMenuClient
{
public:
    static constexpr int ControlId = 1017;
    static constexpr int MarkHeaderId = 1386;
    static constexpr int InitialsHeaderId = 1019;
    static constexpr int CompetenceHeaderId = 1646;
    static constexpr int NameHeaderId = 1018;
    static constexpr int DragKind = 8;

    explicit PersonListBox(PersonDialog* window);

    // The cells of a row, and whether its mark is drawn (black triangle): only while the open
    // plan lacks the employee.
    static void WriteInitials(PersonHandler* handler, char* buffer, int size);
    static void WriteCompetence(PersonHandler* handler, char* buffer, int size);
    static void WriteName(PersonHandler* handler, char* buffer, int size);
    static int MarkNotInPlan(PersonHandler* handler, COLORREF& colour, int& shape);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    int DragObject(PersonHandler* handler) override;
    int OnDoubleClickObject(PersonHandler* handler) override;

private:
    PersonDialog* window_; // not owned
    PopupMenuRegistry registry_;
};
