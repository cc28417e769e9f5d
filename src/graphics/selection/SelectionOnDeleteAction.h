#pragma once

#include "graphics/selection/OnDeleteAction.h"

class SelectionGraphic;

// The Delete key's action while a view has a multi-selection; current from its construction.
class SelectionOnDeleteAction : public OnDeleteAction
{
public:
    explicit SelectionOnDeleteAction(SelectionGraphic* graphic);
    void Run() override;

private:
    SelectionGraphic* graphic_; // not owned
};
