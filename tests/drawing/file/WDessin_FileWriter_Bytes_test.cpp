// The bytes of a saved drawing: a drawing of every common kind, with the attributes a real
// drawing holds (widths, colours of the palette and custom ones, opacities, dashes, fills,
// hatches, a texture, arrow heads, nested groups, locks, layers, texts with line breaks and
// letters beyond ASCII), gives the same object records as the program has always written, and
// reading the saved file back gives objects that write those records again.

#include "fileio/FileTestSupport.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/styles/TArrow.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "palettes/tools/Tools_Palette.h"

#include <QBuffer>
#include <QCryptographicHash>

namespace {

using WriterBytesTest = FileTest;

constexpr int kObjets = 3000;

// Numbers with every kind of shortest text: whole, short decimals, long fractions, tiny
// fractions. All far enough from the origin that no object reaches below it, which would make
// the reader move the drawing.
double nombre(int i, int k)
{
    const double base = 700 + (i * 37 + k * 11) % 3900;
    switch ((i + k) % 5) {
    case 0:
        return base;
    case 1:
        return base + 0.25;
    case 2:
        return base / 7.0;
    case 3:
        return base + 1e-7 * (k + 1);
    default:
        return base * 3.0 / 11.0;
    }
}

template <class Kind> std::shared_ptr<Kind> fait(vk::Array<double> xs, vk::Array<double> ys)
{
    auto object = std::make_shared<Kind>();
    object->Constructor(nullptr);
    object->LPointsX = xs;
    object->LPointsY = ys;
    object->Min_Max();
    return object;
}

std::shared_ptr<Objet_Dessin> texte(int i, double x, double y)
{
    auto text = fait<Objet_String>({ x, x + 80 }, { y, y + 14 });
    static const QString texts[] = { QStringLiteral("Note"), QStringLiteral("Cote 12,5\r\nsecond line"),
        QStringLiteral("Côté façade – Größe"), QStringLiteral("平面図 №3") };
    text->Texte = texts[i % 4] + QString::number(i);
    text->Ep_Trait = 9 + i % 5;
    text->mFont = QStringLiteral("DejaVu Sans");
    const int64_t styles[] = { 0, 2, 3, 4, 5, 6, 7, 9 };
    text->Option1 = styles[i % 8];
    text->Option2 = i % 3;
    text->angle = i % 7 == 0 ? 30 : 0;
    text->Min_Max();
    text->CreateST();
    return text;
}

// The objects of the drawing, the same every run.
std::vector<std::shared_ptr<Objet_Dessin>> objets()
{
    std::vector<std::shared_ptr<Objet_Dessin>> list;
    for (int i = 0; i < kObjets; ++i) {
        const double x = nombre(i, 0);
        const double y = nombre(i, 1);
        const double w = 2 + nombre(i, 2) / 100;
        const double h = 2 + nombre(i, 3) / 100;
        std::shared_ptr<Objet_Dessin> o;
        switch (i % 10) {
        case 0: {
            auto line = fait<Objet_Line>({ x, x + w }, { y, y + h });
            if (i % 20 == 0) {
                line->FlecheD = vk::Ref<TArrow>::make();
                line->FlecheD->Affecte(1 + i % 4, 4.5, 3, 25, i % 40 == 0, 1, 0.5);
                // A line without an end head holds one of type 0, as a read line does.
                line->FlecheF = vk::Ref<TArrow>::make();
                if (i % 60 == 0)
                    line->FlecheF->Affecte(2, 6, 6, 30, false, 2, 1.25);
            }
            o = line;
            break;
        }
        case 1:
            o = fait<Objet_Arc>({ x, w, 120 }, { y, 30.0 + i % 50, h });
            break;
        case 2:
            o = fait<Objet_Rect>({ x, x + w }, { y, y + h });
            if (i % 4 == 2)
                o->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
            break;
        case 3:
            o = fait<Objet_Polygon>({ x, x + w, x + w / 2, x }, { y, y, y + h, y });
            break;
        case 4:
            o = fait<Objet_Oval>({ x, x + w }, { y, y + h });
            break;
        case 5: {
            auto box = fait<Objet_RRect>({ x, x + w }, { y, y + h });
            box->Diam1 = w / 3;
            box->Diam2 = h / 4;
            box->angle = i % 3 == 0 ? 15.5 : 0;
            box->Min_Max();
            o = box;
            break;
        }
        case 6:
            o = fait<Objet_Spline>({ x, x + w, x + 2 * w, x + 3 * w }, { y, y + h, y, y + 2 * h });
            break;
        case 7: {
            auto curve = std::make_shared<Objet_Bezier>();
            curve->Constructor(nullptr);
            curve->mPtsX = { x, x + w / 3, x + w / 2, x + w };
            curve->mPtsY = { y, y + h, y - h, y };
            curve->CalculCubicBezier();
            curve->Min_Max();
            o = curve;
            break;
        }
        case 8:
            o = texte(i, x, y);
            break;
        default:
            o = fait<Objet_Polygon>({ x, x + w, x + w }, { y, y + h / 3, y });
            if (i % 20 == 9) {
                auto texture = std::make_shared<TTexture>();
                texture->PasdeduplicationX = 5;
                texture->PasdeduplicationY = 2.5;
                texture->New_Line(0, 0, 5, 2.5);
                texture->New_Line(0, 2.5, 2.5, 0);
                o->Rares_Ecrits().mType_Texture = texture;
            }
            break;
        }
        if (o->Return_type() != Code_Objet::String) {
            o->Ep_Trait = 0.5 + i % 4;
            o->isRempli = i % 6 == 2;
            if (i % 10 == 3) {
                const vk::Array<double> dashes[]
                    = { { 6, 3 }, { 6, 3, 1, 3 }, { 8, 2, 1, 2, 1, 2, 4, 2, 9 } };
                o->APointille(true, dashes[i % 3]);
            }
        }
        o->CLine = i % 23;
        if (i % 17 == 0) {
            o->CLine = -1;
            o->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
        }
        o->TrLine = i % 9 == 0 ? 40 : 100;
        o->Num_Layer = i % 3;
        o->isLocked = i % 31 == 0;
        if (i % 20 < 5) {
            const int64_t group = 2 * (i / 20) + 1;
            o->Num_Group
                = (i / 20) % 4 == 0 ? vk::Array<int64_t> { group, group + 1 } : vk::Array<int64_t> { group };
            o->isGrouped = true;
        }
        list.push_back(o);
    }
    return list;
}

// The object records of the drawing, as a save writes them.
QByteArray enregistrements(WDessin& w)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    vk::LineWriter writer(&buffer);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        w.Liste_Objet(i)->Fichier_Texte2(writer);
    writer.Commit();
    return buffer.data();
}

