#pragma once

// Property-style members of the palettes' controls: `EditField1.Text = "12"`,
// `if (EditField3.Visible) ...`, `palette.Width = 172`. Each member reads and writes the widget
// it belongs to, so code that fills a palette writes straight into the window the user sees, and
// what the user types is what the code reads back.

#include <QString>

#include <cstdint>
#include <functional>
#include <ostream>

namespace vk {

// A text held by a widget.
class TextProperty {
public:
    TextProperty(std::function<QString()> get, std::function<void(const QString&)> set)
        : mGet(std::move(get))
        , mSet(std::move(set))
    {
    }
    TextProperty(const TextProperty&) = delete;

    operator QString() const { return mGet(); }
    QString value() const { return mGet(); }
    TextProperty& operator=(const QString& text)
    {
        mSet(text);
        return *this;
    }
    TextProperty& operator=(const TextProperty& other)
    {
        mSet(other.value());
        return *this;
    }
    void clear() { mSet(QString()); }
    bool isEmpty() const { return mGet().isEmpty(); }
    qsizetype size() const { return mGet().size(); }
    QString left(qsizetype n) const { return mGet().left(n); }
    QString mid(qsizetype position, qsizetype n = -1) const { return mGet().mid(position, n); }
    bool startsWith(const QString& s) const { return mGet().startsWith(s); }
    bool contains(const QString& s) const { return mGet().contains(s); }

    friend bool operator==(const TextProperty& a, const TextProperty& b) { return a.value() == b.value(); }
    friend bool operator==(const TextProperty& a, const QString& b) { return a.value() == b; }
    friend bool operator==(const QString& a, const TextProperty& b) { return a == b.value(); }
    friend bool operator!=(const TextProperty& a, const QString& b) { return a.value() != b; }
    friend bool operator!=(const QString& a, const TextProperty& b) { return a != b.value(); }
    friend QString operator+(const TextProperty& a, const QString& b) { return a.value() + b; }
    friend QString operator+(const QString& a, const TextProperty& b) { return a + b.value(); }
    friend void PrintTo(const TextProperty& p, std::ostream* os)
    {
        *os << '"' << p.value().toStdString() << '"';
    }

private:
    std::function<QString()> mGet;
    std::function<void(const QString&)> mSet;
};

// A yes-or-no state of a widget (shown, enabled).
class FlagProperty {
public:
    FlagProperty(std::function<bool()> get, std::function<void(bool)> set)
        : mGet(std::move(get))
        , mSet(std::move(set))
    {
    }
    FlagProperty(const FlagProperty&) = delete;

    operator bool() const { return mGet(); }
    FlagProperty& operator=(bool on)
    {
        mSet(on);
        return *this;
    }
    FlagProperty& operator=(const FlagProperty& other)
    {
        mSet(bool(other));
        return *this;
    }
    friend void PrintTo(const FlagProperty& p, std::ostream* os) { *os << (bool(p) ? "true" : "false"); }

private:
    std::function<bool()> mGet;
    std::function<void(bool)> mSet;
};

// A size of a window, in points.
class SizeProperty {
public:
    SizeProperty(std::function<int64_t()> get, std::function<void(int64_t)> set)
        : mGet(std::move(get))
        , mSet(std::move(set))
    {
    }
    SizeProperty(const SizeProperty&) = delete;

    operator int64_t() const { return mGet(); }
    SizeProperty& operator=(int64_t value)
    {
        mSet(value);
        return *this;
    }
    SizeProperty& operator=(const SizeProperty& other)
    {
        mSet(int64_t(other));
        return *this;
    }
    friend void PrintTo(const SizeProperty& p, std::ostream* os) { *os << int64_t(p); }

private:
    std::function<int64_t()> mGet;
    std::function<void(int64_t)> mSet;
};

} // namespace vk
