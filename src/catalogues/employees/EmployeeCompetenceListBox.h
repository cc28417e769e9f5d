#pragma once

#include "catalogues/employees/EmployeeCompetenceListBoxDropTarget.h"
#include "controls/ObjectListBox.h"
#include "core/catalogues/Qualification.h"

#include <memory>

// The employee's competences in priority order, one row each. Competences dragged from the
// catalogue are inserted at the drop point; a row dragged out of the list leaves it once a list
// took it, so a drag within the list moves the competence.
class EmployeeCompetenceListBox : public ObjectListBox<Qualification>
{
public:
    static constexpr int ControlId = 1646;
    static constexpr int DragKind = EmployeeCompetenceListBoxDropTarget::CompetenceKind;

    // Told of every change of the rows by a drag or a drop.
    class OnDroppedAction
    {
    public:
        virtual ~OnDroppedAction() = default;
        virtual void Dropped() = 0;
    };

    EmployeeCompetenceListBox(CWnd* owner, std::unique_ptr<OnDroppedAction> action);
    ~EmployeeCompetenceListBox() override;

    // Once the list's window exists.
    void RegisterDropTarget();
    void OnBeforeDestroy() override;

    bool Contains(const Qualification* competence);
    // Before the row at index; at the end when index is the row count.
    void InsertAt(int index, Qualification* competence);
    // The row a drop at y (client coordinates) lands before: the first row, from the top visible
    // one, whose bottom edge reaches y; the row count below the last row.
    int InsertionIndex(int y);
    void Changed();

protected:
    int DragObject(Qualification* competence) override;

private:
    EmployeeCompetenceListBoxDropTarget target_;
    std::unique_ptr<OnDroppedAction> action_;
    int insertedAt_ = -1; // where the last drop of a running drag inserted, -1 for none
};
