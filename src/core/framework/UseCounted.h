#pragma once

// The use count of a shared catalogue entry: how many holders (tasks, resource rows, requirements,
// employees) refer to it. The catalogues refuse to delete or hide an entry whose count is not 0.
class UseCounted
{
public:
    UseCounted() = default;
    UseCounted(const UseCounted&) = delete;
    UseCounted& operator=(const UseCounted&) = delete;

    void AddReference() { ++useCount_; }
    void DecrementUseCount() { --useCount_; }
    int GetUseCount() const { return useCount_; }

protected:
    ~UseCounted() = default;

private:
    int useCount_ = 0;
};

inline void AddReference(UseCounted* entry)
{
    entry->AddReference();
}

inline void DecrementUseCount(UseCounted* entry)
{
    entry->DecrementUseCount();
}
