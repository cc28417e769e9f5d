/*
 * Loads resources through a broker into a separate container, sorts them and hands them to the
 * structure. Saving renumbers the list, writes the retired resources, then updates or inserts the
 * listed ones. Retired objects survive the save and go only when the caller drops them after its
 * commit.
 */
#include "db/plan/ResourceStorage.h"

#include "core/plan/Resource.h"
#include "db/framework/UnselectedRows.h"
#include "db/plan/DBResourceBroker.h"
#include "db/plan/TaskTreeOrder.h"

#include <algorithm>
#include <vector>

void LoadResources(Structure<Resource>& structure)
{
    DBResourceBroker::Loaded loaded;
    {
        DBResourceBroker reader;
        reader.Select(structure, *structure.GetDateWindow(), loaded);
    }
    ReportUnselectedDatedRows("Resource", "resourceType", *structure.GetDateWindow());
    std::vector<std::unique_ptr<Resource>> ordered;
    for (auto& entry : loaded)
        ordered.push_back(std::move(entry.second));
    // Resources with equal order keys keep the order in which the container yields them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->GetOrderKey() < b->GetOrderKey(); });
    // release() ends the vector's ownership, so the structure's list is left holding the object.
    for (auto& resource : ordered)
        structure.Append(resource.release());
}

void SaveResources(Structure<Resource>& structure)
{
    SetResourceSequences(structure);
    DBResourceBroker writer;
    for (Resource* retired : structure.GetRetiredToDelete())
        writer.Delete(retired->GetId());
    for (Resource* retired : structure.GetRetiredToRewrite())
        writer.Update(*retired);
    for (Resource* resource : structure) {
        // Id 0 marks a resource that has no row yet.
        if (resource->GetId() != 0)
            writer.Update(*resource);
        else
            writer.Insert(*resource);
        resource->SetFlag(0);
    }
    structure.SetFlag(0);
}

void DropRetiredResources(Structure<Resource>& structure)
{
    structure.GetRetiredToDelete().DeleteAll();
    structure.GetRetiredToRewrite().DeleteAll();
}
