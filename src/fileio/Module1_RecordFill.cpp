/*
 * Turns a shape's fill into one tab-separated line and reads such a line back into a flag, a hatch
 * or texture, a width and a scale. The reader cuts the line into fields numbered from 1 and passes
 * them to the builder of the pattern kind that field 4 names.
 */
#include "fileio/Module1_RecordFill.h"

#include "model/object/Objet_Dessin.h"
#include "model/object/Record_Fields.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace Module1 {

QString Ligne_Remplissage(const Objet_Dessin& shape)
{
    QString line = shape.isRempli ? QStringLiteral("1") : QStringLiteral("0");
    // The pattern decides the length of the line, not the flag: an unfilled shape that has a hatch
    // still writes "0" followed by the pattern fields.
    if (!shape.Rares().mType_Hatch && !shape.Rares().mType_Texture)
        return line;
    line += u'\t' + vk::Str(shape.Rares().ep_Hatch) + u'\t' + vk::Str(shape.Rares().textureScale) + u'\t';
    if (shape.Rares().mType_Hatch)
        line += QStringLiteral("1\t") + shape.Rares().mType_Hatch->Fichier_Texte();
    else
        line += QStringLiteral("2\t") + shape.Rares().mType_Texture->Fichier_Texte_OneLine();
    return line;
}

namespace {

// The four leading fields and the hatch's six numbers.
constexpr int64_t kChampsHachure = 10;
// Fields before the first pattern line of a texture: flag, width, scale, kind, last index, steps.
constexpr int64_t kChampsAvantLignes = 7;

std::shared_ptr<THachure> lisHachure(const Record_Fields& fields)
{
    // A hatch record has a fixed length, so one field too few or too many gives no hatch.
    if (fields.Count() != kChampsHachure)
        return nullptr;
    auto hatch = std::make_shared<THachure>();
    hatch->Affecte(fields.Nombre(5), fields.Nombre(6), fields.Nombre(7), fields.Nombre(8), fields.Nombre(9),
        fields.Nombre(10));
    if (hatch->Est_Vide())
        return nullptr;
    return hatch;
}

std::shared_ptr<TTexture> lisTexture(const Record_Fields& fields)
{
    auto texture = std::make_shared<TTexture>();
    texture->PasdeduplicationX = fields.Nombre(6);
    texture->PasdeduplicationY = fields.Nombre(7);
    // Only complete groups of four count, so a damaged last index cannot make the loop run past
    // the groups the line holds.
    const int64_t groupesPresents = std::max<int64_t>(fields.Count() - kChampsAvantLignes, 0) / 4;
    // Field 5 is a last index, hence the + 1. With 15 fields, (15 - 7) / 4 = 2 groups are present,
    // so a last index of 9 is cut to 1 and two groups are read, from fields 8 and 12. An index of
    // -1 gives a texture without lines.
    const int64_t groupes = std::min(fields.Entier(5), groupesPresents - 1) + 1;
    for (int64_t k = 0; k < groupes; ++k) {
        const int64_t premier = kChampsAvantLignes + 1 + 4 * k;
        texture->New_Line(fields.Nombre(premier), fields.Nombre(premier + 1), fields.Nombre(premier + 2),
            fields.Nombre(premier + 3));
    }
    return texture;
}

} // namespace

void Lit_Ligne_Remplissage(const QString& line, bool& filled, std::shared_ptr<THachure>& hatch,
    std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale)
{
    // The temporary UTF-8 bytes live until this call returns, so the view on them stays valid.
    Lit_Ligne_Remplissage(QByteArrayView(line.toUtf8()), filled, hatch, texture, hatchWidth, scale);
}

void Lit_Ligne_Remplissage(QByteArrayView line, bool& filled, std::shared_ptr<THachure>& hatch,
    std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale)
{
    hatch.reset();
    texture.reset();
    // These defaults stand for a line without a pattern; otherwise fields 2 and 3 replace them.
    hatchWidth = 0.25;
    scale = 1.0;
    // The line of a shape without a pattern is the flag alone: no fields to split.
    if (line.size() == 1 || line.count('\t') + 1 <= 5) {
        filled = line == "1";
        return;
    }
    const Record_Fields fields(line.toByteArray());
    filled = fields.Drapeau(1);
    hatchWidth = fields.Nombre(2);
    scale = fields.Nombre(3);
    if (fields.Drapeau(4))
        hatch = lisHachure(fields);
    else
        texture = lisTexture(fields);
}

} // namespace Module1
