#pragma once

#include "db/framework/BufferHandler.h"
#include "platform/broker/BufferBase.h"

// Binds the next result column of a free SELECT, by position, to one variable of the broker.
template <class F> class SimpleBuffer : public BufferBase, public BufferHandler<F>
{
public:
    SimpleBuffer(F* variable, const char* column = "")
        : BufferBase(column, BufferHandler<F>::Size(), BufferHandler<F>::Type(), 0), variable_(variable)
    {
    }
    void Transfer(void*, int fetch) override
    {
        if (fetch)
            BufferHandler<F>::Copy(variable_, current_buffer);
        else
            BufferHandler<F>::Copy(current_buffer, variable_);
    }

private:
    F* variable_;
};

// Makes the binding of one result variable inside a broker's constructor; the broker library owns it.
template <class F> void BindResult(F* variable)
{
    new SimpleBuffer<F>(variable);
}

// The bindings of the result columns, in the order of the SELECT.
template <class... F> void BindResults(F*... variables)
{
    (BindResult(variables), ...);
}
