#pragma once

// The hooks that the project-activity commands call first and last in Do, Undo and Redo.
class EmptyCommandAspect
{
public:
    void Before() {}
    void After() {}
};
