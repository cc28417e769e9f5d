#pragma once

// Marks T as a singleton: its one instance is a function-local static of its accessor, built on
// first use and destroyed at program exit.
template <class T> class Singelton
{
protected:
    Singelton() = default;
    ~Singelton() = default;
};
