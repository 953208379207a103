// Vector pictures into drawing objects: the shapes of a picture, the SVG reader that makes them,
// and the two roads of the user: File > Import a picture with an SVG file, and a vector picture
// copied in another program pasted with Edit > Paste.

#include "drawing/WindowEvents_TestSupport.h"

#include "app/menus/Menu.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_RRect.h"
#include "model/pictures/Objet_Picture.h"
#include "model/texts/Objet_String.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Makes a shape of the asked kind with a red border and a blue fill. The two colours must stay
// different, as a test compares the border and fill colours of the objects made. Geometry keeps
// the defaults of the shape class until the caller sets it.
template <class Shape> std::shared_ptr<Shape> shape(double borderWidth = 1, double fillOpacity = 100)
{
    auto s = std::make_shared<Shape>();
    s->BorderWidth = borderWidth;
    s->FillOpacity = fillOpacity;
    s->BorderColor = vk::Color::RGB(255, 0, 0);
    s->FillColor = vk::Color::RGB(0, 0, 255);
    return s;
}

// Wraps the shapes in a picture whose Objects group keeps the order given, so the first item
// becomes object 1 of an empty drawing. The 1 by 1 size has no link with where the shapes lie.
std::shared_ptr<vk::Picture> pictureOf(std::initializer_list<std::shared_ptr<vk::Object2D>> items)
{
    auto picture = std::make_shared<vk::Picture>(1, 1);
    picture->Objects = std::make_shared<vk::Group2D>();
    for (const auto& item : items)
        picture->Objects->Append(item);
    return picture;
}

// Builds a figure from a flat list of x, y pairs, joining consecutive points by segments. Four
// points such as 0,0 10,0 10,10 0,0 give three segments; the path is not closed unless the first
// point is repeated at the end.
std::shared_ptr<vk::FigureShape> figure(double width, std::initializer_list<double> xy)
{
    auto f = shape<vk::FigureShape>(width);
    const std::vector<double> v(xy);
    // Starts at the second point, since a segment needs the one before it. An empty list or a
    // single point gives a figure with no segments, and i + 1 on the left avoids an unsigned
    // underflow when the list is empty.
    for (size_t i = 2; i + 1 < v.size(); i += 2) {
        vk::CurveShape segment;
        segment.X = v[i - 2];
        segment.Y = v[i - 1];
        segment.X2 = v[i];
        segment.Y2 = v[i + 1];
        f->Append(segment);
    }
    return f;
}

// Shared by the reader test and the file import test, which both rely on the order of its
// elements. The title makes no shape, so the line has index 0 and the nested group index 7.
const QByteArray svgDrawing = "<?xml version=\"1.0\"?>\n"
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                              "<title>plan</title>"
                              "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"red\" stroke-width=\"2\"/>"
                              "<rect x=\"8\" y=\"7\" width=\"4\" height=\"6\" style=\"fill:#0000ff;stroke:none\"/>"
                              "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" rx=\"3\" fill=\"none\" stroke=\"black\"/>"
                              "<circle cx=\"50\" cy=\"50\" r=\"5\" fill-opacity=\"0.5\" stroke=\"black\"/>"
                              "<polygon points=\"0,0 10,0 10,10\" stroke=\"black\" stroke-width=\"4\"/>"
                              "<path d=\"M 0 0 L 10 0 C 10 5 5 10 0 10 z\" stroke=\"black\"/>"
                              "<text x=\"30\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"14\" font-weight=\"bold\">Hi <tspan>there</tspan></text>"
                              "<g><rect x=\"0\" y=\"0\" width=\"5\" height=\"5\"/></g>"
                              "</svg>";

class ImportVectorPicture : public WindowEvents {
protected:
    Objet_Dessin& object(int64_t i) const { return *w().Liste_Objet(i); }
    // Flattens the points to x0, y0, x1, y1 and so on, for comparison in one go. Point indexes
    // start at 0 and LastIndex is included, while objects are numbered from 1.
    std::vector<double> points(int64_t i) const
    {
        std::vector<double> p;
        for (int64_t k = 0; k <= object(i).LPointsX.LastIndex(); ++k)
            p.insert(p.end(), { object(i).LPointsX(k), object(i).LPointsY(k) });
        return p;
    }
    std::vector<double> box(int64_t i) const { return { object(i).Min_x, object(i).Min_y, object(i).Max_x, object(i).Max_y }; }
    // Runs a menu command by name as a user would. The bar is refreshed first so that the enabled
    // state tested below is up to date; an unknown or disabled item returns false and nothing is
    // triggered.
    bool choose(const char* name)
    {
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        QAction* item = bar.Item(QString::fromLatin1(name));
        if (item == nullptr || !item->isEnabled())
            return false;
        item->trigger();
        return true;
    }
    QTemporaryDir folder;
};

