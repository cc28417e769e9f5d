#include "core/projects/ProjectList.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT> ProjectList<TimeT>::~ProjectList()
{
    // Both report into the id lists, which must still exist.
    handedOver_.DeleteAll();
    this->DeleteAll();
}

template class ProjectList<Time>;
template class ProjectList<TimeSpan>;
