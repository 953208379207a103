#pragma once

// A hidden drawing window of the application for the reader, undo and clipboard tests: the tools
// palette, default settings records, the frame object at index 0, one layer, the base undo state,
// a scripted user interface and the error tags reported; the application is left as the test
// found it. Records are read as the drawing-file
// reader does: the magic line, the version line, the object count, then one record per object.

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/settings/Data_Cote.h"
#include "model/undo/Undo_Data.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ScriptedUi.h"

#include "ApplicationAsFound.h"
#include "TestSupport.h"
#include "support/TestDrawing.h"

#include <QFile>

#include <gtest/gtest.h>

// Reaches the window's private operations that the reader, undo and clipboard tests call (a friend
// of WDessin).
struct WDessinProbe {
    static void undo(WDessin& w) { w.Lit_Undo(); }
    static void redo(WDessin& w) { w.Lit_Redo(); }
    static void write(WDessin& w, vk::LineWriter& stream) { w.Ecrit_Fichier_Dessin(stream, false); }
    // The records the last save kept; nil when none.
    static const Records_Sauves* records(const WDessin& w) { return w.Records_Derniere_Sauvegarde.get(); }
    static void drop(WDessin& w, int64_t symbol, int64_t x, int64_t y, double scale, double factor)
    {
        w.Liste_Drop(symbol, x, y, scale, factor);
    }
};

class DrawingWindowTest : public vktest::ApplicationTest {
protected:
    DrawingWindowTest()
    {
        Module1::SetPalStandart();
        Module1::Dessin_Courant = nullptr;
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        vk::setErrorReporter([this](const std::exception* e, const QString& tag) {
            reported.append(tag);
            messages.append(e != nullptr ? QString::fromUtf8(e->what()) : QString());
        });
        w = nouvelleFenetre();
    }
    ~DrawingWindowTest() override
    {
        vk::setErrorReporter({});
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        Module1::Palette_Outils = nullptr;
    }

    static vk::Ref<WDessin> nouvelleFenetre()
    {
        vk::Ref<WDessin> window = vktest::newDrawing();
        if (window->Liste_Objet.Count() == 0)
            window->Liste_Objet.Append(Nouvel_Objet_De_Type(Code_Objet::Rect));
        if (window->Array_UndoData.Count() == 0)
            window->Reset_UndoData();
        return window;
    }

    // Reads the records of a drawing file's text as the drawing-file reader does; false when a
    // record failed (reading stops there): damaged, with the damage found in `damage`, or stopped
    // by a fault of the program, reported.
    bool litTexte(const QByteArray& text)
    {
        vk::LineReader stream(text);
        stream.ReadLine(); // magic
        const double version = vk::Val(stream.ReadLine());
        const int64_t count = static_cast<int64_t>(vk::Val(stream.ReadLine()));
        const double factor = version < 2.5 ? 57.29577951308232 : 1.0;
        damage.clear();
        try {
            for (int64_t i = 0; i < count; ++i)
                if (!w->Text_To_Object2(stream, factor, version))
                    return false;
        } catch (const vk::IOException& e) {
            damage = e.Message();
            return false;
        }
        return true;
    }
    QString damage; // what litTexte found damaged
    bool litFichier(const QString& name)
    {
        QFile file(vktest::dataPath(QStringLiteral("records/") + name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return litTexte(file.readAll());
    }
    // The lines joined with line ends, after a header of that version and count.
    static QByteArray fichier(const QString& version, int count, const QStringList& lines)
    {
        return (QStringList { "VRKD", version, QString::number(count) } + lines).join("\r\n").toUtf8()
            + "\r\n";
    }

    template <class T> T& objet(int64_t index)
    {
        auto* o = dynamic_cast<T*>(w->Liste_Objet(index).get());
        if (o == nullptr)
            throw std::runtime_error("object of another kind");
        return *o;
    }

    Vorkanda app; // the menu bar the window's menus are in
    vk::ScopedUi ui;
    vk::ScriptedUi& scripted() { return ui.ui(); }
    QStringList reported;
    QStringList messages;
    vk::Ref<WDessin> w;
};
