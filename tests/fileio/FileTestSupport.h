#pragma once

// What the tests of saving and opening drawings share: a scripted user interface, the tags of
// the errors reported, fresh application settings, a folder of their own, and helpers that make
// segments and read files back line by line. The application is left as the test found it.

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include "ApplicationAsFound.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
// Texts in failure messages, readable.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

class FileTest : public vktest::ApplicationTest {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); // an A4 system
        vk::setErrorReporter([this](const std::exception* error, const QString& tag) {
            tags.append(tag);
            messages.append(error ? QString::fromUtf8(error->what()) : QString());
        });
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
        Module1::Nb_Dessins = 0;
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
        Module1::Dernier_Dossier = vk::FileRef();
        Module1::Fl_LogSavedFiles = false;
        Module1::Fl_Attir_Grille = false;
        Module1::Fl_Action_En_Cours = false;
        Module1::SetPalStandart();
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
        vk::setErrorReporter({});
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // The last box told in the words of a drawing's save that a file could not be written, with
    // `words` (the file's name, the system's reason) in its explanation; no fault was reported.
    void expectToldCannotWrite(const QStringList& words) const
    {
        ASSERT_FALSE(ui->requests().isEmpty());
        const vk::MessageDialog& told = ui->requests().last().message;
        EXPECT_EQ(told.Message, QStringLiteral("The file could not be written."));
        for (const QString& word : words)
            EXPECT_TRUE(told.Explanation.contains(word)) << told.Explanation.toStdString();
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    }
    // The last box told in words that the file of that name could not be read; no fault was
    // reported.
    void expectToldCannotRead(const QString& name) const
    {
        ASSERT_FALSE(ui->requests().isEmpty());
        EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("\u201C%1\u201D cannot be read.").arg(name));
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    }

    vk::Ref<WDessin> nouveau(bool plan = true)
    {
        vk::Ref<WDessin> window = vktest::newDrawing(plan);
        EXPECT_TRUE(window);
        return window;
    }

    // Save as, answering the dialog with that name in the test's folder.
    void sauveSous(WDessin& window, const QString& name, bool asModel = false)
    {
        ui->answerFile(path(name));
        window.Enregistre_Fichier(true, false, asModel);
    }

    void ecrit(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray octets(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file's lines, as the reader sees them.
    QStringList lignes(const QString& name) const
    {
        vk::LineReader reader(octets(name));
        QStringList lines;
        while (!reader.EndOfFile())
            lines << reader.ReadLine();
        return lines;
    }

    // A segment appended on a layer, its layer's range kept.
    static std::shared_ptr<Objet_Line> segment(
        WDessin& w, double x1, double y1, double x2, double y2, int64_t layer = 0)
    {
        auto line = vk::Ref<Objet_Line>::make();
        line->Constructor(nullptr);
        line->LPointsX(0) = x1;
        line->LPointsY(0) = y1;
        line->LPointsX(1) = x2;
        line->LPointsY(1) = y2;
        line->Num_Layer = layer;
        line->Min_Max();
        w.Liste_Objet.Append(line);
        w.Dim_Liste += 1;
        w.Tab_Layers(layer)->nombre_object += 1;
        for (int64_t i = layer + 1; i <= w.Tab_Layers.LastIndex(); ++i)
            w.Tab_Layers(i)->first_object += 1;
        return line.shared();
    }

    vktest::Kept settings { Module1::Fl_LogSavedFiles };
    Vorkanda app; // the application with its menu bar, whose menus an opened drawing fills
    vk::ScopedUi ui;
    QStringList tags;
    QStringList messages; // what each reported error says, for failure messages
    QTemporaryDir folder;
};
