#pragma once

class Broker;
class BufferBase;

// The brokers under construction on this thread: a column binding attaches to the newest one.
class BrokerStack
{
public:
    static void Push(Broker* broker);
    static void Pop(Broker* broker);
    static Broker* Top();
    static void Attach(Broker* broker, BufferBase* binding);
};
