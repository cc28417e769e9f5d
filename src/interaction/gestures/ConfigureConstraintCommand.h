#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

#include <memory>

class Command;
class Graphic;

// Builds the constraint from the source to the activity of an accepted bar, with the present gap
// as both distances; none for a bar of another project, an Abe or one that would close a loop.
template <class TimeT> class ConfigureConstraintCommand : public Visitor
{
public:
    ConfigureConstraintCommand(Graphic* bar, ProjectActivity<TimeT>* source);
    ~ConfigureConstraintCommand() override;

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic*) override { return 0; }

    // Handed to the caller; none when nothing was built.
    std::unique_ptr<Command> TakeResult();

private:
    int Build(ProjectActivity<TimeT>* target);

    ProjectActivity<TimeT>* source_; // not owned
    std::unique_ptr<Command> result_;
};

extern template class ConfigureConstraintCommand<Time>;
extern template class ConfigureConstraintCommand<TimeSpan>;
