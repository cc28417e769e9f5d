#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/plan-items/LoadedAssignments.h"

#include <map>

// Reads the pair rows of the plan period; when it ends it makes the loaded assignments of each
// pair each other's partner.
class GetAssignmentRelationBroker : public SQLBroker
{
public:
    GetAssignmentRelationBroker(LoadedAssignments<Task, Resource, Time>* activityAssignments,
                                LoadedAssignments<Resource, Task, Time>* dutyAssignments, const char* sql);
    ~GetAssignmentRelationBroker() override;
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    void LinkAssignmentPairs();

    LoadedAssignments<Task, Resource, Time>* activityAssignments_;
    LoadedAssignments<Resource, Task, Time>* dutyAssignments_;
    // Activity assignment id to duty assignment id; a later row replaces an earlier one.
    std::map<unsigned, unsigned> pairs_;
    unsigned activityAssignment_ = 0;
    unsigned vagtAssignment_ = 0;
    int creating_ = 0;
};
