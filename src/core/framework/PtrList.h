#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// An ordered list of pointers that owns its elements and destroys them, first to last, through
// their virtual destructors.
template <class T> class ptrlist
{
public:
    using Items = std::vector<T*>;
    using const_iterator = typename Items::const_iterator;

    ptrlist() = default;
    ptrlist(const ptrlist&) = delete;
    ptrlist& operator=(const ptrlist&) = delete;
    ~ptrlist() { DeleteAll(); }

    // Appends the element, owned from now on.
    void Append(T* item) { items_.push_back(item); }
    // Inserts the element right after the given one, or at the front when that one is null or
    // not in the list.
    void InsertAfter(const T* after, T* item)
    {
        auto it = after ? std::find(items_.begin(), items_.end(), after) : items_.end();
        items_.insert(it == items_.end() ? items_.begin() : it + 1, item);
    }
    // Takes every occurrence of the element out of the list and hands it to the caller; null
    // when it was not in the list.
    [[nodiscard]] std::unique_ptr<T> Remove(T* item)
    {
        auto it = std::remove(items_.begin(), items_.end(), item);
        if (it == items_.end()) return nullptr;
        items_.erase(it, items_.end());
        return std::unique_ptr<T>(item);
    }
    // Hands every element to the caller, in order, and empties the list.
    [[nodiscard]] std::vector<std::unique_ptr<T>> ReleaseAll()
    {
        std::vector<std::unique_ptr<T>> released;
        for (T* item : std::exchange(items_, {}))
            released.emplace_back(item);
        return released;
    }
    // Destroys every element, first to last, and empties the list.
    void DeleteAll()
    {
        Items doomed;
        doomed.swap(items_);
        for (T* item : doomed)
            delete item;
    }

    bool Contains(const T* item) const
    {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    std::size_t Count() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }
    T* Front() const { return items_.empty() ? nullptr : items_.front(); }
    T* Back() const { return items_.empty() ? nullptr : items_.back(); }
    T* At(std::size_t index) const { return items_[index]; }
    // The element right before the given one; null when it is the first or not in the list.
    T* Before(const T* item) const
    {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() || it == items_.begin() ? nullptr : *(it - 1);
    }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    Items items_;
};
