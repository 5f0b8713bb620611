/*
 * Checks in which order listeners hear an event, how the event climbs to parent nodes, and what
 * happens when listeners or their owners go away, even in the middle of a dispatch. Calls are
 * mostly recorded as characters in a string, so one comparison shows both who was called and when.
 * A listener belongs to an owner object, which need not be the dispatcher it listens to.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct Numbered final : Event {
    using Event::Event;
    int number = 7;
};

struct Node final : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }
    void first() { heard += "1"; }
    void second(const Event&) { heard += "2"; }
    void numbered(Numbered& event) { heard += std::to_string(event.number); }

    // Not owned: a test that links nodes has to keep the parent alive for as long as the child
    // dispatches.
    Node* parent = nullptr;
    std::string heard;
};

TEST(EventDispatcher, CallsByPriorityThenInOrderAndEachMethodOnce)
{
    Node node;
    node.listen("e", node, &Node::first);
    node.listen("e", node, &Node::second);
    // Adding the same method for the same owner again changes nothing, so the result has one 1 and
    // not two. The listener with priority 1000 is added after both and still comes first.
    node.listen("e", node, &Node::first);
    node.listen("e", node, &Node::numbered, 1000);
    node.listen("other", node, &Node::first);

    Numbered event("e");
    node.dispatch(event);
    EXPECT_EQ(node.heard, "712");

    node.unlisten("e", node, &Node::first);
    node.dispatch(event);
    EXPECT_EQ(node.heard, "71272");
    // Dispatching by name creates a plain Event, which cannot be cast to the Numbered that one
    // listener asks for.
    EXPECT_THROW(node.dispatch("e"), std::bad_cast);
}

TEST(EventDispatcher, ListenersMayChangeAndDispatchDuringADispatch)
{
    Node node;
    Object once;
    // Disposing its owner first keeps this handler from being called again by the inner dispatch,
    // which would otherwise recurse. That dispatch reaches only the newly added method and yields
    // the 2. The outer one then calls neither the removed method nor the one added after it began,
    // or the text would go on behind the bar.
    node.listen("e", once, [&] {
        once.dispose();
        node.unlisten("e", node, &Node::first);
        node.listen("e", node, &Node::second);
        node.dispatch("e");
        node.heard += "|";
    });
    node.listen("e", node, &Node::first);

    node.dispatch("e");
    EXPECT_EQ(node.heard, "2|");
}

TEST(EventDispatcher, BubblesUntilStopped)
{
    Node root, middle, leaf;
    leaf.parent = &middle;
    middle.parent = &root;
    std::string heard;
    root.listen("e", root, [&](Event& event) { heard += event.target() == &leaf ? "root " : "?"; });
    // This listener has to be added before the next one to have a say over it: stopping at once
    // silences that one too, while the milder stop only keeps the event from reaching root.
    middle.listen("e", root, [&](Event& event) {
        if (event.hasData())
            event.data<bool>() ? event.stopImmediatePropagation() : event.stopPropagation();
    });
    middle.listen("e", root, [&] { heard += "middle "; });

    const auto hear = [&](bool bubbles, std::any stopAtOnce) {
        leaf.dispatch("e", bubbles, std::move(stopAtOnce));
        return std::exchange(heard, "");
    };
    EXPECT_EQ(hear(false, {}), "");
    EXPECT_EQ(hear(true, {}), "middle root ");
    EXPECT_EQ(hear(true, false), "middle ");
    EXPECT_EQ(hear(true, true), "");
}

TEST(Lifetimes, AListenerEndsWithItsOwner)
{
    Node source;
    int calls = 0;
    auto destroyed = std::make_unique<Object>();
    Object disposed;
    source.listen("e", *destroyed, [&] { ++calls; });
    source.listen("e", disposed, [&] { ++calls; });

    destroyed.reset();
    disposed.dispose();
    source.dispatch("e");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(source.hasListener("e"));
}

TEST(Lifetimes, DispatcherAndOwnerOutliveAHandlerThatDropsThem)
{
    auto source = std::make_shared<Node>();
    auto owner = std::make_shared<Node>();
    const std::weak_ptr<Node> sourceMemory = source, ownerMemory = owner;
    bool bothStayed = false;
    // The handler drops the last outside pointers to its own dispatcher and owner. The dispatch
    // has to hold both until the handler returns, and must let go afterwards, which the weak
    // pointers show.
    source->listen("e", *owner, [&] {
        source.reset();
        owner.reset();
        bothStayed = !sourceMemory.expired() && !ownerMemory.expired();
    });

    source->dispatch("e");
    EXPECT_TRUE(bothStayed);
    EXPECT_TRUE(sourceMemory.expired() && ownerMemory.expired());
}

TEST(Lifetimes, AReferenceToWhatIsGoneIsEmptyAndThrows)
{
    const auto node = std::make_shared<Node>();
    const Ref<Node> reference = node;
    EXPECT_EQ(reference, node.get());

    // The shared pointer still holds the memory, yet a disposed object already counts as gone for
    // old and new references alike.
    node->dispose();
    EXPECT_FALSE(reference);
    EXPECT_FALSE(Ref<Node>(node));
    EXPECT_THROW(reference->first(), std::bad_weak_ptr);
}

} // namespace
} // namespace core
