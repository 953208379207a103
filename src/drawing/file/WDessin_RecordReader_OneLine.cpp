// The one-line object records of drawings older than version 2.1: tab-separated fields, the
// kind's own fields after the first point, then dash, group, arrow heads and layer.

#include "drawing/WDessin.h"

#include "common/Module1_MacText.h"
#include "common/ProjectPictures.h"
#include "common/settings/Data_Prefs.h"
#include "fileio/RecordReader_Kinds.h"
#include "model/object/Objet_Dessin.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace {

using Lecture_Objet::Arrondi;
using Lecture_Objet::Entier;
using Lecture_Objet::Nombre;

// Version 0 records carry colours that are not read. Their objects are drawn in black (palette
// index 7): white, the palette's index 255, would leave every line invisible on the page.
constexpr int64_t kLigneSansCouleur = 7;
constexpr int64_t kFondSansCouleur = 255;

class Champs {
public:
    explicit Champs(const QString& line)
        : mFields(vk::Split(line, QStringLiteral("\t")))
    {
    }
    QString operator()(int64_t n) const
    {
        return n >= 1 && n <= mFields.Count() ? mFields(n - 1) : QString();
    }

private:
    vk::Array<QString> mFields;
};

} // namespace

void WDessin::Text_To_Object(const QString& line, int64_t version, double angleFactor)
{
    try {
        const Champs f(line);
        const int64_t type = Entier(f(1));
        const double width = Nombre(f(2));
        w_Data_Prefs->echelle = Nombre(f(3));
        const bool colours = version != 0;
        const int64_t lineColour = colours ? Entier(f(4)) : kLigneSansCouleur;
        const int64_t P = colours ? 5 : 7;
        const double x1 = Nombre(f(P));
        const double y1 = Nombre(f(P + 1));
        const int64_t B = P + 2;
        // The fill colour group of a kind whose group starts at field n, and the fill flag after it.
        auto fillColour = [&](int64_t n) { return colours ? Entier(f(n)) : kFondSansCouleur; };
        auto fillFlag = [&](int64_t n) { return colours ? n + 1 : n + 3; };

        const int64_t before = Dim_Liste;
        int64_t K = 0;
        switch (type) {
        case Code_Objet::Line:
            Add_Line(x1, y1, Nombre(f(B)), Nombre(f(B + 1)), width, lineColour, QString(), false, false,
                false, 100);
            K = B + 2;
            break;
        case Code_Objet::Rect:
        case Code_Objet::Oval:
        case Code_Objet::RRect: {
            const int64_t flag = fillFlag(B + 2);
            const bool filled = Entier(f(flag)) == 1;
            if (type == Code_Objet::RRect) {
                Add_RRect(x1, y1, Nombre(f(B)), Nombre(f(B + 1)), static_cast<double>(Entier(f(flag + 1))),
                    static_cast<double>(Entier(f(flag + 2))), width, lineColour, QString(), fillColour(B + 2),
                    QString(), filled, 100, 100);
                K = flag + 3;
            } else if (type == Code_Objet::Oval) {
                Add_Oval(x1, y1, Nombre(f(B)), Nombre(f(B + 1)), width, lineColour, QString(),
                    fillColour(B + 2), QString(), filled, 100, 100);
                K = flag + 1;
            } else {
                Add_Rect(x1, y1, Nombre(f(B)), Nombre(f(B + 1)), width, lineColour, QString(),
                    fillColour(B + 2), QString(), filled, 100, 100);
                K = flag + 1;
            }
            break;
        }
        case Code_Objet::String: {
            // The line holds one character per byte of the old file: the Mac character set.
            const QString text = Module1::AsciiMacToPC(f(B));
            bool bold = false, italic = false, underline = false;
            Lecture_Objet::Styles_Texte(Entier(f(B + 2)), bold, italic, underline);
            const int64_t flag = fillFlag(B + 4);
            Add_String(text, x1, y1, width, 0, bold, italic, underline, lineColour, QString(),
                fillColour(B + 4), QString(), f(B + 1), false, Entier(f(flag)) == 1, 0, 100, 100);
            if (Dim_Liste == before + 1)
                Liste_Objet(Dim_Liste)->AOption2(Entier(f(B + 3)));
            K = flag + 1;
            break;
        }
        case Code_Objet::Picture: {
            const QString name = f(B + 2);
            if (auto builtIn = Lecture_Objet::Image_Integree(name)) {
                Add_Pict(builtIn, x1, y1, Nombre(f(B)), Nombre(f(B + 1)), name);
            } else {
                const int64_t heldBack = vk::PictureBudget::HeldBack();
                const vk::FileRef file = Lecture_Objet::Fichier_Image_Nommee(*this, name);
                auto picture = file.isValid() ? vk::Picture::Open(file.NativePath()) : nullptr;
                // A picture past the memory the file's pictures may take is the missing picture
                // that keeps its name.
                if (!picture && vk::PictureBudget::HeldBack() > heldBack)
                    Add_Pict(MwRbHzSm(), x1, y1, Nombre(f(B)), Nombre(f(B + 1)), name);
                else if (!picture)
                    throw vk::IOException(QStringLiteral("The picture %1 cannot be read").arg(name));
                else
                    Add_Pict(picture, x1, y1, Nombre(f(B)), Nombre(f(B + 1)), QString());
            }
            K = B + 3;
            break;
        }
        case Code_Objet::Polygon: {
            // Fields P and P + 1 hold the fill colour and flag; the points follow the count.
            const int64_t fill = colours ? Entier(f(P)) : kFondSansCouleur;
            const bool filled = Nombre(f(P + 1)) == 1;
            // The points are those the line holds, whatever its count says; the fields after them
            // follow the points the count announces, a count beyond the line's fields being no
            // more than the line holds.
            const int64_t fields = vk::CountFields(line, QStringLiteral("\t"));
            const int64_t last = std::clamp<int64_t>(Entier(f(B)), 0, fields);
            Add_Polygon(Nombre(f(B + 1)), Nombre(f(B + 2)), width, lineColour, QString(), fill, QString(),
                filled, false, false, false, 100, 100);
            if (Dim_Liste == before + 1) {
                Objet_Dessin& polygon = *Liste_Objet(Dim_Liste);
                polygon.LPointsX.ResizeTo(0);
                polygon.LPointsY.ResizeTo(0);
                for (int64_t i = 1; i <= last && B + 2 + 2 * i <= fields; ++i) {
                    polygon.LPointsX.Append(Nombre(f(B + 1 + 2 * i)));
                    polygon.LPointsY.Append(Nombre(f(B + 2 + 2 * i)));
                }
                polygon.Min_Max();
            }
            K = B + 3 + 2 * last;
            break;
        }
        case Code_Objet::Arc: {
            const double radius = Nombre(f(B));
            const int64_t flag = fillFlag(B + 3);
            Add_Arc(x1, y1, radius, radius, Nombre(f(B + 1)) * angleFactor, Nombre(f(B + 2)) * angleFactor,
                width, lineColour, QString(), fillColour(B + 3), QString(), Entier(f(flag)) == 1, false,
                false, false, 100, 100);
            K = flag + 1;
            break;
        }
        default:
            // Any other kind is a line that is no record: the file is damaged.
            throw vk::IOException(QStringLiteral("its type, %1, is no kind of object").arg(type));
        }

        if (Dim_Liste != before + 1)
            return;
        Objet_Dessin& object = *Liste_Objet(Dim_Liste);
        if (Entier(f(K)) == 1) {
            object.APointille(true,
                vk::Array<double> { static_cast<double>(Arrondi(f(K + 1))),
                    static_cast<double>(Arrondi(f(K + 2))), static_cast<double>(Arrondi(f(K + 3))),
                    static_cast<double>(Arrondi(f(K + 4))) });
            K += 5;
        } else {
            K += 1;
        }
        if (Entier(f(K)) == 1) {
            object.isGrouped = true;
            object.Num_Group.Append(Entier(f(K + 1)));
            K += 2;
        } else {
            object.isGrouped = false;
            K += 1;
        }
        auto* segment = dynamic_cast<Objet_Line*>(&object);
        if (segment != nullptr) {
            segment->FlecheD = vk::Ref<TArrow>::make();
            segment->FlecheF = vk::Ref<TArrow>::make();
        }
        if (Entier(f(K)) == 1) {
            if (segment != nullptr) {
                for (TArrow* head : { segment->FlecheD.get(), segment->FlecheF.get() }) {
                    head->Angle = Nombre(f(K + 2));
                    head->Longueur1 = Nombre(f(K + 3));
                }
                if (Entier(f(K + 4)) == 1)
                    segment->FlecheD->Type = Entier(f(K + 1));
                if (Entier(f(K + 5)) == 1)
                    segment->FlecheF->Type = Entier(f(K + 1));
            }
            K += 6;
        } else {
            K += 1;
        }
        object.Num_Layer = Entier(f(K));
    } catch (const vk::IOException&) {
        // The file's damage, which the caller tells.
        throw;
    }
    VK_CATCH("WDessin:Text_To_Object")
}
