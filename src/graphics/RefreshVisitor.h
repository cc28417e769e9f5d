#pragma once

#include "graphics/Visitor.h"

// Has every item bar it meets rebuild its requirement and assignment lines; answers 0 everywhere,
// so a walk meets every bar. The bars draw no lines of their own yet, so there is nothing to
// rebuild.
class RefreshVisitor : public Visitor
{
};
