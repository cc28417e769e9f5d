#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"

#include <memory>

// Runs the two steps of a relink, freeing first, linking then. When the link step finds nothing
// to link or takes no effect, the freeing is undone and nothing is kept: the whole has no effect.
// The link step is built only after the freeing, from the model as the freeing left it.
template <class BuildLink>
int RunRelinkSteps(ChildCommands& children, std::unique_ptr<Command> freeing, BuildLink buildLink)
{
    freeing->Do();
    std::unique_ptr<Command> link = buildLink();
    if (!link || !link->Do()) {
        freeing->Undo();
        return 0;
    }
    children.Add(std::move(freeing));
    children.Add(std::move(link));
    return 1;
}
