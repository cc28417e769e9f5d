#pragma once

#include "core/framework/SimpleString.h"

#include <vector>

class Person;
class Qualification;
class WorkHourProfile;

// What the employee editor may change in an employee object (id, name, initials, competences,
// profile), taken before it writes, so that a write that fails leaves the object as it was.
class EmployeeSnapshot
{
public:
    explicit EmployeeSnapshot(const Person& person);
    void Restore(Person& person) const;

private:
    int id_;
    SimpleString name_;
    SimpleString shortName_;
    std::vector<Qualification*> competences_;
    WorkHourProfile* profile_;
};
