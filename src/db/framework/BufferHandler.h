#pragma once

#include "platform/broker/DataTypes.h"

#include <cstring>
#include <type_traits>

// Size, type code and byte copy of one C type of a column binding.
template <class F> struct BufferHandler {
    static constexpr unsigned Size() { return sizeof(F); }
    static int Type()
    {
        if constexpr (std::is_array_v<F>)
            return GetDataTypes()->Type(static_cast<char*>(nullptr));
        else
            return GetDataTypes()->Type(static_cast<F*>(nullptr));
    }
    static void Copy(void* to, const void* from) { std::memcpy(to, from, sizeof(F)); }
};
