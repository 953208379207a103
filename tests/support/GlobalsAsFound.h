#pragma once

// The program's module globals as a test found them: what changed since, and the way back.
//
// Two lists, both in GlobalsAsFound.cpp. The globals that the program itself changes as it is
// used (the front drawing, the pointer's state, the palettes and their places, the recent files,
// the working state of the readers, writers and geometry) are put back without a word. The
// others, its settings (units, scales, flags, tool options, tables, lists), are put back too,
// but a test that leaves one of them changed fails, naming it: the fixture or the test that sets
// such a global puts it back itself (see Kept).

#include "platform/base/Array.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vktest {

// One global as it was found: whether it holds that value still, and how to put it back.
class GlobalAsFound {
public:
    explicit GlobalAsFound(QString name)
        : mName(std::move(name))
    {
    }
    virtual ~GlobalAsFound() = default;
    GlobalAsFound(const GlobalAsFound&) = delete;
    GlobalAsFound& operator=(const GlobalAsFound&) = delete;

    const QString& name() const { return mName; }
    // How a setting changed ("... at start, ... now"); empty when it holds its value, and for
    // the globals that are put back without a word.
    virtual QString change() const { return {}; }
    virtual void putBack() = 0;

private:
    QString mName;
};

class GlobalsAsFound {
public:
    GlobalsAsFound();
    ~GlobalsAsFound();
    GlobalsAsFound(const GlobalsAsFound&) = delete;
    GlobalsAsFound& operator=(const GlobalsAsFound&) = delete;

    // The settings that changed, one line each: name, value at start, value now.
    QStringList changedSettings() const;
    // Every global, of both lists, back to its value at start.
    void putBack();

private:
    std::vector<std::unique_ptr<GlobalAsFound>> mRestored;
    std::vector<std::unique_ptr<GlobalAsFound>> mSettings;
};

// Keeps every setting of GlobalsAsFound for as long as it lives, and puts them back when it goes:
// for a test or a fixture that runs the program's start-up, its built-in defaults or its
// preferences reader, which write them all.
class SettingsKept {
public:
    SettingsKept();
    ~SettingsKept();
    SettingsKept(const SettingsKept&) = delete;
    SettingsKept& operator=(const SettingsKept&) = delete;

private:
    std::vector<std::unique_ptr<GlobalAsFound>> mSettings;
};

// Puts the array that `global` held, `handle`, back into it with the elements it had, `value`.
template <class T> void putBackArray(vk::Array<T>& global, vk::Array<T>& handle, const vk::Array<T>& value)
{
    if (!handle.isNil()) {
        handle.ResizeTo(value.LastIndex());
        for (int64_t i = 0; i <= value.LastIndex(); ++i)
            handle(i) = value(i);
    }
    global = handle;
}

// Keeps the values of the globals named for as long as it lives, and puts them back when it
// goes, the last named first: a fixture's or a test's own restore of the settings it sets. An
// array gets back its elements as well as its handle, which other holders share.
class Kept {
public:
    template <class... T> explicit Kept(T&... globals) { (keep(globals), ...); }
    ~Kept()
    {
        for (auto putBack = mPutBack.rbegin(); putBack != mPutBack.rend(); ++putBack)
            (*putBack)();
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    template <class T> void keep(T& global)
    {
        mPutBack.push_back([&global, value = global] { global = value; });
    }
    template <class T> void keep(vk::Array<T>& global)
    {
        mPutBack.push_back(
            [&global, handle = global, value = global.isNil() ? global : global.Clone()]() mutable {
                putBackArray(global, handle, value);
            });
    }

    std::vector<std::function<void()>> mPutBack;
};

} // namespace vktest
