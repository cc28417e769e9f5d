#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Collects the grey marks of a walk and takes them off when it goes: each bar returns to its row.
class DoRemoveMarkDecorator : public Visitor
{
public:
    DoRemoveMarkDecorator() = default;
    ~DoRemoveMarkDecorator() override;
    int VisitMarkDecorator(MarkDecorator* mark) override;

private:
    std::vector<MarkDecorator*> marks_;
};
