#pragma once

#include <cstddef>
#include <memory>
#include <string>

class Broker;

// One column binding of a broker. Constructed inside a broker's constructor, it attaches itself to
// that broker, which owns it from then on and deletes it when the broker ends.
class BufferBase
{
public:
    BufferBase(const char* name, unsigned size, int type, int key);
    BufferBase(const BufferBase&) = delete;
    BufferBase& operator=(const BufferBase&) = delete;

    // Copies size bytes between current_buffer and the bound variable: from the value area when
    // fetch is non-zero, into it otherwise.
    virtual void Transfer(void* record, int fetch) = 0;
    virtual ~BufferBase();

    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    const std::string& Name() const { return name_; }
    unsigned Size() const { return size_; }
    int Type() const { return type_; }
    int IsKey() const { return key_; }

    // The column's value for the current row.
    void* current_buffer;

private:
    std::string name_;
    unsigned size_;
    int type_;
    int key_;
    std::unique_ptr<unsigned char[]> area_;
};
