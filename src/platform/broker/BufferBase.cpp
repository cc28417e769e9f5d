/*
 * Gives a column binding its own zeroed value area and attaches it to the broker on top of
 * BrokerStack; with no broker there, the program aborts.
 */
#include "platform/broker/BufferBase.h"

#include "platform/broker/BrokerStack.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// A size of 0 still allocates one byte, so current_buffer has memory to point at.
BufferBase::BufferBase(const char* name, unsigned size, int type, int key)
    : current_buffer(nullptr), name_(name ? name : ""), size_(size), type_(type), key_(key),
      area_(new unsigned char[size ? size : 1])
{
    std::memset(area_.get(), 0, size ? size : 1);
    current_buffer = area_.get();
    Broker* owner = BrokerStack::Top();
    if (!owner) {
        std::fprintf(stderr, "column binding '%s' made outside a broker's constructor\n", name_.c_str());
        std::abort();
    }
    BrokerStack::Attach(owner, this);
}

BufferBase::~BufferBase() = default;

void* BufferBase::operator new(std::size_t size)
{
    return ::operator new(size);
}

void BufferBase::operator delete(void* memory)
{
    ::operator delete(memory);
}
