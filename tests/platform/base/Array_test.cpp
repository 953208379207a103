#include "platform/base/Array.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

using vk::Array;

namespace {

template <class T> std::vector<T> values(const Array<T>& a)
{
    return std::vector<T>(a.begin(), a.end());
}

} // namespace

TEST(Array, ConstructionByLastIndex)
{
    EXPECT_EQ(Array<double>(5).Count(), 6);
    EXPECT_EQ(values(Array<double>(2)), (std::vector<double> { 0, 0, 0 }));
    EXPECT_EQ(Array<int64_t>(-1).LastIndex(), -1);
    EXPECT_EQ(Array<QString>().LastIndex(), -1);
    EXPECT_EQ(values(Array<int64_t> { 5 }), std::vector<int64_t> { 5 });
    EXPECT_THROW(Array<double>(-2), vk::OutOfBoundsException);
}

TEST(Array, CopiesShareStorageAndCloneDoesNot)
{
    Array<double> a { 1, 2, 3 };
    Array<double> holder = a;
    a(0) = 10;
    a.Append(4);
    EXPECT_EQ(values(holder), (std::vector<double> { 10, 2, 3, 4 }));

    Array<double> copy = a.Clone();
    copy(1) = 20;
    copy.RemoveAll();
    EXPECT_EQ(values(a), (std::vector<double> { 10, 2, 3, 4 }));

    // Shared elements stay shared in a clone.
    Array<std::shared_ptr<int>> objects { std::make_shared<int>(1) };
    Array<std::shared_ptr<int>> shallow = objects.Clone();
    *shallow(0) = 7;
    EXPECT_EQ(*objects(0), 7);
}

// An empty array has no storage until it needs some; a copy of it is still the same array.
TEST(Array, CopiesOfAnEmptyArrayShareItsLaterElements)
{
    const Array<double> empty;
    Array<double> copy = empty;
    copy.Append(1);
    EXPECT_EQ(values(empty), std::vector<double> { 1 });

    Array<QString> a;
    Array<QString> b;
    EXPECT_FALSE(a.sharesStorageWith(b));
    b = a;
    EXPECT_TRUE(a.sharesStorageWith(b));
    a.Insert(0, QStringLiteral("x"));
    a.ResizeTo(2);
    EXPECT_EQ(values(b), (std::vector<QString> { "x", "", "" }));

    Array<int64_t> c;
    Array<int64_t> clone = c.Clone();
    clone.Append(3);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(clone.sharesStorageWith(c));
}

// Arrays made together share one allocation but nothing else, whichever outgrows its room and
// whichever handle goes last.
TEST(Array, ArraysMadeTogetherStayIndependent)
{
    for (bool firstGoesFirst : { true, false }) {
        SCOPED_TRACE(firstGoesFirst);
        Array<QString> x { "kept" };
        Array<QString> y;
        Array<QString>::MakeTogether(x, y, 1, 3);
        EXPECT_EQ(values(x), (std::vector<QString> { "", "" }));
        EXPECT_FALSE(x.sharesStorageWith(y));
        x(0) = QStringLiteral("a text long enough to live on the heap");
        y.Append(QStringLiteral("y"));
        for (int i = 0; i < 20; ++i)
            x.Append(x(0)); // moves out of the block's room
        Array<QString> heldX = x;
        Array<QString> heldY = y;
        x = Array<QString>::Nil();
        y = Array<QString>::Nil();
        (firstGoesFirst ? heldX : heldY) = Array<QString>();
        if (firstGoesFirst)
            EXPECT_EQ(values(heldY), (std::vector<QString> { "", "", "y" }));
        else
            EXPECT_EQ(heldX.Count(), 22);
    }
}

