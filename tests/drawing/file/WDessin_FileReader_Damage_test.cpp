// Damaged and cut drawing files as the user meets them: chosen in File > Open, then saved with
// File > Save. The fixtures are in tests/data/drawings, each a small drawing damaged or cut in
// the way its name says.

#include "fileio/FileTestSupport.h"

#include "TestSupport.h"
#include "support/BlankDrawing.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/translation/Translation.h"
#include "palettes/tools/Tools_Palette.h"
#include "model/composed/Objet_ComposedLine.h"
#include "platform/graphics/Graphics.h"
#include <QImage>

#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QString Fin_Precoce = QStringLiteral("The file ends early: some objects are missing.");

class DamagedFileTest : public FileTest {
protected:
    DamagedFileTest()
    {
        // The start-up's binding of the application's own items, File > Open among them.
        Bind_App_MenuHandlers();
    }
    ~DamagedFileTest() override
    {
        if (vide)
            vide->close();
        for (const vk::Ref<WDessin>& window : opened)
            window->close();
    }

    static QByteArray fixture(const QString& name)
    {
        QFile file(vktest::dataPath(QStringLiteral("drawings/") + name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    // File > Open of these bytes under that name, in the test's folder; the window it opened, or
    // nil. The reports and questions of this open alone are kept.
    vk::Ref<WDessin> ouvre(const QString& name, const QByteArray& bytes)
    {
        ecrit(name, bytes);
        tags.clear();
        messages.clear();
        asked = ui->requests().size();
        Module1::Dernier_Dessin = nullptr;
        ui->answerFile(path(name));
        app.Menus->FileOpen->trigger();
        vk::Ref<WDessin> window = Module1::Dernier_Dessin;
        if (window)
            opened.append(window);
        return window;
    }
    vk::Ref<WDessin> ouvre(const QString& name) { return ouvre(name, fixture(name)); }

    // The reading File > Open makes of these bytes, as the file of that name in the test's folder,
    // without the progress window, into one hidden drawing emptied first (no object, no undo
    // state, one layer, its settings as made: making and closing a window per reading took
    // most of its time); whether the reading took the file. The reports and questions of this
    // reading alone are kept.
    bool lit(const QString& name, const QByteArray& bytes)
    {
        if (!vide) {
            vide = nouveau(true);
            blanc = std::make_unique<vktest::BlankDrawing>(*vide);
        }
        blanc->empty(*vide);
        vide->MyFile = vk::FileRef();
        tags.clear();
        messages.clear();
        asked = ui->requests().size();
        return vide->Open_File(bytes, vk::FileRef(path(name)), false);
    }
    vk::Ref<WDessin> vide;
    std::unique_ptr<vktest::BlankDrawing> blanc;

    // The messages shown since the open began (the open dialog aside).
    QStringList montres() const
    {
        QStringList shown;
        for (qsizetype i = asked; i < ui->requests().size(); ++i)
            if (ui->requests().at(i).kind == vk::ScriptedUi::Kind::Message)
                shown << ui->requests().at(i).message.Message;
        return shown;
    }

    // Chooses a menu item of the front drawing, the menus opened first as the user opens them.
    void menu(const vk::Ref<WDessin>& front, const char* name)
    {
        Module1::Dessin_Courant = front;
        app.Menus->Bar->Refresh();
        QAction* item = app.Menus->Bar->Item(QString::fromLatin1(name));
        ASSERT_TRUE(item && item->isEnabled()) << name;
        item->trigger();
    }

    qsizetype asked = 0;
    QList<vk::Ref<WDessin>> opened;
};

// A damaged count, a section that does not parse where it must, a record that cannot be read:
// no drawing opens, and the damage is said once, in words naming the file and the damage found.
TEST_F(DamagedFileTest, ADamagedFileOpensNothingAndIsReportedOnce)
{
    QByteArray junk(64 * 1024, '\0');
    QRandomGenerator random(39);
    for (char& byte : junk)
        byte = static_cast<char>(random.bounded(256));

    const struct {
        const char* name;
        QByteArray bytes; // empty: the fixture of that name
        const char* damage; // what the explanation says of it; nullptr: not looked at
    } cases[] = {
        { "count_not_a_number.vrkd", {}, nullptr },
        { "count_smaller_than_its_records.vrkd", {}, nullptr },
        { "magic_line_only.vrkd", {}, nullptr },
        { "version_line_only.vrkd", {}, nullptr },
        { "layout_count_not_a_number.vrkd", {}, nullptr },
        { "view_count_not_a_number.vrkd", {}, nullptr },
        { "unknown_record_type.vrkd", {}, "its object record 2 of 2 cannot be read (its type, 77, is no kind of object)" },
        { "nul_in_coordinate.vrkd", {}, "its object record 1 of 2 cannot be read (a line that must hold a number holds none)" },
        { "random_bytes.vrkd", "VRKD\r\n" + junk, nullptr },
        { "random_bytes_after_the_version.vrkd", "VRKD\r\n5.40\r\n" + junk, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QByteArray bytes = c.bytes.isEmpty() ? fixture(name) : c.bytes;
        EXPECT_FALSE(ouvre(name, bytes));
        expectToldCannotRead(name);
        if (c.damage != nullptr) {
            EXPECT_TRUE(ui->requests().last().message.Explanation.contains(QString::fromLatin1(c.damage)))
                << ui->requests().last().message.Explanation.toStdString();
        }
        EXPECT_EQ(octets(name), bytes);
        EXPECT_FALSE(DialogRead::Existe());
    }

    // A file without the magic line is read by the batch conversion as a count line first: one
    // that is not a whole number is damage there too.
    ecrit("count.vrkd", fixture(QStringLiteral("count_line_only_without_magic.vrkd")));
    tags.clear();
    auto background = nouveau(true);
    EXPECT_FALSE(background->Open_File(vk::FileRef(path("count.vrkd")), false));
    expectToldCannotRead(QStringLiteral("count.vrkd"));
    EXPECT_FALSE(background->MyFile.isValid());

    // A named pipe of a drawing's name is told at once, never waited on for a writer.
    const QString pipe = path("pipe.vrkd");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    tags.clear();
    EXPECT_FALSE(background->Open_File(vk::FileRef(pipe), false));
    expectToldCannotRead(QStringLiteral("pipe.vrkd"));
    background->close();
}

// Small good drawings damaged one line at a time: each line replaced by a number no field holds,
// a count that lies, a text where a number must be or nothing, one of its fields so replaced, the
// line left out or doubled. Each variant either opens or is refused in words naming the file
// (with the damage found), and leaves no progress window; none is reported as a fault of the
// program, none ends it.
TEST_F(DamagedFileTest, EveryLineDamagedOpensOrIsRefusedInWords)
{
    const char* const drawings[] = { "../fuzz/seeds/every_kind_5.40.vrkd", "records/composed_line_with_model_5.40.vrkd",
        "records/text_5.40.vrkd", "records/arc_2.40.vrkd", "records/oneline_v1.vrkd" };
    const QByteArray values[] = { "99", "-1", "0", "999999999", "1e308", "nan", "x", "" };
    const QString told = QStringLiteral("\u201C%1\u201D cannot be read.");
    const QString name = QStringLiteral("damaged.vrkd");
    // The splines' reading asks the tools palette, which the program has from its start.
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    const auto noPalette = qScopeGuard([] { Module1::Palette_Outils.reset(); });
    int64_t variants = 0;
    int64_t refused = 0;
    QStringList faults;
    for (const char* drawing : drawings) {
        QFile source(vktest::dataPath(QString::fromLatin1(drawing)));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << drawing;
        const QList<QByteArray> lines = source.readAll().split('\n');
        // The variants of line i: the lines with line i replaced (or left out, or doubled).
        const auto variantsOf = [&](qsizetype i) {
            const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
            QList<QByteArrayList> made;
            const auto with = [&](const QByteArrayList& replacement) {
                QList<QByteArray> changed = lines.mid(0, i);
                for (const QByteArray& r : replacement)
                    changed.append(r + '\r');
                changed += lines.mid(i + 1);
                made.append(changed);
            };
            for (const QByteArray& value : values)
                with({ value });
            const QByteArrayList fields = line.split(' ');
            if (fields.size() > 1) {
                for (const qsizetype f : { qsizetype(0), fields.size() - 1 }) {
                    for (const QByteArray& value : { QByteArray("999999999"), QByteArray("x") }) {
                        QByteArrayList changed = fields;
                        changed[f] = value;
                        with({ changed.join(' ') });
                    }
                }
            }
            with({});
            with({ line, line });
            return made;
        };
        // The magic line and the version stay: the variants of those are tested above.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            for (const QByteArrayList& variant : variantsOf(i)) {
                const QByteArray bytes = variant.join('\n');
                ++variants;
                const bool read = lit(name, bytes);
                const QString where = QStringLiteral("%1 line %2: ").arg(QString::fromLatin1(drawing)).arg(i + 1);
                if (!tags.isEmpty())
                    faults << where + messages.join(QStringLiteral("; "));
                if (!read) {
                    ++refused;
                    const QStringList shown = montres();
                    if (shown.isEmpty() || shown.last() != told.arg(name))
                        faults << where + QStringLiteral("refused with ") + shown.join(QStringLiteral("; "));
                    else if (ui->requests().last().message.Explanation.isEmpty())
                        faults << where + QStringLiteral("refused without the damage found");
                }
                if (DialogRead::Existe())
                    faults << where + QStringLiteral("the progress window left open");
                if (DialogRead::Existe())
                    DialogRead::Instance().Close();
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << variants << " variants:\n"
                                  << faults.join(u'\n').toStdString();
    // The table reaches both ends: some variants open, others are refused.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, variants);
}

// A file cut inside its last object record opens with the records before it, says so and is no
// longer the drawing's file: File > Save asks for a name, and the cut file stays as it is.
TEST_F(DamagedFileTest, AFileCutInsideItsLastRecordOpensTheRecordsBeforeItUnbound)
{
    auto w = ouvre(QStringLiteral("cut_inside_last_record.vrkd"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(1), 110);
    EXPECT_FALSE(w->MyFile.isValid());
    EXPECT_EQ(montres(), QStringList { Fin_Precoce });
    EXPECT_TRUE(tags.isEmpty()) << messages.join("; ").toStdString();

    menu(w, "FileSave");
    EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::SaveFile);
    EXPECT_EQ(octets(QStringLiteral("cut_inside_last_record.vrkd")),
        fixture(QStringLiteral("cut_inside_last_record.vrkd")));

    // Wherever the cut falls inside the last record, from its first line to its last, the same.
    const QByteArray whole = fixture(QStringLiteral("two_objects_5.40.vrkd"));
    const qsizetype layers = whole.indexOf("\r\n2 1 1\r\n") + 2;
    const qsizetype last = whole.indexOf("\r\n7\r\n") + 2;
    ASSERT_GT(last, 2);
    for (qsizetype end = last; end <= layers - 3; ++end) {
        SCOPED_TRACE(end);
        auto cut = ouvre(QStringLiteral("cut%1.vrkd").arg(end), whole.left(end));
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->Dim_Liste, 1);
        EXPECT_FALSE(cut->MyFile.isValid());
        EXPECT_EQ(montres(), QStringList { Fin_Precoce });
        EXPECT_TRUE(tags.isEmpty()) << messages.join("; ").toStdString();
    }
    // The file whole: both objects, bound, silent.
    auto both = ouvre(QStringLiteral("whole.vrkd"), whole);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Dim_Liste, 2);
    EXPECT_EQ(both->Liste_Objet(2)->LPointsX.Count(), 4);
    EXPECT_TRUE(both->MyFile.isValid());
    EXPECT_TRUE(montres().isEmpty());
}

// One object of a drawing with a coordinate so far out that moving the drawing onto the sheet would
// cost the other objects digits of theirs, or one that is not a finite number: File > Open opens
// the others exactly where the file without that object puts them, says once how many objects it
// left out as damaged, and no longer binds the drawing to the file, which a save would cut. A far
// coordinate that needs no move (right of the sheet) is kept as it is, and the drawing whole.
TEST_F(DamagedFileTest, AFarOrNonFiniteCoordinateIsLeftOutWithoutMovingTheOthers)
{
    // Every kind of object; line 88 is the first x of a segment from (10, 10) to (100, 10), line 23
    // the first x of an oval. A turned text reaches left of the origin: the drawing moves onto the
    // sheet by 3.53 as it is, by 20 with the oval from x = -20; neither time by the segment.
    const QByteArray seed = [] {
        QFile file(vktest::dataPath(QStringLiteral("../fuzz/seeds/every_kind_5.40.vrkd")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    const auto with = [&seed](std::initializer_list<std::pair<int, QByteArray>> changes) {
        QList<QByteArray> lines = seed.split('\n');
        for (const auto& [line, value] : changes)
            lines[line - 1] = value + '\r';
        return lines.join('\n');
    };
    // Each object's kind and points, as opened.
    using Objets = std::vector<std::pair<int64_t, std::vector<double>>>;
    const auto objets = [](const WDessin& w) {
        Objets all;
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            Objet_Dessin& object = *w.Liste_Objet(i);
            std::vector<double> points;
            for (int64_t k = 0; k < object.LPointsX.Count(); ++k)
                points.insert(points.end(), { object.LPointsX(k), object.LPointsY(k) });
            all.emplace_back(object.Return_type(), points);
        }
        return all;
    };
    // The splines' reading asks the tools palette, which the program has from its start.
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    const auto noPalette = qScopeGuard([] { Module1::Palette_Outils.reset(); });
    const QString leftOut = QStringLiteral(
        "Objects of the file left out as damaged: 1. Each has a coordinate that is not a number, or one "
        "so far away that moving the drawing onto the sheet would change the other objects.");

    for (const QByteArray& oval : { QByteArray("70"), QByteArray("-20") }) {
        SCOPED_TRACE("oval from x = " + oval.toStdString());
        // Names of their own: a drawing of the same name open would be asked about.
        const QString round = QString::fromLatin1(oval);
        const vk::Ref<WDessin> whole = ouvre(round + QStringLiteral("whole.vrkd"), with({ { 23, oval } }));
        ASSERT_TRUE(whole);
        ASSERT_TRUE(montres().isEmpty()) << montres().join(u'\n').toStdString();
        const Objets reference = objets(*whole);
        ASSERT_GT(reference.size(), 8u);
        // The segment, the one at y = 10.
        const auto segment = std::find_if(reference.begin(), reference.end(), [&](const auto& object) {
            return object.first == Code_Objet::Line && object.second[1] == 10 && object.second[3] == 10;
        });
        ASSERT_NE(segment, reference.end());
        Objets others = reference;
        others.erase(others.begin() + (segment - reference.begin()));

        for (const char* far : { "-9223372036854775807", "-1e12", "1e400", "-1e400", "nan", "-nan", "INF" }) {
            SCOPED_TRACE(far);
            const vk::Ref<WDessin> w = ouvre(round + QString::fromLatin1(far) + QStringLiteral(".vrkd"),
                with({ { 23, oval }, { 88, far } }));
            ASSERT_TRUE(w);
            EXPECT_TRUE(objets(*w) == others);
            EXPECT_EQ(montres(), QStringList { leftOut });
            EXPECT_EQ(ui->requests().last().message.Explanation, Translation::dc_PartOfTheDrawingRead());
            EXPECT_FALSE(w->MyFile.isValid());
            EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
            w->close();
            opened.removeAll(w);
        }

        // Far to the right, the segment takes the move as the others do, keeping its digits there.
        const vk::Ref<WDessin> right
            = ouvre(round + QStringLiteral("right.vrkd"), with({ { 23, oval }, { 88, "1e12" } }));
        ASSERT_TRUE(right);
        Objets kept = reference;
        double& x = kept[static_cast<size_t>(segment - reference.begin())].second[0];
        x = 1e12 + (x - 10);
        EXPECT_TRUE(objets(*right) == kept);
        EXPECT_TRUE(montres().isEmpty()) << montres().join(u'\n').toStdString();
        EXPECT_EQ(right->MyFile.Name(), round + QStringLiteral("right.vrkd"));
        for (const vk::Ref<WDessin>& window : { whole, right }) {
            window->close();
            opened.removeAll(window);
        }
    }
}

// A one-line polygon record of an old file whose count is far beyond the points on its line:
// every pair of fields after the count is a point, and nothing is read or computed past them.
TEST_F(DamagedFileTest, AnOldPolygonCountBeyondItsPointsReadsThePointsOfItsLine)
{
    auto w = ouvre(QStringLiteral("oneline_polygon_count_beyond_its_points_1.0.vrkd"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(tags.isEmpty()) << messages.join("; ").toStdString();
    ASSERT_EQ(w->Dim_Liste, 1);
    const Objet_Dessin& polygon = *w->Liste_Objet(1);
    ASSERT_EQ(polygon.LPointsX.Count(), 5);
    EXPECT_EQ(polygon.LPointsX(1), 3);
    EXPECT_EQ(polygon.LPointsY(4), 3);
}

// Layer lines whose object ranges lie beyond the objects (a first object of INF, a count of
// twenty digits): the drawing opens whole, each object in the range of its own layer.
TEST_F(DamagedFileTest, LayerRangesBeyondTheObjectsAreCountedAgain)
{
    auto w = ouvre(QStringLiteral("layer_ranges_beyond_the_objects.vrkd"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(tags.isEmpty()) << messages.join("; ").toStdString();
    ASSERT_EQ(w->Dim_Liste, 2);
    ASSERT_EQ(w->Tab_Layers.Count(), 3);
    const int64_t ranges[3][2] = { { 1, 1 }, { 2, 1 }, { 3, 0 } };
    for (int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w->Tab_Layers(i)->first_object, ranges[i][0]) << i;
        EXPECT_EQ(w->Tab_Layers(i)->nombre_object, ranges[i][1]) << i;
    }
}

// Several layer lines flagged active: the last one is the active layer, the only one flagged, and
// it stays active through an undo.
TEST_F(DamagedFileTest, OfSeveralLayersFlaggedActiveTheLastStaysActive)
{
    auto w = ouvre(QStringLiteral("several_layers_active.vrkd"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(tags.isEmpty()) << messages.join("; ").toStdString();
    ASSERT_EQ(w->Tab_Layers.Count(), 3);
    EXPECT_EQ(w->Actif_Layer, 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("several_layers_active.vrkd-Doors"));
    for (int64_t i = 0; i < 3; ++i)
        EXPECT_EQ(w->Tab_Layers(i)->Fl_Actif, i == 2) << i;

    // A segment drawn on the active layer, then Edit > Undo.
    w->Add_Line(0, 0, 50, 50, 1, 7, QString(), false, false, false, 100);
    w->Empile_Undo();
    menu(w, "EditUndo");
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Actif_Layer, 2);
    for (int64_t i = 0; i < 3; ++i)
        EXPECT_EQ(w->Tab_Layers(i)->Fl_Actif, i == 2) << i;
}

} // namespace

// A composed line whose record is damaged opens without a hang: a period of 1e-300 and a model
// count far beyond its model text give a line drawn as its plain segment; a period that is no
// number gives a line that lays nothing out; a file cut inside the model line opens nothing of
// that record and leaves no model object in the drawing.
TEST_F(DamagedFileTest, ADamagedComposedLineNeverHangsTheOpen)
{
    QFile source(vktest::dataPath(QStringLiteral("records/composed_line_with_model_5.40.vrkd")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    const struct {
        const char* name;
        const char* sizeLine;
        double base;
    } cases[] = { { "tiny.vrkd", "0.5 1e-300 99999999 2.5", 1e-300 }, { "nan.vrkd", "0.5 nan 2 inf", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = original;
        bytes.replace("0.5 10 2 2.5", c.sizeLine);
        vk::Ref<WDessin> w = ouvre(QString::fromLatin1(c.name), bytes);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->Dim_Liste, 2) << "no model object left in the drawing";
        auto line = std::dynamic_pointer_cast<Objet_ComposedLine>(w->Liste_Objet(2));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->baseLength, c.base);
        EXPECT_EQ(line->listObjects.Count(), 2);
        QImage image(200, 100, QImage::Format_ARGB32);
        vk::Graphics g(&image);
        line->Dessine(g, 0, 0, 1.0, true);
        g.Close();
        EXPECT_EQ(line->drawnObjects.Count(), 0);
    }
    const QByteArray cut = original.left(original.indexOf("\\&&13\\0\\&&13\\0 0"));
    vk::Ref<WDessin> w = ouvre(QStringLiteral("cut.vrkd"), cut);
    if (w) {
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            EXPECT_NE(w->Liste_Objet(i)->Return_type(), Code_Objet::Rect) << "a model object in the drawing";
    }
}

// Composed lines inside models nested deeper than the reader takes (a damaged or hostile file)
// open without exhausting the stack: the levels down to the limit come back, the one below it
// with an empty model; the reader says so in words, as no fault of the program, and the drawing
// is no longer bound to the file, which a save would cut.
TEST_F(DamagedFileTest, ComposedLinesNestedTooDeepOpenDownToTheLimit)
{
    const int64_t depth = Objet_ComposedLine::Modeles_Imbriques_Maximum + 4;
    vk::Ref<Objet_Dessin> model;
    for (int64_t level = 0; level <= depth; ++level) {
        auto line = vk::Ref<Objet_ComposedLine>::make();
        line->Constructor(nullptr);
        line->LPointsX = vk::Array<double> { 0, 10 };
        line->LPointsY = vk::Array<double> { 0, 0 };
        line->baseLength = 10;
        if (model) {
            line->listObjects.Append(model);
            line->optionObjects.Append(2);
        }
        model = line;
    }
    const QString record = model->Return_As_String();
    ASSERT_FALSE(record.isEmpty());
    auto drawing = nouveau();
    drawing->Liste_Objet.Append(model.shared());
    drawing->Dim_Liste += 1;
    drawing->Tab_Layers(0)->nombre_object += 1;
    sauveSous(*drawing, QStringLiteral("deep.vrkd"));

    vk::Ref<WDessin> w = ouvre(QStringLiteral("deep.vrkd"), octets(QStringLiteral("deep.vrkd")));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 1) << "no model object left in the drawing";
    int64_t levels = 0;
    for (auto line = std::dynamic_pointer_cast<Objet_ComposedLine>(w->Liste_Objet(1)); line;
         line = line->listObjects.Count() == 1
             ? std::dynamic_pointer_cast<Objet_ComposedLine>(line->listObjects(0).shared())
             : nullptr)
        ++levels;
    EXPECT_EQ(levels, Objet_ComposedLine::Modeles_Imbriques_Maximum + 1);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
    // The last message (the first asks about the drawing of that name the test saved it from).
    ASSERT_FALSE(montres().isEmpty());
    EXPECT_EQ(montres().last(),
        QStringLiteral("Some composed lines of the file are nested more than 16 levels deep: those below are read "
                       "without their model."));
    EXPECT_FALSE(w->MyFile.isValid());
}
