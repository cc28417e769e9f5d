#pragma once

#include "core/events/Event.h"

class Person;

// The employee editor stops (editing 0) showing an employee.
class PersonEditingEvent : public Event
{
public:
    PersonEditingEvent(Person* person, int editing) : person_(person), editing_(editing) {}
    Person* GetPerson() const { return person_; }
    int IsEditing() const { return editing_; }

private:
    Person* person_; // not owned
    int editing_;
};
