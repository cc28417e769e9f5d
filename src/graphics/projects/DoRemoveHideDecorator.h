#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Collects the hidden bars of a walk; when destroyed, shows each again and frees its decorator.
class DoRemoveHideDecorator : public Visitor
{
public:
    ~DoRemoveHideDecorator() override;
    int VisitHideDecorator(HideDecorator* decorator) override;

private:
    std::vector<HideDecorator*> decorators_;
};
