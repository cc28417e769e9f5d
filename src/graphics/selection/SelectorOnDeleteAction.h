#pragma once

#include "graphics/selection/OnDeleteAction.h"
#include "graphics/selection/OnDeleteActionRegistry.h"

class SelectionHandler;

// The Delete key's action while a graphic is selected: deletes the selected graphic's model object.
class SelectorOnDeleteAction : public OnDeleteAction
{
public:
    explicit SelectorOnDeleteAction(SelectionHandler* handler) : handler_(handler) {}
    void Run() override;

private:
    SelectionHandler* handler_; // not owned
};
