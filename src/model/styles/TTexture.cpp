/*
 * Collects the pattern lines of a texture and writes them out as records. Both writers run one
 * template over the texture and differ only in what their callback does with a value, so the two
 * forms keep the same order and count.
 */
#include "model/styles/TTexture.h"

#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

namespace {

// The values of both records, in their order: the last index, the two steps, then the four
// coordinates of each pattern line.
template <class Emit> void valeursDuRecord(const TTexture& texture, Emit&& emit)
{
    // An index, not a count: two pattern lines give 1, then two steps and eight coordinates,
    // eleven values in all.
    emit(vk::Str(texture.TabLines.LastIndex()));
    emit(vk::Str(texture.PasdeduplicationX));
    emit(vk::Str(texture.PasdeduplicationY));
    for (const TLine& line : texture.TabLines) {
        emit(vk::Str(line.Pt1X));
        emit(vk::Str(line.Pt1Y));
        emit(vk::Str(line.Pt2X));
        emit(vk::Str(line.Pt2Y));
    }
}

} // namespace

TTexture::TTexture()
{
    Constructor();
}

void TTexture::Constructor()
{
    try {
        TabLines.RemoveAll();
    }
    VK_CATCH("TTexture:TTexture")
}

void TTexture::New_Line(double x1, double y1, double x2, double y2)
{
    try {
        TabLines.Append(TLine(x1, y1, x2, y2));
    }
    VK_CATCH("TTexture:New_Line")
}

void TTexture::Fichier_Texte(vk::LineWriter& stream)
{
    try {
        valeursDuRecord(*this, [&stream](const QString& value) { stream.WriteLine(value); });
    }
    VK_CATCH("TTexture:Fichier_Texte")
}

QString TTexture::Fichier_Texte_OneLine()
{
    try {
        QString line;
        valeursDuRecord(*this, [&line](const QString& value) {
            // An empty line means the first value is due; that value is the last index, never an
            // empty text (-1 without pattern lines), so no tab goes missing.
            if (!line.isEmpty())
                line += QLatin1Char('\t');
            line += value;
        });
        return line;
    }
    VK_CATCH("TTexture:Fichier_Texte_OneLine", QString())
}
