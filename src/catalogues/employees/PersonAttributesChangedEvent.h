#pragma once

#include "core/events/Event.h"

class Person;

// The employee editor changed an employee's attributes.
class PersonAttributesChangedEvent : public Event
{
public:
    explicit PersonAttributesChangedEvent(Person* person) : person_(person) {}
    Person* GetPerson() const { return person_; }

private:
    Person* person_; // not owned
};
