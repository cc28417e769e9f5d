/*
 * Gives a combo box of employees its row text, short name before name, written with a length limit
 * so that a long name is cut.
 */
#include "catalogues/employees/PersonComboBox.h"

#include "core/catalogues/Person.h"

#include <cstdio>

namespace
{
void WriteShortAndName(Person* employee, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s - %s", employee->GetShortName(),
                  employee->GetName());
}
} // namespace

PersonComboBox::PersonComboBox(CWnd* owner, int controlId)
    : ObjectComboBox<Person>(owner, controlId, Representation<Person>(&WriteShortAndName))
{
}
