// Fuzzing of the preferences file: any bytes, put where the program looks for its preferences
// and read as a start reads them, after the built-in settings, with the unit checks that follow
// the file. The palettes and the library that a start makes after the file are made once, at the
// first input, and stay for the run (making them, with the library's drawing window, took most of
// each input's time). The sanitizers and libFuzzer catch crashes, memory errors, undefined
// behaviour, hangs and runaway memory; the harness adds what the next start counts on: the file
// the closing writes after any such reading is one the reader takes whole.

#include "FuzzSupport.h"

#include "app/Vorkanda.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Globals.h"
#include "model/styles/TArrow.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QString path = vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            vkfuzz::Echec("the preferences file could not be written", bytes);
    }
    {
        Vorkanda& app = vkfuzz::Programme();
        vk::ScopedUi ui;
        // The palettes and the library, made once as a start makes them after its file.
        static const bool palettes = [&app] {
            Apres_Preferences(app);
            return true;
        }();
        (void)palettes;
        // What the start sets before it reads the file.
        Module1::Cree_Reglages_Par_Defaut();
        Module1::PTTA_Fleche = vk::Ref<TArrow>::make();
        Module1::TextFontPTTA = QStringLiteral("System");
        app.Init_Defaut();
        app.Lit_Fichier_Preferences();
        Corrige_Reglages_Lus();
        app.Ecrit_Preferences();
    }
    // What the steps leave for the event loop, which the harness does not run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        vkfuzz::Echec("the closing wrote no preferences file", bytes);
    const QByteArray again = written.readAll();
    vk::LineReader reader(again);
    QStringList lines;
    while (!reader.EndOfFile())
        lines.append(reader.ReadLine());
    if (!again.endsWith('\n') || !Preferences::Structure_Valide(lines))
        vkfuzz::Echec("the closing wrote a preferences file the next start would not read", bytes, again);
    return 0;
}
