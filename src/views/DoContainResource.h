#pragma once

#include "views/DoContainRows.h"
#include "views/GraphicContainResource.h"

// Lists every row that shows work on the employee row, once, in picture order.
class DoContainResource : public DoContainRows<GraphicContainResource, Resource>
{
public:
    using DoContainRows::DoContainRows;
};
