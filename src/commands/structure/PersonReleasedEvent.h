#pragma once

#include "core/events/ModifiedEvent.h"

class Person;
class Resource;

// An employee left the duty side of a plan.
class PersonReleasedEvent : public ModifiedEvent
{
public:
    PersonReleasedEvent(Resource* resource, Person* person) : resource_(resource), person_(person) {}
    Resource* GetResource() const { return resource_; }
    Person* GetPerson() const { return person_; }

private:
    Resource* resource_;
    Person* person_;
};
