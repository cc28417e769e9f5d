#pragma once

#include "views/finders/DoContainRows.h"
#include "views/finders/GraphicContainPerson.h"

// Lists every row that shows work of an employee of the person, once, in picture order.
class DoContainPerson : public DoContainRows<GraphicContainPerson, Person>
{
public:
    using DoContainRows::DoContainRows;
};
