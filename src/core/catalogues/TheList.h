#pragma once

#include "core/catalogues/Row.h"
#include "core/framework/CleanupClient.h"
#include "core/framework/PtrMap.h"
#include "core/framework/Singelton.h"

#include <set>

// The one catalogue list of entries of kind T, in key order; it owns its entries.
template <class T>
class TheList : public ptrmap<Row<T>, T>, public Singelton<TheList<T>>, public CleanupClient
{
public:
    static TheList& Instance()
    {
        static TheList list;
        return list;
    }

    // The first entry in key order whose id is the given one, or null.
    T* FindById(int id) const
    {
        for (const auto& entry : *this)
            if (entry.second->GetId() == id) return entry.second.get();
        return nullptr;
    }

    // The catalogue's entries refer to windows, plans and the database: gone before those are.
    void Cleanup() override { this->DeleteAll(); }

    // The ids of the stored entries that the last read of the catalogue left out: the links that
    // name them stay when an owner's links are written anew.
    std::set<int>& LeftOutIds() { return leftOut_; }

private:
    TheList() = default;
    ~TheList() { this->DeleteAll(); }

    std::set<int> leftOut_;
};
