#pragma once

#include "core/plan/StructureVisitor.h"

// Records for each resource of the list the resource right before it.
class ResourceStructureVisitor : public StructureVisitor
{
public:
    void VisitResource(Resource& resource) override;

private:
    Resource* last_ = nullptr;
};