TEST_F(WriterBytesTest, AFullDrawingIsWrittenAsEverAndReadsBackToTheSameRecords)
{
    // Reading a spline asks the tools palette for its options; the palette goes with the test.
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    const std::shared_ptr<void> palette(nullptr, [](void*) { Module1::Palette_Outils = nullptr; });
    auto w = nouveau(true);
    for (int64_t k = 1; k < 3; ++k) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1, QStringLiteral("Layer%1").arg(k));
        w->Tab_Layers.Append(layer);
    }
    for (const auto& object : objets())
        w->Liste_Objet.Append(object);
    w->Dim_Liste = kObjets;
    // Layer by layer, and the groups numbered as an opened drawing numbers them.
    w->Ordonne_Liste();
    w->Nb_groupe = 0;
    w->Renum_Decompos_Groupe();

    // The records as the program wrote them before its writer built them as bytes.
    const QByteArray records = enregistrements(*w);
    EXPECT_EQ(records.size(), 470145);
    EXPECT_EQ(QCryptographicHash::hash(records, QCryptographicHash::Sha256).toHex().toStdString(),
        "3d8de115391e04851528dd0ff9eb5efde1a00d497b13304619b9af73b82c8cbd");

    sauveSous(*w, QStringLiteral("full"));
    ASSERT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    auto back = nouveau(true);
    ASSERT_TRUE(back->Open_File(vk::FileRef(path(QStringLiteral("full.vrkd"))), false))
        << messages.join(u'\n').toStdString();
    ASSERT_EQ(back->Dim_Liste, kObjets);
    const QByteArray again = enregistrements(*back);
    EXPECT_EQ(again.size(), records.size());
    EXPECT_TRUE(again == records);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

} // namespace