// One handle on a pair keeps both: the partner is the other array itself, whichever way it is
// asked for, and lives on with the one handle; an array made alone has none.
TEST(Array, OneHandleOnAPairReachesAndKeepsItsPartner)
{
    Array<QString> x;
    {
        Array<QString> y;
        Array<QString>::MakeTogether(x, y, 0, 2);
        y(0) = QStringLiteral("a text long enough to live on the heap");
    }
    Array<QString> y = x.Partner();
    EXPECT_EQ(values(y), (std::vector<QString> { "a text long enough to live on the heap" }));
    y.Append(QStringLiteral("more"));
    y = Array<QString>::Nil();
    EXPECT_EQ(x.Partner().Count(), 2);
    EXPECT_TRUE(x.Partner().Partner().sharesStorageWith(x));
    x(0) = QStringLiteral("x");
    EXPECT_EQ(x.Partner().Partner()(0), QStringLiteral("x"));

    EXPECT_TRUE(Array<QString> { "alone" }.Partner().isNil());
    EXPECT_TRUE(Array<QString>().Partner().isNil());
    EXPECT_TRUE(Array<QString>::Nil().Partner().isNil());
}

// A pair made in the room its owner set aside in its own block behaves as any pair: it grows out
// of the room, shrinks, shares, clones, and its last handle or its owner, whichever goes last,
// frees the owner's block (the pool gets every block back; under AddressSanitizer nothing is read
// outside the block or after it went). The room's memory held other bytes before, as a block the
// pool hands out again does.
TEST(Array, ArraysInTheirOwnersBlock)
{
    constexpr size_t ownerBytes = 24;
    constexpr size_t room = 2;
    constexpr size_t bytes = ownerBytes + vk::ArraysInOwner::bytes(2, room, sizeof(QString));
    const QString heap = QStringLiteral("a text long enough to live on the heap");
    for (bool ownerGoesFirst : { true, false }) {
        SCOPED_TRACE(ownerGoesFirst);
        const int64_t blocksBefore = vk::BlockPool::usage().blocks;
        char* owner = static_cast<char*>(vk::BlockPool::allocate(bytes));
        std::memset(owner, 0xFF, bytes);
        vk::ArraysInOwner::prepare(owner + ownerBytes, room);
        Array<QString> kept;
        Array<QString> clone;
        {
            Array<QString> x { "replaced" };
            Array<QString> y;
            Array<QString>::MakeTogetherIn(owner + ownerBytes, x, y, 1);
            EXPECT_THROW(Array<QString>::MakeTogetherIn(owner + ownerBytes, x, y, 1), std::logic_error);
            EXPECT_EQ(vk::BlockPool::usage().blocks, blocksBefore + 1); // no block of their own
            EXPECT_EQ(values(x), (std::vector<QString> { "", "" }));
            x(0) = heap;
            y(1) = heap;
            y.Append(QStringLiteral("y")); // beyond the room: out to a block of its own
            y.ResizeTo(0);
            x.Insert(1, heap);
            x.Remove(2);
            EXPECT_EQ(values(x), (std::vector<QString> { heap, heap }));
            EXPECT_EQ(values(y), std::vector<QString> { "" });
            clone = x.Clone();
            kept = ownerGoesFirst ? x : Array<QString>();
        }
        if (vk::ArraysInOwner::ownerGoes(owner + ownerBytes, owner, bytes))
            vk::BlockPool::deallocate(owner, bytes);
        if (ownerGoesFirst) {
            kept.Append(heap);
            EXPECT_EQ(values(kept), (std::vector<QString> { heap, heap, heap }));
            EXPECT_EQ(kept.Partner().Count(), 1);
        }
        kept = Array<QString>();
        EXPECT_EQ(values(clone), (std::vector<QString> { heap, heap }));
        clone = Array<QString>();
        EXPECT_EQ(vk::BlockPool::usage().blocks, blocksBefore);
    }
}

