/*
 * Chains resources in visiting order, linking each to the one visited before.
 */
#include "core/ResourceStructureVisitor.h"

#include "core/Resource.h"

void ResourceStructureVisitor::VisitResource(Resource& resource)
{
    resource.SetPrecedingResource(last_);
    last_ = &resource;
}
