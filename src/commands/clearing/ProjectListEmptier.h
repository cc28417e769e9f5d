#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"

// Holds the projects of a plan aside while a clearing is done; it owns what it holds.
template <class TimeT> class ProjectListEmptier
{
public:
    explicit ProjectListEmptier(ProjectList<TimeT>* list);
    // Deletes the projects it still holds.
    ~ProjectListEmptier();
    ProjectListEmptier(const ProjectListEmptier&) = delete;
    ProjectListEmptier& operator=(const ProjectListEmptier&) = delete;

    // Both publish ProjectListChangedEvent.
    void MoveOut();
    void MoveBack();

    const ptrlist<Project<TimeT>>& GetSpareList() const { return spare_; }

private:
    ProjectList<TimeT>* list_;
    ptrlist<Project<TimeT>> spare_;
};

extern template class ProjectListEmptier<Time>;
extern template class ProjectListEmptier<TimeSpan>;
