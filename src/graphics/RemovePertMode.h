#pragma once

#include "graphics/Visitor.h"

// Run over an activity row picture when PERT mode goes off; the decorators it would take away are
// not there yet.
class RemovePertMode : public Visitor
{
};
