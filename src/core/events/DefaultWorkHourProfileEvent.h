#pragma once

#include "core/events/Event.h"

class Person;

// An employee's work-hour profile was changed.
class DefaultWorkHourProfileEvent : public Event
{
public:
    explicit DefaultWorkHourProfileEvent(Person* person) : person_(person) {}
    Person* GetPerson() const { return person_; }

private:
    Person* person_;
};
