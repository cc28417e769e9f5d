/*
 * Declares the broker that a save fills and reuses for one requirement row after another.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ObjectBroker.h"
#include "db/projects/DBProjectResourceRequirement.h"

#include <string>

// Writes and deletes the requirement rows of project activities of one side.
template <class TimeT>
class ProjectResourceRequirementBroker : public ObjectBroker<DBProjectResourceRequirement>
{
public:
    explicit ProjectResourceRequirementBroker(const char* table);
    int Error(int code, const char* text) override;
    DBProjectResourceRequirement* RowRecord() override { return &record; }

    // The caller sets its members before each write or deletion; it keeps its old values until
    // then.
    DBProjectResourceRequirement record;

private:
    std::string table_;
    // Not 0 while the constructor issues the creation statements, whose errors are then ignored.
    int creating_ = 0;
};

extern template class ProjectResourceRequirementBroker<Time>;
extern template class ProjectResourceRequirementBroker<TimeSpan>;
