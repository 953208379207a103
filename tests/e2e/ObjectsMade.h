#pragma once

// Every Qt object made in this process while an ObjectsMade lives, and which of them are still
// alive: what a piece of code leaves behind that it made, whatever holds it (a global, a parent
// that outlives it, nothing at all). It listens where Qt announces each object's making and
// deletion to debugging tools (the hook table of QtCore, whose layout carries its own version),
// passing each announcement on to whoever listened before.

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QtGlobal>

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <map>
#include <typeinfo>

// QtCore's table of hooks for debugging tools.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace vktest {

class ObjectsMade {
public:
    ObjectsMade()
    {
        // The table's version 1 or later holds the making and deletion hooks at these places.
        if (qtHookData[HookDataVersion] < 1 || qtHookData[HookDataSize] <= RemoveQObject)
            return;
        mPreviousAdd = reinterpret_cast<Hook>(qtHookData[AddQObject]);
        mPreviousRemove = reinterpret_cast<Hook>(qtHookData[RemoveQObject]);
        current() = this;
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&made);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&deleted);
        mListening = true;
    }
    ~ObjectsMade()
    {
        if (!mListening)
            return;
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(mPreviousAdd);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(mPreviousRemove);
        current() = nullptr;
    }
    ObjectsMade(const ObjectsMade&) = delete;
    ObjectsMade& operator=(const ObjectsMade&) = delete;

    // Whether Qt tells this process of its objects: when not, nothing is ever listed.
    bool listening() const { return mListening; }

    // The objects made since that are alive now, by type, with their names and how many of each,
    // e.g. "3 QTimer", "1 Tools_Palette \"Palette_Outils\"". Qt's own pooled threads, which
    // wait for work until they expire, are let go first.
    QStringList alive() const
    {
        return listed([](const QObject&) { return true; });
    }
    // The same of those alive now whose type is not one of Qt's: the program's own.
    QStringList aliveOfOwnTypes() const
    {
        return listed([](const QObject& object) { return !ofQt(object); });
    }

private:
    using Hook = void (*)(QObject*);
    // The places in QtCore's hook table.
    enum { HookDataVersion = 0, HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };

    template <class Wanted> QStringList listed(Wanted wanted) const
    {
        QThreadPool::globalInstance()->waitForDone();
        const QMutexLocker lock(&mMutex);
        std::map<QString, int> counts;
        for (QObject* object : mAlive) {
            if (!wanted(*object))
                continue;
            QString what = typeName(*object);
            if (!object->objectName().isEmpty())
                what += QStringLiteral(" \"%1\"").arg(object->objectName());
            ++counts[what];
        }
        QStringList lines;
        for (const auto& [what, count] : counts)
            lines << QStringLiteral("%1 %2").arg(count).arg(what);
        return lines;
    }

    // Whether the object's own type is defined by Qt, in one of its libraries or plugins: where
    // its virtual table is.
    static bool ofQt(const QObject& object)
    {
        Dl_info where {};
        const void* table = *reinterpret_cast<void* const*>(&object);
        if (dladdr(table, &where) == 0 || where.dli_fname == nullptr)
            return false;
        const QString file = QFileInfo(QString::fromLocal8Bit(where.dli_fname)).canonicalFilePath();
        static const QString plugins
            = QFileInfo(QLibraryInfo::path(QLibraryInfo::PluginsPath)).canonicalFilePath() + QLatin1Char('/');
        return file.section(QLatin1Char('/'), -1).startsWith(QLatin1String("libQt"))
            || file.startsWith(plugins);
    }

    // The object's own type, as the compiler names it.
    static QString typeName(const QObject& object)
    {
        const char* mangled = typeid(object).name();
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        const QString name = QString::fromLatin1(status == 0 && plain != nullptr ? plain : mangled);
        std::free(plain);
        return name;
    }

    static ObjectsMade*& current()
    {
        static ObjectsMade* listener = nullptr;
        return listener;
    }
    static void made(QObject* object) { told(object, true); }
    static void deleted(QObject* object) { told(object, false); }
    static void told(QObject* object, bool alive)
    {
        ObjectsMade* self = current();
        if (self == nullptr)
            return;
        {
            const QMutexLocker lock(&self->mMutex);
            if (alive)
                self->mAlive.insert(object);
            else
                self->mAlive.remove(object);
        }
        if (const Hook previous = alive ? self->mPreviousAdd : self->mPreviousRemove)
            previous(object);
    }

    bool mListening = false;
    Hook mPreviousAdd = nullptr;
    Hook mPreviousRemove = nullptr;
    mutable QMutex mMutex;
    QSet<QObject*> mAlive;
};

} // namespace vktest
