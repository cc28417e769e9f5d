#pragma once

#include "graphics/Visitor.h"
#include "views/RowKeyList.h"

class Person;

// Lists every row that shows work of an employee of the person, once, in picture order.
class DoContainPerson : public Visitor
{
public:
    DoContainPerson(Person* person, RowKeyList& keys) : person_(person), keys_(keys) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    int Test(Graphic* picture);

    Person* person_; // not owned
    RowKeyList& keys_;
};
