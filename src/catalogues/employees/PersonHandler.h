#pragma once

class Person;

// One row of the employee catalogue: the employee, whether the open plan's duty side has it, and
// whether the employee editor has it open.
class PersonHandler
{
public:
    PersonHandler(Person* person, int inPlan) : person_(person), inPlan_(inPlan) {}
    Person* GetPerson() const { return person_; }
    int IsInPlan() const { return inPlan_; }
    void SetInPlan(int inPlan) { inPlan_ = inPlan; }
    int GetEditing() const { return editing_; }
    void SetEditing(int editing) { editing_ = editing; }

private:
    Person* person_; // the catalogue's
    int inPlan_;
    int editing_ = 0;
};
