// A drawing holding every kind of object, exported and read by an outside DXF reader: it finds
// nothing to mend, and reads back the layers, line types, blocks and entities as written.

#include "DxfExportFixture.h"

#include "model/pointlists/Objet_Bezier.h"

using namespace dxftest;

// Builds one drawing, exports it twice and checks both files through the text ezdxfReport returns.
// The first export takes every layer, the second the visible ones alone. The expected names and
// counts below are exact lists, so an object, layer, pattern or texture added here changes them
// too.
TEST_F(DxfExport, EveryKindPassesTheOutsideAudit)
{
    const int64_t hidden = addLayer(QStringLiteral("Hidden/notes"), 3, false);
    const int64_t greek = addLayer(QStringLiteral("\u03a3\u03c7\u03ad\u03b4\u03b9\u03bf"), 0, true);
    addLayer(QStringLiteral("plan"), 258, true); // "Plan" ignoring case, and a colour beyond 255
    // The colon, both quotes and the asterisk each come back as a dash, giving "Walls- -old- -",
    // just as the slash turns "Hidden/notes" into "Hidden-notes".
    const int64_t marked = addLayer(QStringLiteral("Walls: \"old\" *"), 1, true);

    const auto dashed = line(0, 0, 100, 0);
    dashed->isPointille = true;
    dashed->SPointille = pattern({ 4, 2, 1 });
    dashed->FlecheF = vk::Ref<TArrow>::make();
    dashed->FlecheF->Type = 2;
    dashed->FlecheF->Longueur1 = 4;
    dashed->FlecheF->Longueur2 = 2;
    dashed->FlecheF->Angle = 20;
    dashed->FlecheF->fl_rempli = true;
    dashed->FlecheF->Nombre = 2;
    dashed->FlecheF->Delta = 5;
    const auto rect = add(withPoints<Objet_Rect>({ { 10, 10 }, { 60, 40 } }), greek);
    rect->isRempli = true;
    rect->CFond = 4;
    // This texture hangs on the rectangle and never enters the drawing's own list, so its layer is
    // set by hand instead of by add(). It still accounts for one of the three texture blocks
    // expected below.
    auto held = std::make_shared<Objet_Texture>();
    held->Tabx = { 10.0, 60.0, 10.0, 60.0 };
    held->Taby = { 20.0, 20.0, 30.0, 30.0 };
    held->Num_Layer = greek;
    rect->Rares_Ecrits().mObj_Texture = held;
    const auto turned = add(withPoints<Objet_Rect>({ { 0, 0 }, { 20, 10 } }));
    turned->angle = 15;
    const auto oval = add(withPoints<Objet_Oval>({ { 100, 100 }, { 160, 130 } }));
    oval->isRempli = true;
    // Layer 3 is the lower-case "plan", the third one appended after "Plan" at 0. Equal sides of
    // 30 make this oval the CIRCLE looked for on "plan-2", so adding a layer before it would break
    // that check.
    add(withPoints<Objet_Oval>({ { 0, 0 }, { 30, 30 } }), 3);
    const auto turnedOval = add(withPoints<Objet_Oval>({ { 0, 0 }, { 30, 10 } }));
    turnedOval->angle = 45;
    // An oval of no width: the export has to cope with it and the audit must still find nothing.
    add(withPoints<Objet_Oval>({ { 0, 0 }, { 0, 10 } }));
    add(withPoints<Objet_RRect>({ { 0, 0 }, { 40, 20 } }));
    const auto polygon
        = add(withPoints<Objet_Polygon>({ { 0, 0 }, { 50, 0 }, { 50, 50 }, { 0, 0 } }), hidden);
    polygon->isRempli = true;
    auto bezier = withPoints<Objet_Bezier>({ { 0, 0 }, { 10, 10 }, { 20, 0 } });
    add(bezier);
    const auto spline = add(withPoints<Objet_Spline>({ { 0, 0 }, { 50, 20 }, { 100, 0 } }));
    spline->CalculSpline();
    const auto filledArc = arc(50, 50, 20, 20, 10, 120);
    filledArc->isRempli = true;
    // Unequal radii, a negative start and a negative sweep, beside the plain circular arc above.
    arc(50, 50, 30, 15, -30, -200);
    const auto text = add(withPoints<Objet_String>({ { 10, 10 }, { 90, 40 } }), greek);
    // U+0081, read from a byte the code page leaves undefined (or from %%129), is no character of it.
    text->Texte = QStringLiteral("\u03c3 = {a}\\b\r\nC:\\Path \u0081");
    text->mFont = QStringLiteral("DejaVu Sans");
    text->isRempli = true;
    text->CFond = 0;
    text->angle = 30;
    texture({ 0, 0, 10, 10, 10, 0, 0, 10 }, marked);
    texture({ 5, 5, 6, 6 }, hidden);
    auto c = std::make_shared<Objet_ComposedLine>();
    c->Constructor(nullptr);
    c->LPointsX = vk::Array<double> { 0, 100 };
    c->LPointsY = vk::Array<double> { 200, 200 };
    c->baseLength = 10;
    // The piece belongs to the composed line, not to the drawing's list. Its { 1, 1 } pattern is
    // the second of the two set in this test, hence both DASH0 and DASH1 among the line types.
    auto piece = vk::Ref<Objet_Line>::make();
    piece->Constructor(nullptr);
    piece->LPointsX = vk::Array<double> { 0, 5 };
    piece->LPointsY = vk::Array<double> { 0, 0 };
    piece->isPointille = true;
    piece->SPointille = pattern({ 1, 1 });
    c->listObjects.Append(piece);
    c->optionObjects.Append(0);
    add(c);

    // The returned bytes are not needed: the call is made for the file it leaves at outPath(),
    // which the report then reads.
    exportBytes();
    const QString report = ezdxfReport(outPath(),
        QStringLiteral("print('layers', sorted(l.dxf.name for l in doc.layers))\n"
                       "print('off', sorted(l.dxf.name for l in doc.layers if l.is_off()))\n"
                       "print('linetypes', sorted(l.dxf.name for l in doc.linetypes))\n"
                       "print('blocks', sorted(b.name for b in doc.blocks if b.name.startswith('Texture')))\n"
                       "print('texts', [e.plain_text() for e in doc.modelspace().query('MTEXT')])\n"
                       "print('version', doc.dxfversion, doc.encoding)\n"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    // The closing brackets make this the whole list. "plan" became "plan-2" because DXF layer
    // names ignore case and "Plan" had already taken the name.
    EXPECT_TRUE(
        report.contains(QStringLiteral("layers ['0', 'Defpoints', 'Hidden-notes', 'Plan', 'Walls- -old- -', "
                                       "'plan-2', '\u03a3\u03c7\u03ad\u03b4\u03b9\u03bf']")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("off ['Hidden-notes']"))) << report.toStdString();
    EXPECT_TRUE(
        report.contains(QStringLiteral("linetypes ['ByBlock', 'ByLayer', 'CONTINUOUS', 'DASH0', 'DASH1']")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("blocks ['Texture1', 'Texture2', 'Texture3']")))
        << report.toStdString();
    // Python prints the string escaped, so each doubled backslash is a single one in the text. The
    // braces survive as plain characters, and the carriage return and line feed come back as one
    // line break.
    EXPECT_TRUE(report.contains(QStringLiteral("texts ['\u03c3 = {a}\\\\b\\nC:\\\\Path \\x81']")))
        << report.toStdString();
    // Code page 1252 has no Greek letters, so the Greek layer name and the sigma can only match if
    // they were written in escaped form.
    EXPECT_TRUE(report.contains(QStringLiteral("version AC1015 cp1252"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("HATCH \u03a3\u03c7\u03ad\u03b4\u03b9\u03bf")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("CIRCLE plan-2"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("INSERT Walls- -old- -"))) << report.toStdString();
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();

    // Only the visible layers: the hidden layer's objects, record and texture block go.
    DXF_Module::DXF_AllLayers = false;
    // exportBytes() removes the earlier file first, so this report cannot be reading the first
    // export.
    exportBytes();
    const QString visible = ezdxfReport(outPath(),
        QStringLiteral(
            "print('layers', sorted(l.dxf.name for l in doc.layers))\n"
            "print('blocks', sorted(b.name for b in doc.blocks if b.name.startswith('Texture')))\n"));
    EXPECT_TRUE(visible.startsWith(QStringLiteral("audit 0 0\n"))) << visible.toStdString();
    EXPECT_FALSE(visible.contains(QStringLiteral("Hidden-notes"))) << visible.toStdString();
    // The texture on the hidden layer was the last of the three made, and two blocks remain
    // without it.
    EXPECT_TRUE(visible.contains(QStringLiteral("blocks ['Texture1', 'Texture2']"))) << visible.toStdString();
}
