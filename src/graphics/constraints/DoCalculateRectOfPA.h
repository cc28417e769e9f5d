#pragma once

#include "graphics/constraints/DoCalculateRectOf.h"

// The bar lookup of the line routing; the same as DoCalculateRectOf.
class DoCalculateRectOfPA : public DoCalculateRectOf
{
public:
    using DoCalculateRectOf::DoCalculateRectOf;
};