TEST_F(ImportVectorPicture, EachShapeBecomesItsObjectPlacedAndStyledAsThePictureHasIt)
{
    auto line = shape<vk::CurveShape>(2);
    line->X2 = 10;
    // X and Y are the centre of the shape: 10,10 with a size of 4 by 6 gives the box 8,7 to 12,13
    // expected below.
    auto rect = shape<vk::RectShape>(2);
    rect->X = rect->Y = 10;
    rect->Width = 4;
    rect->Height = 6;
    // The opacities 50 here and 51 on the oval sit on both sides of the fill limit: 50 gives an
    // unfilled object, 51 a filled one.
    auto arc = shape<vk::ArcShape>(1, 50);
    arc->X = arc->Y = 100;
    arc->Width = 100;
    arc->Height = 50;
    arc->StartAngle = M_PI / 2;
    arc->ArcAngle = -M_PI;
    auto oval = shape<vk::OvalShape>(0, 51);
    // A zero width alone does not make the oval degenerate, because its height is 8; it must still
    // become an object.
    oval->Width = 0;
    oval->Height = 8;
    auto round = shape<vk::RoundRectShape>();
    round->Width = round->Height = 20;
    round->CornerWidth = 4;
    round->CornerHeight = 6;
    auto pixmap = shape<vk::PixmapShape>();
    pixmap->Image = std::make_shared<vk::Picture>(40, 20);
    pixmap->X = pixmap->Y = 100;
    pixmap->SourceWidth = 40;
    pixmap->SourceHeight = 20;
    auto text = shape<vk::TextShape>();
    text->Text = QStringLiteral("Hi");
    text->FontName = QStringLiteral("DejaVu Sans");
    // A font size of zero is the lower edge case: the text object must come out with 1 in Option2.
    text->FontSize = 0;
    text->X = 30;
    text->Y = 40;

    w().ImportPicture(pictureOf({ figure(4, { 0, 0, 10, 0, 10, 10, 0, 0 }), line, rect, arc, oval, round, pixmap, text }));
    ASSERT_EQ(w().Dim_Liste, 8);
    // Return_type tells the kinds apart in these tests: 1 line, 2 rectangle, 3 oval, 4 rounded
    // rectangle, 5 text, 6 picture, 7 figure, 8 arc.
    EXPECT_EQ(object(1).Return_type(), 7);
    // Figures and lines are shifted by half their border width on both axes: 2 for this border of
    // 4, and 1 for the line of width 2. The rectangle, also of width 2, is not shifted.
    EXPECT_EQ(points(1), (std::vector<double> { 2, 2, 12, 2, 12, 12, 2, 2 }));
    EXPECT_EQ(object(1).Ep_Trait, 4);
    EXPECT_EQ(object(2).Return_type(), 1);
    EXPECT_EQ(points(2), (std::vector<double> { 1, 1, 11, 1 }));
    EXPECT_EQ(object(3).Return_type(), 2);
    EXPECT_EQ(box(3), (std::vector<double> { 8, 7, 12, 13 }));
    ASSERT_EQ(object(4).Return_type(), 8);
    // An arc gets a single radius, the mean of its half axes: (50 + 25) / 2 = 37.5, stored in two
    // places. The angles go from radians to degrees, pi / 2 to 90 and -pi to -180, hence the
    // tolerance.
    EXPECT_EQ(object(4).LPointsX(1), 37.5);
    EXPECT_EQ(object(4).LPointsY(2), 37.5);
    EXPECT_NEAR(object(4).LPointsY(1), 90, 1e-9);
    EXPECT_NEAR(object(4).LPointsX(2), -180, 1e-9);
    EXPECT_FALSE(object(4).isRempli);
    EXPECT_EQ(object(5).Return_type(), 3);
    EXPECT_TRUE(object(5).isRempli);
    // No border: the line takes the palette colour nearest the fill.
    EXPECT_EQ(object(5).CLine, object(5).CFond);
    EXPECT_NE(object(4).CLine, object(4).CFond);
    ASSERT_EQ(object(6).Return_type(), 4);
    EXPECT_EQ(static_cast<Objet_RRect&>(object(6)).Diam1, 4);
    ASSERT_EQ(object(7).Return_type(), 6);
    EXPECT_EQ(points(7), (std::vector<double> { 80, 90, 120, 110 }));
    EXPECT_TRUE(static_cast<Objet_Picture&>(object(7)).Texte.isEmpty());
    ASSERT_EQ(object(8).Return_type(), 5);
    EXPECT_EQ(static_cast<Objet_String&>(object(8)).Option2, 1);
    EXPECT_EQ(object(8).Ep_Trait, 1);
    for (int64_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(object(i).TrLine, 100);
        EXPECT_TRUE(object(i).isSelected);
    }
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(ImportVectorPicture, UnknownKindsBeepDegenerateOnesAreSkippedAndTheSelectionGrows)
{
    // Two objects exist and are selected beforehand, to show that an import adds to the selection
    // instead of replacing it.
    w().Add_Rect(0, 0, 10, 10, 1, 0, 0, false, 100, 100);
    w().Add_Rect(0, 0, 20, 20, 1, 0, 0, false, 100, 100);
    w().Ordonne_Liste();
    w().Select_All();
    ASSERT_EQ(w().NbSelected, 2);

    auto group = shape<vk::Group2D>();
    group->Append(shape<vk::RectShape>());
    // A line needs both a border and a length: this one has length 10 but width 0, the next has
    // width 2 but no length. Both are dropped silently.
    auto flat = shape<vk::CurveShape>(0);
    flat->X2 = 10;
    auto dot = shape<vk::CurveShape>(2);
    auto empty = shape<vk::RectShape>();
    auto tall = shape<vk::RectShape>();
    tall->Height = 8;
    auto oval = shape<vk::OvalShape>();
    oval->Width = 3;
    w().ImportPicture(pictureOf({ group, flat, dot, empty, figure(1, {}), tall, figure(1, { 0, 0, 5, 5 }), oval }));

    // The group and the figure without segments beep; the others of no size make nothing.
    EXPECT_EQ(ui->beepCount(), 2);
    ASSERT_EQ(w().Dim_Liste, 5);
    ASSERT_EQ(w().NbSelected, 5);
    // Selection entries must follow the list order: 1 and 2 are the old rectangles, 3 to 5 the
    // tall rectangle, the one-segment figure and the flat oval.
    for (int64_t k = 1; k <= 5; ++k)
        EXPECT_EQ(w().Liste_Selected(k), k);
    EXPECT_EQ(object(3).Return_type(), 2);
    EXPECT_EQ(object(4).Return_type(), 7);
    EXPECT_EQ(object(5).Return_type(), 3);
}

TEST_F(ImportVectorPicture, TheSvgReaderGivesTheTopLevelShapesInOrder)
{
    const std::shared_ptr<vk::Picture> picture = vk::ReadSvgPicture(svgDrawing);
    ASSERT_TRUE(picture && picture->Objects);
    const vk::Group2D& items = *picture->Objects;
    ASSERT_EQ(items.Count(), 8);
    EXPECT_TRUE(dynamic_cast<const vk::CurveShape*>(items.Item(0).get()));
    EXPECT_EQ(items.Item(0)->BorderWidth, 2);
    const auto* rect = dynamic_cast<const vk::RectShape*>(items.Item(1).get());
    ASSERT_TRUE(rect);
    // The reader turns the SVG corner into a centre: x 8 + 4 / 2 = 10 and y 7 + 6 / 2 = 10.
    EXPECT_EQ(std::make_tuple(rect->X, rect->Y, rect->Width, rect->Height), std::make_tuple(10.0, 10.0, 4.0, 6.0));
    EXPECT_EQ(rect->BorderWidth, 0);
    EXPECT_EQ(rect->FillColor.Blue, 255);
    const auto* round = dynamic_cast<const vk::RoundRectShape*>(items.Item(2).get());
    ASSERT_TRUE(round);
    // CornerWidth is a full diameter, so rx 3 gives 6.
    EXPECT_EQ(round->CornerWidth, 6);
    EXPECT_EQ(round->FillOpacity, 0);
    const auto* circle = dynamic_cast<const vk::OvalShape*>(items.Item(3).get());
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->FillOpacity, 50);
    const auto* triangle = dynamic_cast<const vk::FigureShape*>(items.Item(4).get());
    ASSERT_TRUE(triangle);
    // Three points make three segments, because a polygon is closed back to its start.
    EXPECT_EQ(triangle->Count(), 3);
    const auto* path = dynamic_cast<const vk::FigureShape*>(items.Item(5).get());
    ASSERT_TRUE(path);
    // One line, one curve and the segment added by z. The curve at index 1 ends at 0,10, from
    // where z returns to 0,0.
    EXPECT_EQ(path->Count(), 3);
    EXPECT_EQ(std::make_tuple(path->CurveAt(1).X2, path->CurveAt(1).Y2), std::make_tuple(0.0, 10.0));
    const auto* text = dynamic_cast<const vk::TextShape*>(items.Item(6).get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text.toStdString(), "Hi there");
    EXPECT_TRUE(text->Bold);
    EXPECT_EQ(text->FontSize, 14);
    EXPECT_TRUE(dynamic_cast<const vk::Group2D*>(items.Item(7).get()));

    // Both a root that is not svg and XML cut short must give a null picture, not an empty one.
    EXPECT_FALSE(vk::ReadSvgPicture("<html/>"));
    EXPECT_FALSE(vk::ReadSvgPicture("<svg><rect"));
}

