#pragma once

#include "views/finders/DoContainRows.h"
#include "views/finders/GraphicContainResource.h"

// Lists every row that shows work on the employee row, once, in picture order.
class DoContainResource : public DoContainRows<GraphicContainResource, Resource>
{
public:
    using DoContainRows::DoContainRows;
};
