/*
 * Holds a new resource for a dropped employee and hands it to one add command, whichever way the
 * row is moved. Walks and drawing both ask Shown, which follows the resource from this row to the
 * command and then into the structure.
 */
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

// The row stays until the view rebuilds: the command that adds the resource first learns its place
// from the row order, this row included, and only then puts it into the structure.
void AddResourceBehaviour::VisitItem(StructureVisitor& visitor)
{
    if (Resource* resource = Shown()) visitor.VisitResource(*resource);
    // From the next walk on, the resource counts only if the structure holds it, so the row is
    // empty after an undo.
    adding_ = nullptr;
}

void AddResourceBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    const Resource* resource = Shown();
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, resource ? resource->GetName() : "");
}

Resource* AddResourceBehaviour::Shown() const
{
    if (resource_) return resource_.get();
    if (adding_) return adding_;
    // The command may have deleted the resource, so placed_ is compared by address and not read
    // until it is found.
    for (Resource* resource : *structure_)
        if (resource == placed_) return placed_;
    return nullptr;
}

Command* AddResourceBehaviour::CreateAddCommand()
{
    // A second request gets no command, since the first took the resource.
    if (!resource_) return nullptr;
    // Both pointers are noted before release, which empties resource_.
    placed_ = adding_ = resource_.get();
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
