#pragma once

#include "core/plan/Resource.h"
#include "core/plan/ResourceStructureVisitor.h"
#include "core/plan/Structure.h"

#include <algorithm>
#include <vector>

// The list steps that the resource structure commands share.
namespace resource_structure
{
// Rebuilds the order from the links. When no resource continues the chain the rest keeps its
// previous order at the end, so the rebuild always ends.
inline void RenumberResources(Structure<Resource>& structure)
{
    std::vector<Resource*> work;
    for (auto& resource : structure.ReleaseAll())
        work.push_back(resource.release());
    Resource* last = nullptr;
    while (!work.empty()) {
        auto it = std::find_if(work.begin(), work.end(),
                               [last](const Resource* r) { return r->GetPrecedingResource() == last; });
        if (it == work.end()) break;
        last = *it;
        structure.Append(last);
        work.erase(it);
    }
    for (Resource* resource : work)
        structure.Append(resource);
}

inline void RelinkResources(Structure<Resource>& structure)
{
    ResourceStructureVisitor visitor;
    for (Resource* resource : structure)
        visitor.VisitResource(*resource);
}

// Directly after the sibling, or first when there is none.
inline void InsertAfter(Structure<Resource>& structure, Resource* resource, Resource* sibling)
{
    structure.InsertAfter(sibling, resource);
}

// The end of the period moves to the structure's start, but never before the period's own
// start: a period that begins later becomes empty, not inverted.
inline void EndAtStructureStart(Range<Time>& period, const Structure<Resource>& structure)
{
    const Time start = structure.GetDateWindow() ? structure.GetDateWindow()->From() : period.From();
    period.ToRef() = std::max(period.From(), start);
}
} // namespace resource_structure