TEST(Array, CheckedAccessThrowsOutsideTheBounds)
{
    Array<double> a { 1, 2, 3 };
    const Array<double>& constant = a;
    for (int64_t index : { int64_t(-1), int64_t(3), int64_t(4), std::numeric_limits<int64_t>::min(),
             std::numeric_limits<int64_t>::max() }) {
        SCOPED_TRACE(index);
        EXPECT_THROW(a(index), vk::OutOfBoundsException);
        EXPECT_THROW(constant(index), vk::OutOfBoundsException);
        EXPECT_THROW(a.Remove(index), vk::OutOfBoundsException);
    }
    EXPECT_THROW(a.Insert(4, 0), vk::OutOfBoundsException);
    EXPECT_THROW(a.Insert(-1, 0), vk::OutOfBoundsException);
    EXPECT_THROW(Array<double>().Pop(), vk::OutOfBoundsException);
    EXPECT_EQ(values(a), (std::vector<double> { 1, 2, 3 }));
}

TEST(Array, ResizeKeepsTheLeadingValues)
{
    Array<QString> a { "a", "b", "c" };
    a.ResizeTo(1);
    EXPECT_EQ(values(a), (std::vector<QString> { "a", "b" }));
    a.ResizeTo(3);
    EXPECT_EQ(values(a), (std::vector<QString> { "a", "b", "", "" }));
    a.ResizeTo(-1);
    EXPECT_EQ(a.Count(), 0);
    EXPECT_THROW(a.ResizeTo(-2), vk::OutOfBoundsException);
}

TEST(Array, InsertRemovePop)
{
    Array<int64_t> a { 1, 2, 3 };
    a.Insert(0, 0);
    a.Insert(4, 4); // at Count: appends
    a.Insert(2, 9);
    EXPECT_EQ(values(a), (std::vector<int64_t> { 0, 1, 9, 2, 3, 4 }));
    a.Remove(2);
    a.Remove(0);
    EXPECT_EQ(a.Pop(), 4);
    EXPECT_EQ(values(a), (std::vector<int64_t> { 1, 2, 3 }));
    a.Add(5);
    EXPECT_EQ(a(a.LastIndex()), 5);
}

TEST(Array, AppendingAnElementOfTheSameArrayWhileItGrows)
{
    Array<QString> a { QStringLiteral("first element, long enough to live on the heap") };
    for (int i = 0; i < 100; ++i)
        a.Append(a(0));
    a.Insert(0, a(a.LastIndex()));
    EXPECT_EQ(a.Count(), 102);
    EXPECT_EQ(a(101), a(0));
}

// A run of values appended whole: into the inline room, past it (the storage moves), or none at
// all, seen by every holder and counted as a change of length; elements that own memory too, and a
// maker that fails leaves the array as it was.
TEST(Array, AppendMadeAddsARunThatEveryHolderSees)
{
    Array<int64_t> a { 0 };
    const Array<int64_t> holder = a;
    const uint64_t changes = Array<int64_t>::StructureChanges();
    const auto from = [](int64_t first) { return [first](int64_t k) { return first + k; }; };
    a.AppendMade(2, from(1));
    a.AppendMade(997, from(3));
    a.AppendMade(0, from(5));
    a.AppendMade(-1, from(5));
    EXPECT_EQ(Array<int64_t>::StructureChanges(), changes + 2);
    std::vector<int64_t> expected(1000);
    std::iota(expected.begin(), expected.end(), int64_t { 0 });
    EXPECT_EQ(values(holder), expected);

    Array<QString> texts { QStringLiteral("kept") };
    const std::vector<QString> words { QStringLiteral("a text long enough to live on the heap"),
        QStringLiteral("b"), QString() };
    texts.AppendMade(3, [&](int64_t k) { return words[static_cast<size_t>(k)]; });
    EXPECT_THROW(texts.AppendMade(100,
                     [&](int64_t k) {
                         if (k == 50)
                             throw std::runtime_error("no more");
                         return words[0];
                     }),
        std::runtime_error);
    EXPECT_EQ(values(texts), (std::vector<QString> { QStringLiteral("kept"), words[0], words[1], words[2] }));
}

