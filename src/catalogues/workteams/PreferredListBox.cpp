/*
 * Fills a two-column list of employees and accepts drops into it. The constructor pairs each
 * column with a function that writes its cell text. RegisterDropTarget and OnBeforeDestroy mark
 * the start and end of the time in which the list takes drops. After inserting a row, the drop
 * target calls Changed, which notifies the owner's action if there is one.
 */
#include "catalogues/workteams/PreferredListBox.h"

#include "catalogues/employees/EmployeeCompetences.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/Qualification.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

void WriteCompetence(Person* person, char* buffer, int size)
{
    // An employee without competences gets an empty cell, because front() needs a non-empty
    // vector.
    const std::vector<Qualification*> competences = CompetencesOf(*person);
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s",
                  competences.empty() ? "" : competences.front()->GetInitials());
}

void WriteName(Person* person, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", person->GetName());
}
} // namespace

PreferredListBox::PreferredListBox(CWnd* owner, std::unique_ptr<ListBoxOnDroppedAction> action)
    : ObjectListBox<Person>(owner, ControlId), target_(this), action_(std::move(action))
{
    AppendColumn(new ObjectListBoxColumn<Person>(CompetenceHeaderId, Representation<Person>(&WriteCompetence),
                                                 leftText));
    AppendColumn(new ObjectListBoxColumn<Person>(NameHeaderId, Representation<Person>(&WriteName), leftText));
}

PreferredListBox::~PreferredListBox() = default;

void PreferredListBox::RegisterDropTarget()
{
    target_.Register(this);
}

void PreferredListBox::OnBeforeDestroy()
{
    target_.Unregister();
    RemoveAll(0);
}

bool PreferredListBox::Contains(const Person* person)
{
    // Compares addresses, so two Person objects with the same name count as different employees.
    for (int row = 0; row < GetRowCount(); ++row)
        if (At(row) == person) return true;
    return false;
}

void PreferredListBox::Changed()
{
    if (action_) action_->Dropped();
}
