/*
 * Checks a doubly linked list whose nodes double as iterators, and the spare nodes that lists of
 * one type share. Fill builds a list and hands back its nodes, the test adds or removes some, and
 * Forward and Backward then read the result along next and along prev. Both readings are needed,
 * since a wrong prev link would not show when walking from the head. Node addresses are compared
 * as well, to prove that a removed node is used again.
 */
#include "Common/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using IntList = List<int*>;

// The list holds pointers to these, so they must outlive it. Each value equals its index, which
// lets a test name an element by its number.
int values[4] = {0, 1, 2, 3};

std::vector<int> Forward(const IntList& list) {
    std::vector<int> out;
    for (auto it = list.GetHead(); it; it = it->next)
        out.push_back(*it->value);
    return out;
}

std::vector<int> Backward(const IntList& list) {
    std::vector<int> out;
    // Inserting at the front undoes the reverse walk, so the result compares directly with
    // Forward's.
    for (auto it = list.GetTail(); it; it = it->prev)
        out.insert(out.begin(), *it->value);
    return out;
}

// Builds 0..n-1 in order and returns the nodes.
std::vector<IntList::Iterator> Fill(IntList& list, int n) {
    std::vector<IntList::Iterator> nodes;
    for (int i = 0; i < n; ++i)
        nodes.push_back(list.AddBack(&values[i]));
    return nodes;
}

TEST(List, EmptyListHasNoEnds) {
    IntList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
}

TEST(List, AddBackKeepsOrderBothWays) {
    IntList list;
    Fill(list, 3);
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Backward(list), (std::vector<int>{0, 1, 2}));
}

TEST(List, AddAfterHeadOfTwoGoesBetweenAndKeepsTail) {
    IntList list;
    auto nodes = Fill(list, 2);
    list.AddAfter(nodes[0], &values[3]);
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(Backward(list), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(list.GetTail(), nodes[1]);
}

TEST(List, AddAfterTailMakesNewTail) {
    IntList list;
    auto nodes = Fill(list, 2);
    auto added = list.AddAfter(nodes[1], &values[3]);
    EXPECT_EQ(list.GetTail(), added);
    EXPECT_EQ(Backward(list), (std::vector<int>{0, 1, 3}));
}

struct RemoveCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits without
    // spaces.
    const char* name;
    int count;
    int removeIndex;
    std::vector<int> left;
};

class ListRemove : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(ListRemove, RelinksNeighboursAndEnds) {
    const RemoveCase& c = GetParam();
    IntList list;
    auto nodes = Fill(list, c.count);
    // Remove returns the stored pointer, and since values[i] is i, the value must equal the index
    // of the removed node.
    EXPECT_EQ(*list.Remove(nodes[c.removeIndex]), c.removeIndex);
    EXPECT_EQ(Forward(list), c.left);
    EXPECT_EQ(Backward(list), c.left);
    EXPECT_EQ(list.IsEmpty(), c.left.empty());
    if (c.left.empty()) {
        EXPECT_EQ(list.GetHead(), nullptr);
        EXPECT_EQ(list.GetTail(), nullptr);
    } else {
        EXPECT_EQ(*list.GetHead()->value, c.left.front());
        EXPECT_EQ(*list.GetTail()->value, c.left.back());
        EXPECT_EQ(list.GetHead()->prev, nullptr);
        EXPECT_EQ(list.GetTail()->next, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ListRemove,
                         ::testing::Values(RemoveCase{"OnlyNode", 1, 0, {}}, RemoveCase{"Head", 3, 0, {1, 2}},
                                           RemoveCase{"Tail", 3, 2, {0, 1}},
                                           RemoveCase{"Middle", 3, 1, {0, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(List, RemovedNodesAreReusedAndTheListStaysUsable) {
    IntList list;
    auto nodes = Fill(list, 3);
    IntList::Iterator removed = nodes[1];
    list.Remove(removed);
    // A steady pool moves values back and forth without new nodes.
    IntList::Iterator again = list.AddBack(&values[3]);
    EXPECT_EQ(again, removed);
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 2, 3}));
    while (!list.IsEmpty())
        list.Remove(list.GetHead());
    // A null position is accepted on an empty list, and the new node becomes its only one.
    list.AddAfter(nullptr, &values[1]);
    EXPECT_EQ(Forward(list), (std::vector<int>{1}));
}

// A pool's objects go back and forth between its active and its free list: the node one list gives up is
// the one the other takes next, so the moves need no new nodes whichever list holds more.
TEST(List, ListsOfOneTypeShareTheirSpareNodes) {
    IntList active, free;
    auto nodes = Fill(active, 3);
    EXPECT_EQ(free.AddBack(active.Remove(nodes[1])), nodes[1]);
    EXPECT_EQ(free.AddBack(active.Remove(nodes[0])), nodes[0]);
    // free now holds 1, 0 and active only 2. Taking free's head, the node of 1, and adding it
    // after 2 leaves active with 2, 1 and free with 0 alone, which is then both head and tail.
    IntList::Iterator back = free.GetHead();
    EXPECT_EQ(active.AddAfter(active.GetHead(), free.Remove(back)), back);
    EXPECT_EQ(Forward(active), (std::vector<int>{2, 1}));
    EXPECT_EQ(Backward(active), (std::vector<int>{2, 1}));
    EXPECT_EQ(Forward(free), (std::vector<int>{0}));
    EXPECT_EQ(free.GetHead(), free.GetTail());
}

// Nodes a list gave up stay usable after it is gone, and a list's own nodes go with it.
TEST(List, SpareNodesOutliveTheListThatGaveThemUp) {
    IntList::Iterator given = nullptr;
    {
        IntList gone;
        auto nodes = Fill(gone, 3);
        given = nodes[2];
        // Removed before the scope ends, so this node belongs to the spares and not to the list
        // about to be destroyed. The other two are still linked and must not be touched
        // afterwards.
        gone.Remove(given);
    }
    IntList list;
    EXPECT_EQ(list.AddBack(&values[3]), given);
    Fill(list, 2);
    EXPECT_EQ(Forward(list), (std::vector<int>{3, 0, 1}));
    EXPECT_EQ(Backward(list), (std::vector<int>{3, 0, 1}));
}

} // namespace
