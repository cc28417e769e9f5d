#pragma once

#include "core/framework/CleanupClient.h"
#include "core/framework/PtrList.h"
#include "core/framework/Singelton.h"
#include "core/plan/Structure.h"
#include "core/time/Time.h"

#include <map>
#include <utility>
#include <vector>

class Person;
class Resource;
class Turnus;

// Applies the rotas of the rota catalogue to the resources of one duty side: which resource
// currently serves each rota member's position.
class TurnusCalculator : public Singelton<TurnusCalculator>, public CleanupClient
{
public:
    // One rota over the plan side: its members in rota order with the resource now serving each.
    struct Entry {
        const Turnus* rota;
        std::vector<std::pair<Person*, Resource*>> current;
        std::vector<std::pair<Person*, Resource*>> initial;
    };

    static TurnusCalculator& Instance();

    void BuildRotas(const Structure<Resource>& resources);
    void ResetAndRotate(const Time& day);
    void RotateAll(const Time& day);
    // The resource now serving the resource's position, or the resource itself.
    Resource* SubstituteResource(Resource* resource) const;

    void Cleanup() override;

private:
    TurnusCalculator() = default;
    ~TurnusCalculator() = default;

    static void Rotate(Entry& entry, const Time& day);

    std::map<std::pair<int, int>, Entry*> index_;
    ptrlist<Entry> entries_;
};

void BuildRotas(const Structure<Resource>& resources);
void ResetAndRotate(const Time& day);
void RotateAll(const Time& day);
Resource* SubstituteResource(Resource* resource);
