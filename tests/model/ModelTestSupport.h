#pragma once

// What the tests of the drawing objects share: a fixture that collects the tags of the errors
// that handlers report, a kind of test on the base bodies, the style objects the tests hand to
// it (hatch, texture, arrow head, dash pattern), texture areas, array values as vectors for
// comparing, point-list objects from their points, and an object's drawing-file record with its
// lines.
//
// It includes nothing of the window, the palettes, the dialogs or the application: the front
// drawing that the objects read their context from is made behind frontdrawing below. A test
// that reaches the window or a palette itself includes model/ModelWindowTestSupport.h.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/ScriptedUi.h"

#include "ApplicationAsFound.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vktest {
class DrawingGlobals;
}

namespace modeltest {

// Keeps the module globals that making drawing windows changes, and puts them back at its end
// (vktest::DrawingGlobals).
class DrawingScope {
public:
    DrawingScope();
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    std::unique_ptr<vktest::DrawingGlobals> mGlobals;
};

// The front drawing the objects read their context from, within a DrawingScope.
namespace frontdrawing {
// A new front drawing (vktest::newDrawing) whose gesture's object is `objetDrag`, and a tools
// palette.
void Open(int64_t objetDrag);
// No front drawing and no tools palette.
void Close();
// The front drawing's zoom (canvas points per drawing unit), and its snap distance squared.
void SetZoom(double coefZoom);
void SetSnap(double accrocheCarre);
} // namespace frontdrawing

// A scripted user interface that counts beeps, and the tags of the errors that handlers report
// while the test runs; the drawing windows that a test makes go at its end.
class ObjetTest : public vktest::ApplicationTest {
protected:
    void SetUp() override
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
    }
    void TearDown() override { vk::setErrorReporter({}); }

    DrawingScope drawingGlobals;
    vk::ScopedUi ui;
    QStringList tags;
};

// The Alt key as the keyboard state sees it, pressed and released on a widget of its own.
// Tests that hold it release it in their TearDown.
class ToucheAlt {
public:
    // Holds or releases the key.
    void operator()(bool down)
    {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
            down ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &event);
        ASSERT_EQ(vk::KeyboardState::AsyncAltKey(), down);
    }

private:
    QWidget receiver;
};

// The fixture of the drawing tests: the standard colours in light mode, handles of the given
// size, a front drawing whose drag state is given, and a tools palette.
class DessinTest : public ObjetTest {
protected:
    explicit DessinTest(int64_t taillePoignee = 8, int64_t demiPoignee = 4, int64_t objetDrag = -1)
        : mTaille(taillePoignee)
        , mDemi(demiPoignee)
        , mDrag(objetDrag)
    {
    }
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::SetPalStandart();
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Couleur_Gris = vk::Color(127, 127, 127);
        Module1::Fl_DarkMode = false;
        Module1::Taille_Poignee = mTaille;
        Module1::Demi_Poignee = mDemi;
        frontdrawing::Open(mDrag);
    }
    void TearDown() override
    {
        frontdrawing::Close();
        Module1::Fl_DarkMode = false;
        ObjetTest::TearDown();
    }

private:
    vktest::Kept mStartColours { Module1::Couleur_Noir, Module1::Couleur_Blanc, Module1::Couleur_Gris };
    int64_t mTaille;
    int64_t mDemi;
    int64_t mDrag;
};

// A kind of test: the four operations every kind must have, the type code it is given, and the
// base bodies for everything else (the common part alone in an undo state, say).
class Objet_Essai : public Objet_Dessin {
public:
    int64_t Code = Code_Objet::Aucun;

    double Affiche_Donnees(double, int64_t, int64_t, double, double, bool) override { return 0.0; }
    void Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) override { }
    void Lit_Data_EditPalet(double, double, double, double, bool, double) override { }
    void Rotate(double, double, double) override { }
    int64_t Return_type() override { return Code; }
};

inline vk::Ref<Objet_Essai> objetEssai(int64_t code = Code_Objet::Aucun)
{
    auto o = vk::Ref<Objet_Essai>::make();
    o->Constructor(nullptr);
    o->Code = code;
    return o;
}

template <class T> std::vector<T> valeurs(const vk::Array<T>& a)
{
    return std::vector<T>(a.begin(), a.end());
}

inline vk::Ref<THachure> hachure(double a1, double s1, double s2, double a2, double s3, double s4)
{
    auto hatch = vk::Ref<THachure>::make();
    hatch->Affecte(a1, s1, s2, a2, s3, s4);
    return hatch;
}

// A texture of two pattern lines, every value with a fraction.
inline vk::Ref<TTexture> texture()
{
    auto t = vk::Ref<TTexture>::make();
    t->PasdeduplicationX = 10.5;
    t->PasdeduplicationY = 12.25;
    t->New_Line(0.0, 0.5, 10.5, 12.25);
    t->New_Line(-1.0, 3.0, 4.0, -2.75);
    return t;
}

