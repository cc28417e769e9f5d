#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/TimeSpan.h"
#include "printing/PrintOutActivityRowItem.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class ResourceRequirement;

// The rows of one activity in the activity schedule: one per plan item, and one column group per
// competence requirement of a run of the activity's requirements (as many as a page holds), each
// with its running total of hours.
class PrintOutActivity
{
public:
    struct Group {
        int index;
        TimeSpan total;
    };

    // The requirements from `first` on, at most `count` of them.
    PrintOutActivity(ProjectActivity<Time>* activity, std::size_t first, std::size_t count);
    PrintOutActivity(const PrintOutActivity&) = delete;
    PrintOutActivity& operator=(const PrintOutActivity&) = delete;

    ProjectActivity<Time>* GetActivity() const { return activity_; }
    const std::vector<ResourceRequirement*>& GetRequirements() const { return requirements_; }
    // The group of a requirement, or null for one that has no column here.
    Group* GroupOf(const ResourceRequirement* requirement);
    std::vector<TimeSpan> Totals() const;
    const std::vector<std::unique_ptr<PrintOutActivityRowItem>>& GetRows() const { return rows_; }

private:
    ProjectActivity<Time>* activity_; // not owned
    std::vector<ResourceRequirement*> requirements_;
    std::map<const ResourceRequirement*, Group> groups_;
    std::vector<std::unique_ptr<PrintOutActivityRowItem>> rows_;
};