// The append that grows its storage through a call: from no storage, within the room and past it,
// seen by a holder and counted as a change of length each time, the element moved in.
TEST(Array, AppendGrowingOutOfLineActsAsAppend)
{
    Array<std::shared_ptr<int>> a;
    const Array<std::shared_ptr<int>> holder = a;
    const uint64_t changes = Array<std::shared_ptr<int>>::StructureChanges();
    std::vector<int*> made;
    for (int i = 0; i < 100; ++i) {
        auto element = std::make_shared<int>(i);
        made.push_back(element.get());
        a.AppendGrowingOutOfLine(std::move(element));
        EXPECT_EQ(element, nullptr);
    }
    EXPECT_EQ(Array<std::shared_ptr<int>>::StructureChanges(), changes + 100);
    ASSERT_EQ(holder.Count(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(holder(i).get(), made[static_cast<size_t>(i)]);
        EXPECT_EQ(holder(i).use_count(), 1);
    }
    Array<std::shared_ptr<int>> nil = Array<std::shared_ptr<int>>::Nil();
    EXPECT_THROW(nil.AppendGrowingOutOfLine(std::make_shared<int>(1)), vk::NilObjectException);
}

TEST(Array, IndexOf)
{
    Array<QString> names { "Layer", "Top", "layer" };
    EXPECT_EQ(names.IndexOf("LAYER"), 0); // texts compare without regard to case
    EXPECT_EQ(names.IndexOf("layer", 1), 2);
    EXPECT_EQ(names.IndexOf("none"), -1);
    EXPECT_EQ(names.IndexOf("Top", 5), -1);
    EXPECT_EQ(names.IndexOf("Top", -3), 1);

    auto shared = std::make_shared<int>(1);
    Array<std::shared_ptr<int>> objects { std::make_shared<int>(1), shared };
    EXPECT_EQ(objects.IndexOf(shared), 1); // by identity, not by value
}

TEST(Array, Sort)
{
    Array<QString> names { "CompositeLine2", "b", "CompositeLine10", "B", "a" };
    names.Sort();
    EXPECT_EQ(values(names), (std::vector<QString> { "a", "b", "B", "CompositeLine10", "CompositeLine2" }));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    Array<double> numbers { 3, nan, -1, 2, nan, 0 };
    numbers.Sort();
    EXPECT_EQ(values(numbers).at(0), -1);
    EXPECT_EQ(values(numbers).at(3), 3);
    EXPECT_TRUE(std::isnan(numbers(4)) && std::isnan(numbers(5)));

    Array<int64_t> ints { 1, 3, 2 };
    ints.Sort([](int64_t a, int64_t b) { return a > b; });
    EXPECT_EQ(values(ints), (std::vector<int64_t> { 3, 2, 1 }));
}

TEST(Array, NilArrayThrowsOnEveryAccess)
{
    Array<double> nil = Array<double>::Nil();
    EXPECT_TRUE(nil.isNil());
    EXPECT_FALSE(Array<double>().isNil());
    EXPECT_TRUE(nil.Clone().isNil());
    EXPECT_THROW(nil(0), vk::NilObjectException);
    EXPECT_THROW(nil.Count(), vk::NilObjectException);
    EXPECT_THROW(nil.LastIndex(), vk::NilObjectException);
    EXPECT_THROW(nil.Append(1), vk::NilObjectException);
    EXPECT_THROW(nil.ResizeTo(2), vk::NilObjectException);
    EXPECT_THROW(nil.Pop(), vk::NilObjectException);
    EXPECT_THROW(nil.begin(), vk::NilObjectException);
    Array<double> holder = nil;
    EXPECT_TRUE(holder.isNil());
    EXPECT_TRUE(holder.sharesStorageWith(nil));
}

TEST(Array, BooleanElementsAreRealReferences)
{
    Array<bool> flags(39);
    bool& tenth = flags(10);
    tenth = true;
    EXPECT_TRUE(flags(10));
    EXPECT_EQ(flags.data()[10], true);
    int set = 0;
    for (bool flag : flags)
        set += flag;
    EXPECT_EQ(set, 1);
}
