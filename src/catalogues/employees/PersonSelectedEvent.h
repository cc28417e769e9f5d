#pragma once

#include "core/events/Event.h"

class Person;

// The user picked an employee in a plan view (a click on an employee row's header).
class PersonSelectedEvent : public Event
{
public:
    explicit PersonSelectedEvent(Person* person) : person_(person) {}
    Person* GetPerson() const { return person_; }

private:
    Person* person_; // not owned
};
