#pragma once

#include "dialogs/ObjectComboBox.h"

class Person;

// A combo box of employees, each shown as "short name - name".
class PersonComboBox : public ObjectComboBox<Person>
{
public:
    PersonComboBox(CWnd* owner, int controlId);
};
