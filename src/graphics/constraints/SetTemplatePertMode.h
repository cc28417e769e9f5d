#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

#include <vector>

// Run over an activity row picture of a project template when PERT mode goes on: when destroyed,
// every template project bar gets a constraint handle; Abe bars stay bare and nothing is greyed.
class SetTemplatePertMode : public Visitor
{
public:
    explicit SetTemplatePertMode(Project<TimeSpan>* project) : project_(project) {}
    ~SetTemplatePertMode() override;

    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;

    Project<TimeSpan>* GetProject() const { return project_; }

private:
    Project<TimeSpan>* project_; // not owned
    std::vector<TemplateProjectGraphic*> handles_;
};