TEST_F(ImportVectorPicture, FileImportPictureOfAnSvgFileFilesItsShapesInTheActiveLayer)
{
    const QString path = folder.filePath(QStringLiteral("plan.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svgDrawing);
    // Closed before the import so that the buffered text is on disk when the file is read.
    file.close();
    const size_t undo = w().Array_UndoData.size();
    // The file answer must be ready before the menu item is triggered, since the command asks for
    // it while it runs.
    ui->answerFile(path);
    ASSERT_TRUE(choose("FileImportPicture"));

    ASSERT_EQ(w().Dim_Liste, 7);
    EXPECT_EQ(object(1).Return_type(), 1);
    EXPECT_EQ(points(1), (std::vector<double> { 1, 1, 11, 1 }));
    EXPECT_EQ(box(2), (std::vector<double> { 8, 7, 12, 13 }));
    EXPECT_EQ(object(5).Return_type(), 7);
    EXPECT_EQ(points(5), (std::vector<double> { 2, 2, 12, 2, 12, 12, 2, 2 }));
    EXPECT_EQ(object(7).Return_type(), 5);
    EXPECT_EQ(w().NbSelected, 7);
    EXPECT_EQ(w().Tab_Layers(0)->nombre_object, 7);
    // The whole import is one undo step, whatever the number of shapes.
    EXPECT_EQ(w().Array_UndoData.size(), undo + 1);
    EXPECT_EQ(ui->beepCount(), 1); // the nested group
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ImportVectorPicture, AVectorPictureCopiedElsewhereIsPastedAsObjects)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"0\" y1=\"0\" x2=\"30\" y2=\"40\" stroke=\"black\"/>"
        "<ellipse cx=\"50\" cy=\"60\" rx=\"10\" ry=\"5\" stroke=\"black\"/></svg>");
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    app.Importe_PressePapiers();
    Module1::Dessin_Courant = window;

    ASSERT_TRUE(choose("EditPaste"));
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(object(1).Return_type(), 1);
    EXPECT_EQ(object(2).Return_type(), 3);
    // Pasted where they were, or moved together: their shapes and distances are kept.
    EXPECT_EQ(object(1).LPointsX(1) - object(1).LPointsX(0), 30);
    EXPECT_EQ(object(1).LPointsY(1) - object(1).LPointsY(0), 40);
    EXPECT_EQ(box(2)[2] - box(2)[0], 20);
    // The ellipse's left edge is 50 - 10 = 40 and the line starts at 0. With the default stroke
    // width of 1, no shift shows between them.
    EXPECT_EQ(box(2)[0] - object(1).LPointsX(0), 40);
    // The clipboard outlives the test, so it is emptied for the tests that follow.
    QGuiApplication::clipboard()->clear();
}

} // namespace
