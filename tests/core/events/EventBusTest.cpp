/*
 * Tests the event bus: PublishEvent offers an event to the live subscribers in order of
 * registration, the first matching entry of a subscriber takes it, and the event is deleted
 * afterwards. Recorders write what they receive to one shared log, and Taken() reads and empties
 * it, so a check sees just the deliveries since the last one. Delivery is finished when
 * PublishEvent returns, which is why the log can be compared straight away. The harder cases
 * publish events, or create and destroy subscribers, from inside a handler.
 */
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/ModifiedEvent.h"
#include "core/events/RowEventFactories.h"
#include "core/events/TypedOnEventEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One log for all recorders, so that its order shows who was reached before whom.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

class PingEvent : public Event
{
public:
    explicit PingEvent(int n = 0) : n(n) {}
    ~PingEvent() override { ++destroyed; }
    int n;
    // Runs on across the tests, so a test compares it with a value read beforehand and not with
    // zero.
    static inline int destroyed = 0;
};
// Fits an entry for DerivedEvent and one for ModifiedEvent alike, which makes the order of a
// subscriber's entries visible.
class DerivedEvent : public ModifiedEvent
{
};
// A fresh Recorder has no entry for this class, so it logs nothing until a test adds one.
class OtherEvent : public Event
{
};

// Logs "name:kind" for each event it takes; an optional action runs inside the handler.
class Recorder : public EventSubscriber
{
public:
    // The flag decides which of two entries, both able to take a DerivedEvent, is tried first.
    // With false the ModifiedEvent entry comes ahead and OnDerived is not reached.
    explicit Recorder(std::string name, bool derivedFirst = true) : name(std::move(name))
    {
        if (derivedFirst) AddEntry(new TypedOnEventEntry<Recorder, DerivedEvent>(this, &Recorder::OnDerived));
        AddEntry(new TypedOnEventEntry<Recorder, ModifiedEvent>(this, &Recorder::OnModified));
        if (!derivedFirst)
            AddEntry(new TypedOnEventEntry<Recorder, DerivedEvent>(this, &Recorder::OnDerived));
        AddEntry(new TypedOnEventEntry<Recorder, PingEvent>(this, &Recorder::OnPing));
    }
    void OnDerived(DerivedEvent*) { Log().push_back(name + ":derived"); }
    void OnOther(OtherEvent*) { Log().push_back(name + ":other"); }
    int OnModified(ModifiedEvent*)
    {
        Log().push_back(name + ":modified");
        return 0;
    }
    void OnPing(PingEvent* e)
    {
        Log().push_back(name + ":ping" + std::to_string(e->n));
        if (action) {
            // The local keeps the callable alive when the action destroys this very recorder, as
            // the "destroy self" case does. For the same reason no member may be touched after the
            // call.
            auto run = std::move(action);
            run(e);
        }
    }

    std::string name;
    std::function<void(PingEvent*)> action;
};

class EventBus : public ::testing::Test
{
protected:
    void SetUp() override { Log().clear(); }
    std::vector<std::string> Taken() { return std::exchange(Log(), {}); }
};
} // namespace

TEST_F(EventBus, DeliversInOrderOfRegistration)
{
    auto a = std::make_unique<Recorder>("A");
    Recorder b("B");
    PublishEvent(new PingEvent);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"A:ping0", "B:ping0"}));
    // The new A is built, and so registered behind B, before the assignment destroys the old one;
    // hence the reversed order below.
    a = std::make_unique<Recorder>("A");
    PublishEvent(new PingEvent);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"B:ping0", "A:ping0"}));
}

TEST_F(EventBus, FirstMatchingEntryTakesTheEvent)
{
    Recorder derivedFirst("D", true);
    Recorder baseFirst("B", false);
    PublishEvent(new DerivedEvent);
    PublishEvent(new ModifiedEvent);
    PublishEvent(new OtherEvent);
    // The derived event gives the first two entries, the modified event the last two and the other
    // event none. B logs the derived event as modified because that entry comes first in it.
    EXPECT_EQ(Taken(), (std::vector<std::string>{"D:derived", "B:modified", "D:modified", "B:modified"}));
}

