#pragma once

#include "catalogues/ListBoxOnDroppedAction.h"
#include "catalogues/workteams/PreferredListBoxDropTarget.h"
#include "controls/ObjectListBox.h"
#include "core/catalogues/Person.h"

#include <memory>

// The work team's preferred employees: the first competence's abbreviation and the name of each.
// Employees dragged from the employee catalogue are inserted at the drop point.
class PreferredListBox : public ObjectListBox<Person>
{
public:
    static constexpr int ControlId = 1647;
    // The hidden labels whose extents the two columns take.
    static constexpr int CompetenceHeaderId = 1682;
    static constexpr int NameHeaderId = 1683;

    PreferredListBox(CWnd* owner, std::unique_ptr<ListBoxOnDroppedAction> action);
    ~PreferredListBox() override;

    void RegisterDropTarget();
    void OnBeforeDestroy() override;

    bool Contains(const Person* person);
    void Changed();

private:
    PreferredListBoxDropTarget target_;
    std::unique_ptr<ListBoxOnDroppedAction> action_;
};
