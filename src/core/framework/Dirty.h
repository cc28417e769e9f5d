#pragma once

class DirtyHandler;

// The modification flag of one model object, linked to the flag of the object that contains
// it, up to the plan's PlanInstance at the root.
class Dirty
{
public:
    explicit Dirty(Dirty* next = nullptr) : next_(next) {}
    Dirty(const Dirty& other) = default;
    Dirty& operator=(const Dirty& other) = default;
    virtual ~Dirty() = default;

    int IsDirty() const { return flag_; }
    void SetFlag(int flag) { flag_ = flag; }
    Dirty* GetNext() const { return next_; }
    // For an object that moves to another container.
    void SetNext(Dirty* next) { next_ = next; }
    // Hands this node and every node up to the root to the handler.
    void Visit(DirtyHandler& handler);

private:
    int flag_ = 0;
    Dirty* next_;
};