TEST_F(EventBus, EventIsDeletedAfterDelivery)
{
    Recorder a("A");
    int before = PingEvent::destroyed;
    PublishEvent(new PingEvent);
    EXPECT_EQ(PingEvent::destroyed, before + 1);
    // A null event is accepted and reaches nobody, so the log still holds the single ping.
    PublishEvent(nullptr);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"A:ping0"}));
}

TEST_F(EventBus, NestedEventReachesEveryoneFirst)
{
    Recorder a("A"), b("B"), c("C");
    // Runs when ping1 has reached A and B but not yet C. The inner call completes its whole round
    // before it returns, so C sees ping2 ahead of ping1.
    b.action = [](PingEvent*) { PublishEvent(new PingEvent(2)); };
    PublishEvent(new PingEvent(1));
    EXPECT_EQ(Taken(),
              (std::vector<std::string>{"A:ping1", "B:ping1", "A:ping2", "B:ping2", "C:ping2", "C:ping1"}));
}

TEST_F(EventBus, ChangesDuringDelivery)
{
    // The first list is the log of the publish during which B makes the change, the second that of
    // the next publish. A subscriber created during delivery still gets the current event, so N is
    // in the first list; one destroyed before its turn is skipped, as C is; and A, destroyed after
    // its turn, is missing only from the second list.
    struct Case {
        const char* what;
        std::vector<std::string> first, second;
    } cases[] = {
        {"construct",
         {"A:ping0", "B:ping0", "C:ping0", "N:ping0"},
         {"A:ping0", "B:ping0", "C:ping0", "N:ping0"}},
        {"destroy self", {"A:ping0", "B:ping0", "C:ping0"}, {"A:ping0", "C:ping0"}},
        {"destroy later", {"A:ping0", "B:ping0"}, {"A:ping0", "B:ping0"}},
        {"destroy earlier", {"A:ping0", "B:ping0", "C:ping0"}, {"B:ping0", "C:ping0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = std::make_unique<Recorder>("A");
        auto b = std::make_unique<Recorder>("B");
        auto cc = std::make_unique<Recorder>("C");
        std::unique_ptr<Recorder> made;
        std::string what = c.what;
        // B sits between A and C in registration order, so "earlier" means a recorder already
        // served and "later" one still waiting.
        b->action = [&](PingEvent*) {
            if (what == "construct") made = std::make_unique<Recorder>("N");
            if (what == "destroy self") b.reset();
            if (what == "destroy later") cc.reset();
            if (what == "destroy earlier") a.reset();
        };
        PublishEvent(new PingEvent);
        EXPECT_EQ(Taken(), c.first);
        PublishEvent(new PingEvent);
        EXPECT_EQ(Taken(), c.second);
    }
}

namespace
{
// Each N gives a class of its own, so a test gets as many distinct event classes as it asks for.
template <int N> class NumberedEvent : public Event
{
};

template <int... N> void PublishNumbered(std::integer_sequence<int, N...>)
{
    (PublishEvent(new NumberedEvent<N>), ...);
}
} // namespace

// A subscriber remembers the classes none of its entries took; the same events later, more
// classes than it remembers in between, and an entry added for a class it passed over, are taken
// as the entries alone would take them.
TEST_F(EventBus, PassedOverClassesAreTakenAsTheEntriesWouldTakeThem)
{
    Recorder a("A");
    // Classes without an entry are mixed with classes that have one, so that a remembered miss
    // which spilled over to its neighbours would show in the log.
    auto mixed = [] {
        PublishEvent(new OtherEvent);
        PublishEvent(new DerivedEvent);
        PublishEvent(new OtherEvent);
        PublishEvent(new PingEvent(1));
        PublishEvent(new ModifiedEvent);
    };
    const std::vector<std::string> taken{"A:derived", "A:ping1", "A:modified"};
    mixed();
    EXPECT_EQ(Taken(), taken);
    mixed();
    EXPECT_EQ(Taken(), taken);

    // Forty classes, numbers 0 to 39, that A has no entry for: the log stays empty, and the round
    // after them must give the same result as before.
    PublishNumbered(std::make_integer_sequence<int, 40>{});
    EXPECT_TRUE(Taken().empty());
    mixed();
    EXPECT_EQ(Taken(), taken);

    // OtherEvent has been passed over in three rounds by now. The added entry must win over that
    // memory, so both of its events in the next round are logged.
    a.AddEntry(new TypedOnEventEntry<Recorder, OtherEvent>(&a, &Recorder::OnOther));
    mixed();
    EXPECT_EQ(Taken(),
              (std::vector<std::string>{"A:other", "A:derived", "A:other", "A:ping1", "A:modified"}));
}

TEST_F(EventBus, RegistryListsLiveSubscribers)
{
    // The registry is shared by the whole process, so the test compares with a starting count and
    // not with zero.
    std::size_t before = GetEventSubscribers().Count();
    {
        Recorder a("A");
        EXPECT_EQ(GetEventSubscribers().Count(), before + 1);
        EXPECT_TRUE(GetEventSubscribers().Contains(&a));
    }
    EXPECT_EQ(GetEventSubscribers().Count(), before);
}

TEST_F(EventBus, RowEventsAreModifiedEvents)
{
    Recorder modifiedOnly("M");
    // No object lives at these addresses. They are just passed on and compared, so code that
    // dereferenced one on this path would break the test.
    auto* task = reinterpret_cast<Task*>(0x10);
    auto* resource = reinterpret_cast<Resource*>(0x20);
    auto* activity = reinterpret_cast<PlanItem<Task, Resource, Time>*>(0x30);
    auto* templateActivity = reinterpret_cast<PlanItem<Task, Resource, TimeSpan>*>(0x40);
    auto* duty = reinterpret_cast<PlanItem<Resource, Task, Time>*>(0x50);
    auto* templateDuty = reinterpret_cast<PlanItem<Resource, Task, TimeSpan>*>(0x60);
    PlanRemoveTaskEvent* removed = NewPlanRemoveTaskEvent(task, activity);
    ASSERT_NE(removed, nullptr);
    // Read before the publish, because the event is deleted once it has been delivered.
    EXPECT_EQ(removed->GetTask(), task);
    EXPECT_EQ(removed->GetItem(), activity);
    PublishEvent(removed);
    PublishEvent(NewPlanAddTaskEvent(task, activity));
    PublishEvent(NewPlanAddResourceEvent(resource, duty));
    PublishEvent(NewPlanRemoveResourceEvent(resource, duty));
    PublishEvent(NewTemplateAddTaskEvent(task, templateActivity));
    PublishEvent(NewTemplateRemoveTaskEvent(task, templateActivity));
    PublishEvent(NewTemplateAddResourceEvent(resource, templateDuty));
    PublishEvent(NewTemplateRemoveResourceEvent(resource, templateDuty));
    // Eight events: plan or template, task or resource, add or remove. The ModifiedEvent entry
    // takes each of them.
    EXPECT_EQ(Taken(), std::vector<std::string>(8, "M:modified"));
}

TEST_F(EventBus, RowEventKindsAreDistinct)
{
    // A subscriber of one kind is not offered its mirror on the other side or time type.
    struct AddTaskOnly : EventSubscriber {
        AddTaskOnly()
        {
            AddEntry(new TypedOnEventEntry<AddTaskOnly, PlanAddTaskEvent>(this, &AddTaskOnly::On));
        }
        void On(PlanAddTaskEvent* e) { items.push_back(e->GetItem()); }
        std::vector<PlanItem<Task, Resource, Time>*> items;
    } subscriber;
    auto* activity = reinterpret_cast<PlanItem<Task, Resource, Time>*>(0x30);
    // Three near misses come first: the opposite action with the same activity, the other time
    // type and the other side. Only the fourth event matches, so the list ends with one item.
    PublishEvent(NewPlanRemoveTaskEvent(nullptr, activity));
    PublishEvent(NewTemplateAddTaskEvent(nullptr, nullptr));
    PublishEvent(NewPlanAddResourceEvent(nullptr, nullptr));
    PublishEvent(NewPlanAddTaskEvent(nullptr, activity));
    using Items = std::vector<PlanItem<Task, Resource, Time>*>;
    EXPECT_EQ(subscriber.items, Items{activity});
}
