#include "platform/base/InlineVector.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An element that counts the live ones and can be told to raise at its next copy.
struct Counted {
    static inline int live = 0;
    static inline int copiesBeforeThrow = -1;
    QString text;
    explicit Counted(QString t = {})
        : text(std::move(t))
    {
        ++live;
    }
    Counted(const Counted& other)
        : text(other.text)
    {
        if (copiesBeforeThrow == 0)
            throw std::runtime_error("copy refused");
        if (copiesBeforeThrow > 0)
            --copiesBeforeThrow;
        ++live;
    }
    Counted(Counted&& other) noexcept
        : text(std::move(other.text))
    {
        ++live;
    }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
    ~Counted() { --live; }
    friend bool operator==(const Counted& a, const Counted& b) { return a.text == b.text; }
};

using Vector = vk::InlineVector<Counted, 1>;

std::string spelled(const Vector& v)
{
    std::string out;
    for (const Counted& c : v)
        out += c.text.toStdString();
    return out;
}

Vector made(const char* letters)
{
    Vector v;
    for (const char* c = letters; *c; ++c)
        v.push_back(Counted(QString(QChar::fromLatin1(*c))));
    return v;
}

class InlineVectorTest : public testing::Test {
protected:
    void SetUp() override
    {
        Counted::live = 0;
        Counted::copiesBeforeThrow = -1;
    }
    void TearDown() override
    {
        EXPECT_EQ(Counted::live, 0) << "an element was made and never ended, or ended twice";
    }
};

} // namespace

TEST_F(InlineVectorTest, HoldsOneElementWithinItselfInEightBytesOfHead)
{
    static_assert(sizeof(vk::InlineVector<int64_t, 1>) == 16);
    static_assert(sizeof(vk::InlineVector<char, 1>) == 16); // the pointer's room at least
    static_assert(sizeof(Vector) == 8 + sizeof(Counted));
    Vector v = made("a");
    const void* const inside = &v;
    EXPECT_GE(static_cast<const void*>(v.data()), inside);
    EXPECT_LT(static_cast<const void*>(v.data()), static_cast<const void*>(&v + 1));
    v.push_back(Counted(QStringLiteral("b")));
    EXPECT_FALSE(static_cast<const void*>(v.data()) >= inside
        && static_cast<const void*>(v.data()) < static_cast<const void*>(&v + 1));
    v.erase(v.begin() + 1, v.end());
    v.shrink_to_fit(); // back within the vector
    EXPECT_EQ(v.capacity(), 1u);
    EXPECT_EQ(spelled(v), "a");
}

// Inserts before, within and after the elements, of fewer and more elements than those they move
// past, from within the vector and from a block of its own: each as std::vector gives it.
TEST_F(InlineVectorTest, InsertsAndErasesAsStdVector)
{
    struct Case {
        const char* start;
        size_t at;
        size_t count;
        const char* inserted;
        size_t eraseFrom;
        size_t eraseTo;
    };
    const Case cases[] = {
        { "", 0, 1, "x", 0, 0 },
        { "", 0, 3, "x", 1, 2 },
        { "a", 0, 1, "x", 0, 1 },
        { "a", 1, 1, "x", 1, 2 },
        { "abcd", 1, 2, "x", 0, 3 },
        { "abcd", 2, 5, "x", 2, 7 },
        { "abcd", 4, 3, "x", 0, 7 },
        { "abcdefgh", 3, 1, "y", 4, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " at " + std::to_string(c.at) + " x" + std::to_string(c.count));
        Vector v = made(c.start);
        std::string expected = c.start;
        const auto it = v.insert(v.begin() + c.at, c.count, Counted(QString::fromLatin1(c.inserted)));
        expected.insert(c.at, c.count, c.inserted[0]);
        EXPECT_EQ(it, v.begin() + c.at);
        EXPECT_EQ(spelled(v), expected);
        EXPECT_EQ(Counted::live, static_cast<int>(expected.size()));

        const auto after = v.erase(v.begin() + c.eraseFrom, v.begin() + c.eraseTo);
        expected.erase(c.eraseFrom, c.eraseTo - c.eraseFrom);
        EXPECT_EQ(after, v.begin() + c.eraseFrom);
        EXPECT_EQ(spelled(v), expected);
        EXPECT_EQ(Counted::live, static_cast<int>(expected.size()));

        v.insert(v.begin(), Counted(QStringLiteral("z")));
        expected.insert(0, 1, 'z');
        EXPECT_EQ(spelled(v), expected);
        v.resize(2, Counted(QStringLiteral("r")));
        expected.resize(2, 'r');
        EXPECT_EQ(spelled(v), expected);
        v.resize(5, Counted(QStringLiteral("r")));
        expected.resize(5, 'r');
        EXPECT_EQ(spelled(v), expected);
    }
}

