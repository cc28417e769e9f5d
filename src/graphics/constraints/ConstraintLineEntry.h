#pragma once

#include "platform/win/base/Geometry.h"

class ConstraintGraphicBase;

// One line filed with its predecessor's router: the successor's bar and the line to lay out.
struct ConstraintLineEntry {
    RECT target;
    ConstraintGraphicBase* line; // not owned
};
