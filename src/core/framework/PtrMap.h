#pragma once

#include <cstddef>
#include <map>
#include <memory>

// An ordered map from a key to a pointer, one entry per key, that owns its values.
template <class K, class T> class ptrmap
{
public:
    using Map = std::map<K, std::unique_ptr<T>>;
    using const_iterator = typename Map::const_iterator;

    ptrmap() = default;
    ptrmap(const ptrmap&) = delete;
    ptrmap& operator=(const ptrmap&) = delete;
    ~ptrmap() = default;

    // Stores the value (owned from now on) under the key. A value stored there before is handed
    // back, so that the caller decides what becomes of it.
    std::unique_ptr<T> Insert(const K& key, T* value)
    {
        std::unique_ptr<T>& slot = map_[key];
        std::unique_ptr<T> displaced = std::move(slot);
        slot.reset(value);
        return displaced;
    }

    // Puts a value taken out before back under its key, owned again. A key that is taken is a
    // refusal, the same in every build: the value found there stays, nothing changes, and the
    // answer is false, leaving the returning value with the caller, so that neither is lost.
    bool PutBack(const K& key, T* value)
    {
        auto [slot, free] = map_.try_emplace(key);
        if (!free) return false;
        slot->second.reset(value);
        return true;
    }

    // The value stored under the key, or null.
    T* Find(const K& key) const
    {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : it->second.get();
    }

    // Takes the value out of the map and hands it to the caller; null when there was none.
    std::unique_ptr<T> Remove(const K& key)
    {
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        std::unique_ptr<T> value = std::move(it->second);
        map_.erase(it);
        return value;
    }

    // Deletes every value and empties the map.
    void DeleteAll()
    {
        Map doomed;
        doomed.swap(map_);
    }

    // The first entry whose key is not before the given one.
    const_iterator LowerBound(const K& key) const { return map_.lower_bound(key); }
    std::size_t Count() const { return map_.size(); }
    bool IsEmpty() const { return map_.empty(); }
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }

private:
    Map map_;
};

// Destroys the values of the map in key order and empties it.
template <class K, class T> void DeleteInKeyOrder(ptrmap<K, T>& map)
{
    while (!map.IsEmpty())
        map.Remove(map.begin()->first);
}
