#pragma once

#include "service/ThreadPoolBase.h"

// A pool of workers of type T, with the steps of the worker loop as hooks.
template <class T> class ThreadPool : public ThreadPoolBase
{
public:
    int Enter(Thread* worker) override { return OnEnter(static_cast<T*>(worker)); }
    int Acquire(Thread* worker) override { return OnAcquire(static_cast<T*>(worker)); }
    void Leave(Thread* worker) override { OnLeave(static_cast<T*>(worker)); }

    virtual int OnEnter(T*) { return ClearStop(); }
    virtual int OnAcquire(T* worker) = 0;
    virtual void OnLeave(T*) {}
};
