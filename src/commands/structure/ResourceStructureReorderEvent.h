#pragma once

#include "commands/structure/TakeSyncCommand.h"
#include "core/events/Event.h"
#include "core/plan/ResourceStructureVisitor.h"
#include "core/plan/Structure.h"

#include <memory>

// Asks the duty views of one structure to visit their rows in display order, so that every
// shown resource is linked to the one above it. Only the views of the named structure's plan
// visit, each with a visitor of its own: the links of another view's resources must not run on
// into this one.
class ResourceStructureReorderEvent : public Event
{
public:
    explicit ResourceStructureReorderEvent(Structure<Resource>* structure)
        : structure_(structure), visitor_(std::make_unique<ResourceStructureVisitor>())
    {
    }
    Structure<Resource>* GetStructure() const { return structure_; }
    // The plan whose views visit.
    PlanKey GetContext() const { return PlanKeyOfStructure(*structure_); }
    ResourceStructureVisitor& GetVisitor() const { return *visitor_; }

private:
    Structure<Resource>* structure_;
    std::unique_ptr<ResourceStructureVisitor> visitor_;
};
