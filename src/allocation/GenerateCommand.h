#pragma once

#include "allocation/GenerateDuties.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"

#include <memory>
#include <vector>

// Fills the duty side of a plan from duty templates: the duties are built when the command is
// made, Do inserts them into their rows, Undo takes them out again. A silent command shows no
// progress and publishes nothing.
class GenerateCommand : public Command
{
public:
    // Over the open plan; without one nothing is generated.
    GenerateCommand(const Range<Time>& period, const DutyTemplateList& templates, int silent);
    // Over the given plan. The templates are only read, while the constructor runs.
    GenerateCommand(Plan<Time>* plan, const Range<Time>& period, const DutyTemplateList& templates,
                    int silent);
    GenerateCommand(const GenerateCommand&) = delete;
    GenerateCommand& operator=(const GenerateCommand&) = delete;
    // The duties belong to the command while they are not in their rows.
    ~GenerateCommand() override;

    // 0 when nothing was generated: the command is then not recorded.
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const std::vector<Duty*>& GetCreated() const { return created_; }
    int IsApplied() const { return applied_; }

private:
    void PublishChanged();

    Plan<Time>* plan_;
    int applied_ = 0;
    int silent_;
    std::vector<Duty*> created_;
    std::vector<std::unique_ptr<DirtyHandler>> handlers_;
};
