#pragma once

// A rota of employees: an entry of the rota catalogue.
// Only what the catalogue list needs so far; the catalogue adds its fields.
class Turnus
{
public:
    explicit Turnus(int id = 0) : id_(id) {}
    Turnus(const Turnus&) = delete;
    Turnus& operator=(const Turnus&) = delete;

    int GetId() const { return id_; }

private:
    int id_;
};
