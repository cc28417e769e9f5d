#pragma once

#include "db/framework/BufferHandler.h"
#include "platform/broker/BufferBase.h"

#include <cstddef>

// Binds a column to a field of the row record, by the field's byte position.
template <class Row, class F> class MemberBuffer : public BufferBase, public BufferHandler<F>
{
public:
    MemberBuffer(const char* column, std::size_t position, int key)
        : BufferBase(column, BufferHandler<F>::Size(), BufferHandler<F>::Type(), key), position_(position)
    {
    }
    void Transfer(void* record, int fetch) override
    {
        if (!record) return;
        char* field = static_cast<char*>(record) + position_;
        if (fetch)
            BufferHandler<F>::Copy(field, current_buffer);
        else
            BufferHandler<F>::Copy(current_buffer, field);
    }

private:
    std::size_t position_;
};

// Makes the binding of one record field inside a broker's constructor; the broker library owns it.
template <class Row, class F> void BindMember(const char* column, F Row::*field, int key = 0)
{
    static const Row probe{};
    std::size_t position = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*field)) -
                                                    reinterpret_cast<const char*>(&probe));
    new MemberBuffer<Row, F>(column, position, key);
}
