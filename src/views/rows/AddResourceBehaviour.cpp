#include "views/rows/AddResourceBehaviour.h"

#include "commands/structure/StructureAddResourceCommand.h"
#include "core/catalogues/Person.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureVisitor.h"
#include "views/drawing/RowHeaderText.h"

namespace
{
Range<Time> OpenFromStart(const Structure<Resource>& structure)
{
    Time end;
    EndOfTime(end);
    return Range<Time>(structure.GetDateWindow()->From(), end);
}
} // namespace

AddResourceBehaviour::AddResourceBehaviour(IPlanView* view, PlanItemRep* rep, Structure<Resource>* structure,
                                           Person* person)
    : PlanItemRepBehaviour(view, rep), structure_(structure),
      resource_(std::make_unique<Resource>(structure, person, *structure, OpenFromStart(*structure)))
{
}

AddResourceBehaviour::~AddResourceBehaviour() = default;

void AddResourceBehaviour::VisitItem(StructureVisitor& visitor)
{
    if (resource_) visitor.VisitResource(*resource_);
}

void AddResourceBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, resource_ ? resource_->GetName() : "");
}

Command* AddResourceBehaviour::CreateAddCommand()
{
    if (!resource_) return nullptr;
    return new StructureAddResourceCommand(structure_, resource_.release());
}

Command* AddResourceBehaviour::CreateMoveToTopCommand()
{
    return CreateAddCommand();
}

Command* AddResourceBehaviour::CreateMoveUnderCommand(PlanItemRep*)
{
    return CreateAddCommand();
}

Command* AddResourceBehaviour::CreateMoveAfterCommand(PlanItemRep*)
{
    return CreateAddCommand();
}
