#pragma once

#include "controls/PopupMenuCommand.h"

class ProjectListOwner;

// The entries of the project list's context menu: each runs the window's handler of the same
// button, with that button's guard.

class PropertyProjectMenuCommand : public PopupMenuCommand
{
public:
    explicit PropertyProjectMenuCommand(ProjectListOwner* owner);
    void Execute() override;

private:
    ProjectListOwner* owner_; // not owned
};

class DeleteProjectMenuCommand : public PopupMenuCommand
{
public:
    explicit DeleteProjectMenuCommand(ProjectListOwner* owner);
    void Execute() override;
    int IsEnabled() override;

private:
    ProjectListOwner* owner_; // not owned
};

class TemplateProjectMenuCommand : public PopupMenuCommand
{
public:
    explicit TemplateProjectMenuCommand(ProjectListOwner* owner);
    void Execute() override;
    int IsEnabled() override;

private:
    ProjectListOwner* owner_; // not owned
};
