#include "graphics/selection/OnDeleteActionRegistry.h"

#include "graphics/selection/OnDeleteAction.h"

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
    if (!action) return;
    if (action == current_) {
        current_ = previous_;
        previous_ = nullptr;
    } else if (action == previous_) {
        // A removed action is about to be freed: it must not come back when the current one is done.
        previous_ = nullptr;
    }
}

void OnDeleteActionRegistry::Fire()
{
    if (current_) current_->Run();
    current_ = previous_;
    previous_ = nullptr;
}
