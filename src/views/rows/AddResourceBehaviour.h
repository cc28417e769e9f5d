#pragma once

#include "core/framework/ModelForward.h"
#include "views/rows/PlanItemRepBehaviour.h"

#include <memory>

class Person;
template <class Row> class Structure;

// The row of an employee dropped on the duty plan: it holds the new resource until the structure
// command that adds it takes it over, and deletes it when none does. Wherever the row lands, the
// command is the same: the structure places the resource by the links the view writes.
class AddResourceBehaviour : public PlanItemRepBehaviour
{
public:
    // The new resource is valid from the start of the structure's period to the open end.
    AddResourceBehaviour(IPlanView* view, PlanItemRep* rep, Structure<Resource>* structure, Person* person);
    ~AddResourceBehaviour() override;

    void VisitItem(StructureVisitor& visitor) override;
    void DrawHeader(const DRAWITEMSTRUCT& item) override;
    Command* CreateMoveToTopCommand() override;
    Command* CreateMoveUnderCommand(PlanItemRep* parent) override;
    Command* CreateMoveAfterCommand(PlanItemRep* target) override;

    // Null once a command took it.
    Resource* GetResource() const { return resource_.get(); }
    Structure<Resource>* GetResourceStructure() const { return structure_; }

private:
    Command* CreateAddCommand();
    // The resource the row stands for: its own, the one its command is adding (until the first walk
    // of the rows), or the one it placed while the structure holds it.
    Resource* Shown() const;

    Structure<Resource>* structure_; // not owned
    std::unique_ptr<Resource> resource_;
    Resource* adding_ = nullptr; // owned by the command
    Resource* placed_ = nullptr; // owned by the command or the structure
};
