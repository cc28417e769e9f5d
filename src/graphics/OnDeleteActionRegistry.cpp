/*
 * Remembers the latest on-delete action and the one before it in one shared registry, where Fire
 * runs the latest. An action leaves the registry's current place when it is destroyed.
 */
#include "graphics/OnDeleteActionRegistry.h"

#include "graphics/OnDeleteAction.h"

OnDeleteAction::~OnDeleteAction()
{
    OnDeleteActionRegistry::Instance().Remove(this);
}

OnDeleteActionRegistry& OnDeleteActionRegistry::Instance()
{
    static OnDeleteActionRegistry registry;
    return registry;
}

void OnDeleteActionRegistry::Push(OnDeleteAction* action)
{
    previous_ = current_;
    current_ = action;
}

void OnDeleteActionRegistry::Remove(OnDeleteAction* action)
{
    // After pushing A and then B, removing B makes A current again.
    if (action && action == current_) {
        current_ = previous_;
        previous_ = nullptr;
    }
}

void OnDeleteActionRegistry::Fire()
{
    if (current_) current_->Run();
    current_ = previous_;
    previous_ = nullptr;
}
