#pragma once

class OnDeleteAction;

// What the Delete key runs: a stack two deep of actions, the current and the previous one, shared by
// the single selection and the multi-selection of every view. Holds no action it owns.
class OnDeleteActionRegistry
{
public:
    static OnDeleteActionRegistry& Instance();

    // The current action becomes the previous one.
    void Push(OnDeleteAction* action);
    // When the action is current, the previous one takes its place; a removed previous one is forgotten.
    void Remove(OnDeleteAction* action);
    // Runs the current action, if any; then the previous one becomes current.
    void Fire();

    OnDeleteAction* GetCurrent() const { return current_; }
    OnDeleteAction* GetPrevious() const { return previous_; }

private:
    OnDeleteActionRegistry() = default;

    OnDeleteAction* current_ = nullptr;
    OnDeleteAction* previous_ = nullptr;
};
