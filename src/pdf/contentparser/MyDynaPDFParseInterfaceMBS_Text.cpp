// The texts of a page: each shown text becomes one text object, at the start of its baseline, in
// the font the page names, sized and turned by its matrix, in the fill colour and opacity.
// Glyph positions, kerning and spacing within the text are not kept. A text whose characters
// cannot be read (a composite font without a character map of its own or an embedded program
// that has one) is left out, and counted, as is a text made without some of its characters.

#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <algorithm>
#include <cmath>

namespace {

QString Texte_Joint(const std::vector<vk::PdfTextRecord>& records)
{
    QString text;
    for (const vk::PdfTextRecord& record : records)
        text += record.Text;
    return text;
}

} // namespace

void MyDynaPDFParseInterfaceMBS::SetFont(const QString& name, double size)
{
    currFont = name;
    currFontSize = size;
}

int MyDynaPDFParseInterfaceMBS::ShowTextArrayA(
    const vk::PdfMatrix& matrix, const std::vector<vk::PdfTextRecord>& records)
{
    const QString text = Texte_Joint(records);
    if (!text.isEmpty())
        Add_Text(text, matrix, false);
    return 0;
}

int MyDynaPDFParseInterfaceMBS::ShowTextArrayW(
    const vk::PdfMatrix& matrix, const std::vector<vk::PdfTextRecord>& records)
{
    const QString text = Texte_Joint(records);
    if (!text.isEmpty())
        Add_Text(text, matrix, true);
    return 0;
}

void MyDynaPDFParseInterfaceMBS::UnreadCharacters(int codes, int unread)
{
    if (unread >= codes)
        ++nbTextesOmis;
    else
        ++nbTextesIncomplets;
}

void MyDynaPDFParseInterfaceMBS::Add_Text(const QString& text, const vk::PdfMatrix& matrix, bool applyCurrent)
{
    if (!text.isEmpty()) {
        const vk::PdfMatrix m = applyCurrent ? MultiplyMatrix(matrix, currMatrix) : matrix;
        double x = 0;
        double y = 0;
        DoMulMatrix(m, x, y);
        const double size = std::clamp(currFontSize * m.ScaleFactor(), 0.5, 500.0);
        const double angle = m.RotationAngle();
        const double X = x + 10;
        const double Y = wDes->pdfHPage - y + wDes->pdfOffsetY;
        const QString colour = Attribut_Palette::Texte_Couleur(currFillColor);
        const auto opacity = static_cast<int64_t>(std::trunc(currFillAlpha * 100));
        const int64_t before = wDes->Dim_Liste;
        wDes->Add_String(text, X, Y, size, 0, false, false, false, -1, colour, -1, colour, currFont, false,
            false, 0, opacity, opacity);
        if (angle != 0 && wDes->Dim_Liste > before)
            wDes->Liste_Objet(wDes->Dim_Liste)->Rotate(X, Y, -angle);
    }
    clipCommand.clear();
    clipValues = vk::Array<double>();
}