inline vk::Ref<TArrow> fleche(int64_t type, double length1, double length2, double delta)
{
    auto arrow = vk::Ref<TArrow>::make();
    arrow->Type = type;
    arrow->Longueur1 = length1;
    arrow->Longueur2 = length2;
    arrow->Angle = 27.5;
    arrow->Nombre = 3;
    arrow->Delta = delta;
    arrow->fl_rempli = true;
    return arrow;
}

// An arrow head holding the values as given, past the limits that Affecte applies.
inline vk::Ref<TArrow> tete(
    int64_t type, double l1, double l2, double angle, bool filled, int64_t number, double delta)
{
    auto a = vk::Ref<TArrow>::make();
    a->Type = type;
    a->Longueur1 = l1;
    a->Longueur2 = l2;
    a->Angle = angle;
    a->fl_rempli = filled;
    a->Nombre = number;
    a->Delta = delta;
    return a;
}

// A head as drawings set it: both lengths `length`, an angle of 30 degrees, one line, no offset.
inline vk::Ref<TArrow> teteDessin(int64_t type, int64_t length, bool filled = true)
{
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(type, length, length, 30.0, filled, 1, 0);
    return head;
}

// How far back along the shape the tip of a teteDessin head lies, so that its stroke of width
// `pen` ends on the end point with the miter join of a new graphics context: half the pen over
// the sine of 30 degrees, the pen itself.
inline double retraitPointe(double pen)
{
    return pen;
}

// A pattern holding the values as given, past the filter that assigning values applies.
inline vk::Ref<TPointille> pointille(std::initializer_list<double> values)
{
    auto pattern = vk::Ref<TPointille>::make();
    pattern->valeurs = vk::Array<double>(values);
    return pattern;
}

// A texture area from nothing with the segment ends given (point i is (xs[i], ys[i])), its
// bounds computed.
inline vk::Ref<Objet_Texture> zoneTexture(const std::vector<double>& xs, const std::vector<double>& ys)
{
    auto area = vk::Ref<Objet_Texture>::make();
    area->Constructor(nullptr);
    area->Tabx = vk::Array<double>(xs.begin(), xs.end());
    area->Taby = vk::Array<double>(ys.begin(), ys.end());
    area->Min_Max();
    return area;
}

// A new point-list object of kind T through the points, made the way its builder makes it, its
// bounds computed.
template <class T> vk::Ref<T> listePoints(const std::vector<QPointF>& points)
{
    auto o = vk::Ref<T>::make();
    o->Constructor(nullptr);
    o->LPointsX.RemoveAll();
    o->LPointsY.RemoveAll();
    for (const QPointF& p : points) {
        o->LPointsX.Append(p.x());
        o->LPointsY.Append(p.y());
    }
    o->Min_Max();
    return o;
}

// The closed square (0,0), (10,0), (10,10), (0,10), (0,0).
inline std::vector<QPointF> carre()
{
    return { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } };
}

// The record of `object` as the drawing-file writer puts it into the file.
inline QByteArray record(Objet_Dessin& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        vk::LineWriter writer(&buffer);
        object.Fichier_Texte2(writer);
        writer.Commit();
    }
    return buffer.data();
}

// The lines of a record; checks that every line ends with CR LF.
inline QStringList lines(const QByteArray& bytes)
{
    QStringList result = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(result.takeLast(), QString()) << "every line ends with CR LF";
    return result;
}

// An undo state holding the object after its style is set: line width 0.5, scale 2, line colour
// 5 at 70, fill colour 3 at 40, layer 6.
inline std::shared_ptr<Undo_Data> undoStyle(Objet_Dessin& object)
{
    object.Ep_Trait = 0.5;
    object.Ech_Obj = 2;
    object.CLine = 5;
    object.TrLine = 70;
    object.CFond = 3;
    object.TrFond = 40;
    object.Num_Layer = 6;
    auto state = std::make_shared<Undo_Data>();
    object.WriteUndo(state);
    return state;
}

// An undo state holding two objects one after the other, its cursors back at the start, and the
// count of each column once the first was written: where its cursors stand after reading the
// first back.
struct UndoALaSuite {
    std::shared_ptr<Undo_Data> state;
    int64_t ints = 0;
    int64_t doubles = 0;
    int64_t booleans = 0;
    int64_t strings = 0;
};

inline UndoALaSuite undoALaSuite(Objet_Dessin& first, Objet_Dessin& second)
{
    UndoALaSuite undo { std::make_shared<Undo_Data>() };
    first.WriteUndo(undo.state);
    undo.ints = undo.state->UD_TabInteger.Count();
    undo.doubles = undo.state->UD_TabDouble.Count();
    undo.booleans = undo.state->UD_TabBoolean.Count();
    undo.strings = undo.state->UD_TabString.Count();
    second.WriteUndo(undo.state);
    undo.state->Init_Compteurs();
    return undo;
}

} // namespace modeltest
