// The path events: each path step is recorded as its command word and numbers, as the page gives
// them; the painting event converts the path (doPath) and settles it against a waiting clip path.

#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"

#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>

// Collects the path under construction in two lists, command words and one flat run of numbers,
// and turns them into drawing objects when ClosePath runs. The numbers carry no count, so a word
// must be stored with as many as doPath reads back for it. ClipPath moves the collected path into
// a second pair of lists, where it waits for a path that paints something. Au_Dela and Enough hold
// a page to its object limit.
void MyDynaPDFParseInterfaceMBS::Ajoute_Commande(const QString& word, std::initializer_list<double> values)
{
    tabCommand.append(word);
    for (double v : values)
        tabValues.Append(v);
}

int MyDynaPDFParseInterfaceMBS::MoveTo(double x, double y)
{
    Ajoute_Commande(QStringLiteral("MoveTo"), { x, y });
    return 0;
}

int MyDynaPDFParseInterfaceMBS::LineTo(double x, double y)
{
    Ajoute_Commande(QStringLiteral("LineTo"), { x, y });
    return 0;
}

int MyDynaPDFParseInterfaceMBS::Rectangle(double x, double y, double width, double height)
{
    Ajoute_Commande(QStringLiteral("Rectangle"), { x, y, width, height });
    return 0;
}

int MyDynaPDFParseInterfaceMBS::BezierTo1(double x1, double y1, double x3, double y3)
{
    Ajoute_Commande(QStringLiteral("Bezier1"), { x1, y1, x3, y3 });
    return 0;
}

int MyDynaPDFParseInterfaceMBS::BezierTo2(double x2, double y2, double x3, double y3)
{
    Ajoute_Commande(QStringLiteral("Bezier2"), { x2, y2, x3, y3 });
    return 0;
}

int MyDynaPDFParseInterfaceMBS::BezierTo3(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Ajoute_Commande(QStringLiteral("Bezier3"), { x1, y1, x2, y2, x3, y3 });
    return 0;
}

int MyDynaPDFParseInterfaceMBS::ClipPath(bool)
{
    clipCommand = tabCommand;
    clipValues = tabValues.Clone();
    // Emptying the live lists keeps the clip outline out of the path that is painted next.
    tabCommand.clear();
    tabValues = vk::Array<double>();
    return 0;
}

bool MyDynaPDFParseInterfaceMBS::Au_Dela() const
{
    // Strictly more: with debutPage_ 120 and maxObjets 1000, a list of 1120 objects still passes
    // and 1121 is past.
    return wDes->Dim_Liste - debutPage_ > maxObjets;
}

bool MyDynaPDFParseInterfaceMBS::Enough()
{
    // pleine_ lets the cut and the page's entry happen once; it stays set until Nouvelle_Page.
    if (!pleine_ && Au_Dela()) {
        const int64_t kept = debutPage_ + maxObjets;
        // Objects count from 1, so the last index to keep equals the new Dim_Liste.
        wDes->Liste_Objet.ResizeTo(kept);
        wDes->Dim_Liste = kept;
        pleine_ = true;
        pagesTropGrandes.append(page_);
    }
    return pleine_;
}

QString MyDynaPDFParseInterfaceMBS::Trop_Grand() const
{
    if (pagesTropGrandes.isEmpty())
        return QString();
    QStringList pages;
    for (const int64_t page : pagesTropGrandes)
        pages.append(QString::number(page));
    return pagesTropGrandes.size() == 1
        ? Translation::dc_PdfPageTooLarge().arg(pages.front()).arg(maxObjets)
        : Translation::dc_PdfPagesTooLarge().arg(pages.join(Translation::dc_ListSeparator())).arg(maxObjets);
}

int MyDynaPDFParseInterfaceMBS::ClosePath(int mode)
{
    // The list length around each doPath tells whose objects are whose: a + 1 to b come from the
    // path, b + 1 to c from the clip.
    const int64_t a = wDes->Dim_Liste;
    doPath(mode);
    const int64_t b = wDes->Dim_Liste;
    // A page past its objects is cut by Enough before the next operator: its clip goes unused.
    if (b > a && !clipCommand.isEmpty() && !Au_Dela()) {
        tabCommand += clipCommand;
        for (double v : clipValues)
            tabValues.Append(v);
        doPath(mode);
        const int64_t c = wDes->Dim_Liste;
        if (c > b) {
            // If the path gave nothing but rectangles, the clip's shapes take their place;
            // otherwise the clip's shapes are dropped.
            bool rectangles = true;
            for (int64_t i = a + 1; i <= b && rectangles; ++i)
                rectangles = wDes->Liste_Objet(i)->Return_type() == 2;
            // The objects to drop are one run of the list: it goes in one step.
            const int64_t from = rectangles ? a + 1 : b + 1;
            const int64_t count = rectangles ? b - a : c - b;
            auto* objects = &wDes->Liste_Objet(0);
            // With a = 10, b = 12, c = 13 and rectangles, object 13 moves to 11, the two
            // rectangles go to the end, and the resize to 11 removes them.
            std::rotate(objects + from, objects + from + count, objects + wDes->Liste_Objet.LastIndex() + 1);
            wDes->Liste_Objet.ResizeTo(wDes->Liste_Objet.LastIndex() - count);
            wDes->Dim_Liste -= count;
        }
        tabCommand.clear();
        tabValues = vk::Array<double>();
        // A clip serves one painted path; if that path makes no object, this block is skipped and
        // the clip goes on waiting.
        clipCommand.clear();
        clipValues = vk::Array<double>();
    }
    return 0;
}

int MyDynaPDFParseInterfaceMBS::InsertImage()
{
    clipCommand.clear();
    clipValues = vk::Array<double>();
    return 0;
}
