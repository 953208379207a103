#include "model/records/Module1_RecordFill.h"

#include "model/object/Objet_Dessin.h"
#include "model/object/Record_Fields.h"
#include "model/records/Module1_RecordLines.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "platform/base/Ref.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Module1 {

Bloc_Lignes& Lignes_Remplissage(Bloc_Lignes& lines, const Objet_Dessin& shape)
{
    const auto& rares = shape.Rares();
    const char* const flag = shape.isRempli ? "1" : "0";
    if (rares.mType_Hatch) {
        // The hatch's numbers go straight into the line, in its record's order.
        const std::array<double, 6> v = rares.mType_Hatch->Valeurs_Record();
        return lines.Champs(
            { flag, rares.ep_Hatch, rares.textureScale, "1", v[0], v[1], v[2], v[3], v[4], v[5] }, '\t');
    }
    if (rares.mType_Texture)
        return lines.Champs(
            { flag, rares.ep_Hatch, rares.textureScale, "2", rares.mType_Texture->Fichier_Texte_OneLine() },
            '\t');
    return lines << flag;
}

QString Ligne_Remplissage(const Objet_Dessin& shape)
{
    Bloc_Lignes lines;
    QString line = Lignes_Remplissage(lines, shape).Texte();
    line.chop(2); // the line end
    return line;
}

namespace {

constexpr int64_t kChampsHachure = 10;
// Fields before the first pattern line of a texture: flag, width, scale, kind, last index, steps.
constexpr int64_t kChampsAvantLignes = 7;

std::shared_ptr<THachure> lisHachure(const Record_Fields& fields)
{
    if (fields.Count() != kChampsHachure)
        return nullptr;
    auto hatch = vk::Ref<THachure>::makeInPool();
    hatch->Affecte(fields.Nombre(5), fields.Nombre(6), fields.Nombre(7), fields.Nombre(8), fields.Nombre(9),
        fields.Nombre(10));
    if (hatch->Est_Vide())
        return nullptr;
    return std::move(hatch).shared();
}

std::shared_ptr<TTexture> lisTexture(const Record_Fields& fields)
{
    auto texture = std::make_shared<TTexture>();
    texture->PasdeduplicationX = fields.Nombre(6);
    texture->PasdeduplicationY = fields.Nombre(7);
    // Only complete groups of four count, so a damaged last index cannot make the loop run past
    // the groups the line holds.
    const int64_t groupesPresents = std::max<int64_t>(fields.Count() - kChampsAvantLignes, 0) / 4;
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
    Lit_Ligne_Remplissage(QByteArrayView(line.toUtf8()), filled, hatch, texture, hatchWidth, scale);
}

void Lit_Ligne_Remplissage(QByteArrayView line, bool& filled, std::shared_ptr<THachure>& hatch,
    std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale)
{
    hatch.reset();
    texture.reset();
    hatchWidth = 0.25;
    scale = 1.0;
    // The line of a shape without a pattern is the flag alone: no fields to split.
    if (line.size() == 1) {
        filled = line.front() == '1';
        return;
    }
    const Record_Fields fields = Record_Fields::En_Place(line);
    if (fields.Count() <= 5) {
        filled = line == "1";
        return;
    }
    filled = fields.Drapeau(1);
    hatchWidth = fields.Nombre(2);
    scale = fields.Nombre(3);
    if (fields.Drapeau(4))
        hatch = lisHachure(fields);
    else
        texture = lisTexture(fields);
}

} // namespace Module1
