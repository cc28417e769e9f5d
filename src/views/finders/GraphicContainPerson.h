#pragma once

#include "graphics/Visitor.h"

class Person;
class Resource;

// Answers 1 at the first graphic that shows work of an employee of the person: an assignment
// paired with a duty on the person's row, a duty on it, or a plan project bar whose activity has
// such an assignment.
class GraphicContainPerson : public Visitor
{
public:
    explicit GraphicContainPerson(Person* person) : person_(person) {}

    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* graphic) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;

private:
    int IsPersons(const Resource* employee) const;

    Person* person_; // not owned
};
