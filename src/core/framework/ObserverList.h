#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// An ordered list of observers (not owned) that may change while it is being walked: an observer
// added during a walk is appended and, on a forward walk, still reached; an observer removed
// during a walk is skipped from then on. Removed slots are kept as null until the outermost walk
// ends, so positions never shift under a walk.
template <class T> class ObserverList
{
public:
    void Add(T* item) { items_.push_back(item); }

    // Removes every occurrence of the item.
    void RemoveAll(T* item)
    {
        if (walks_ > 0) {
            for (T*& slot : items_)
                if (slot == item) slot = nullptr;
            holes_ = true;
        } else {
            items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
        }
    }

    bool Contains(const T* item) const
    {
        return item && std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(items_.begin(), items_.end(), [](const T* item) { return item != nullptr; }));
    }

    // The observers in order, as they stand now.
    std::vector<T*> Items() const
    {
        std::vector<T*> live;
        for (T* item : items_)
            if (item) live.push_back(item);
        return live;
    }

    // First to last; the end is taken again at every step.
    template <class F> void ForEach(F f)
    {
        Walk walk(*this);
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) f(item);
    }

    // Last to first, over the observers present when the walk starts.
    template <class F> void ForEachReverse(F f)
    {
        Walk walk(*this);
        for (std::size_t i = items_.size(); i > 0; --i)
            if (T* item = items_[i - 1]) f(item);
    }

private:
    class Walk
    {
    public:
        explicit Walk(ObserverList& list) : list_(list) { ++list_.walks_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk()
        {
            if (--list_.walks_ == 0 && list_.holes_) {
                list_.items_.erase(std::remove(list_.items_.begin(), list_.items_.end(), nullptr),
                                   list_.items_.end());
                list_.holes_ = false;
            }
        }

    private:
        ObserverList& list_;
    };

    std::vector<T*> items_;
    int walks_ = 0;
    bool holes_ = false;
};
