#pragma once

#include "platform/win/base/Geometry.h"

// A rectangle of grid cells: first and last column, first and last row line, all inclusive.
class Selection
{
public:
    explicit Selection(const RECT& range) : range_(range) {}
    virtual ~Selection() = default;

    const RECT& GetRange() const { return range_; }

private:
    RECT range_;
};
