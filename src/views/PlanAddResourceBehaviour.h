#pragma once

#include "core/ModelForward.h"
#include "views/PlanItemRepBehaviour.h"

#include <memory>

class ActualPlan;
class Person;
template <class Row> class Structure;

// The provisional row of an employee dragged over the duty plan view. It holds the new resource
// for the employee and frees it when no command takes it.
// For now it stands on the row behaviour base: the drop commands come with the add-resource row.
class PlanAddResourceBehaviour : public PlanItemRepBehaviour
{
public:
    // The new resource is valid from the start of the structure's period to the open end.
    PlanAddResourceBehaviour(IPlanView* view, PlanItemRep* rep, Structure<Resource>* structure,
                             Person* person, ActualPlan* plan);
    ~PlanAddResourceBehaviour() override;

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    void VisitItem(StructureVisitor& visitor) override;
    void DrawHeader(const DRAWITEMSTRUCT& item) override;

    // Null once a command took it.
    Resource* GetResource() const { return resource_.get(); }
    Structure<Resource>* GetResourceStructure() const { return structure_; }
    ActualPlan* GetPlan() const { return plan_; }

private:
    Structure<Resource>* structure_; // not owned
    ActualPlan* plan_;               // not owned
    std::unique_ptr<Resource> resource_;
};
