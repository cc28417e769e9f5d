/*
 * Links each visited resource to the previous one; the first gets null, so each walk needs a fresh
 * visitor.
 */
#include "core/plan/ResourceStructureVisitor.h"

#include "core/plan/Resource.h"

void ResourceStructureVisitor::VisitResource(Resource& resource)
{
    resource.SetPrecedingResource(last_);
    last_ = &resource;
}
