#pragma once

#include "core/events/Event.h"

class Person;

// The user starts to drag an employee out of the employee list: the duty plan view runs the whole
// add-item drag while the event is delivered.
class AddResourceEvent : public Event
{
public:
    explicit AddResourceEvent(Person* person) : person_(person) {}
    Person* GetPerson() const { return person_; }

private:
    Person* person_; // not owned
};