// Copies hold elements of their own; a move takes the source's, within the vector or in a block
// of its own, and leaves the source empty and usable.
TEST_F(InlineVectorTest, CopiesAndMovesKeepEveryElementOnce)
{
    for (const char* letters : { "", "a", "abc" }) {
        SCOPED_TRACE(letters);
        Vector source = made(letters);
        Vector copy = source;
        EXPECT_TRUE(copy == source);
        if (!copy.empty()) {
            copy[0].text = QStringLiteral("q");
            EXPECT_FALSE(copy == source);
            EXPECT_EQ(source[0].text, QString::fromLatin1(letters, 1));
        }
        Vector moved = std::move(source);
        EXPECT_EQ(spelled(moved), letters);
        EXPECT_TRUE(source.empty()); // NOLINT(bugprone-use-after-move): what a move leaves
        source.push_back(Counted(QStringLiteral("n")));
        EXPECT_EQ(spelled(source), "n");
        copy = moved; // over elements of its own
        EXPECT_EQ(spelled(copy), letters);
        moved = std::move(source);
        EXPECT_EQ(spelled(moved), "n");
        moved = moved; // NOLINT: onto itself
        EXPECT_EQ(spelled(moved), "n");
        moved = { Counted(QStringLiteral("i")), Counted(QStringLiteral("j")) };
        EXPECT_EQ(spelled(moved), "ij");
    }
}

// An element of the vector itself inserted or appended while the room grows is copied before the
// room moves; a copy that raises leaves the vector as it was.
TEST_F(InlineVectorTest, CopiesItsOwnElementsSafelyAndRaisesWithNoChange)
{
    Vector v = made("ab");
    v.shrink_to_fit();
    ASSERT_EQ(v.capacity(), v.size());
    v.push_back(v[0]);
    EXPECT_EQ(spelled(v), "aba");
    v.shrink_to_fit();
    v.insert(v.begin(), 2, v[1]);
    EXPECT_EQ(spelled(v), "bbaba");

    Counted::copiesBeforeThrow = 1;
    EXPECT_THROW(v.insert(v.begin() + 1, 3, v[2]), std::runtime_error);
    EXPECT_EQ(spelled(v), "bbaba");
    Counted::copiesBeforeThrow = 0;
    v.shrink_to_fit();
    EXPECT_THROW(v.push_back(v[0]), std::runtime_error);
    EXPECT_EQ(spelled(v), "bbaba");
    Counted::copiesBeforeThrow = -1;
}

// Elements that can only move (laid-out pieces own their glyphs) are made in place by resize and
// keep what they hold as the room grows.
TEST_F(InlineVectorTest, ResizesElementsThatOnlyMove)
{
    vk::InlineVector<std::unique_ptr<int>, 1> v;
    for (int i = 0; i < 5; ++i) {
        v.resize(v.size() + 1);
        EXPECT_EQ(v.back(), nullptr);
        v.back() = std::make_unique<int>(i);
    }
    EXPECT_EQ(v.capacity(), 8u); // doubled as std::vector doubles
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*v[static_cast<size_t>(i)], i);
    v.resize(1);
    v.shrink_to_fit();
    EXPECT_EQ(v.capacity(), 1u);
    EXPECT_EQ(*v[0], 0);
}
