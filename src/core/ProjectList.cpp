#include "core/ProjectList.h"

#include "core/Project.h"
#include "core/ProjectActivity.h"

template <class TimeT> ProjectList<TimeT>::~ProjectList()
{
    // Both report into the id lists, which must still exist.
    handedOver_.DeleteAll();
    this->DeleteAll();
}

template class ProjectList<Time>;
template class ProjectList<TimeSpan>;
