#pragma once

class ProjectActivityCompetenceListBox;

// The drop target of a requirements list, made where the drag loop lives: registered for the box's
// window once it exists, unregistered before it goes.
class CompetenceListDropTarget
{
public:
    virtual ~CompetenceListDropTarget() = default;
    virtual void RegisterFor(ProjectActivityCompetenceListBox& box) = 0;
    virtual void UnregisterFromBox() = 0;
};
