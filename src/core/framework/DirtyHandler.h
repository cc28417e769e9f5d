#pragma once

#include <cstddef>
#include <vector>

class Dirty;

// The snapshot a command takes of a flag chain when it is built: Mark sets the whole chain,
// Restore puts the recorded flags back.
class DirtyHandler
{
public:
    explicit DirtyHandler(Dirty& start);
    DirtyHandler(const DirtyHandler&) = delete;
    DirtyHandler& operator=(const DirtyHandler&) = delete;
    virtual ~DirtyHandler() = default;

    void Record(Dirty& node);
    // Every recorded node becomes modified, the start first.
    void Mark();
    // Every recorded flag goes back into its node, the root first.
    void Restore();
    int IsApplied() const { return applied_; }
    std::size_t Count() const { return records_.size(); }

private:
    struct Entry {
        Dirty* node;
        int flag;
    };
    std::vector<Entry> records_;
    int applied_ = 0;
};
