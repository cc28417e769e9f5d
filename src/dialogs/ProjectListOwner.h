#pragma once

// What the project list's rows and menu ask of the window they sit in: its handlers of the
// selected project.
class ProjectListOwner
{
public:
    virtual void EditSelected() = 0;
    virtual void DeleteSelected() = 0;
    virtual void SaveSelectedAsTemplate() = 0;
    // Whether the selected project may be deleted or saved as a template.
    virtual int CanChangeSelected() = 0;

protected:
    ~ProjectListOwner() = default;
};
