#pragma once

#include "views/rows/PlanItemRepBehaviour.h"

class Person;

// The row that stands for an employee while it is dragged over the duty plan: it only shows the
// employee's name.
class DragResourceBehaviour : public PlanItemRepBehaviour
{
public:
    DragResourceBehaviour(IPlanView* view, PlanItemRep* rep, Person* person)
        : PlanItemRepBehaviour(view, rep), person_(person)
    {
    }

    void Accept(PlanItemRepBehaviourVisitor&) override {}
    void VisitItem(StructureVisitor&) override {}
    void DrawHeader(const DRAWITEMSTRUCT& item) override;

    Person* GetPerson() const { return person_; }

private:
    Person* person_; // not owned
};
