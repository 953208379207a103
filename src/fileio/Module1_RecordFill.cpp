#include "fileio/Module1_RecordFill.h"

#include "model/Objet_Dessin.h"
#include "model/THachure.h"
#include "model/TTexture.h"
#include "platform/Numbers.h"

namespace Module1 {

QString Ligne_Remplissage(const Objet_Dessin& shape)
{
    QString line = shape.isRempli ? QStringLiteral("1") : QStringLiteral("0");
    if (!shape.mType_Hatch && !shape.mType_Texture)
        return line;
    line += u'\t' + vk::Str(shape.ep_Hatch) + u'\t' + vk::Str(shape.textureScale) + u'\t';
    if (shape.mType_Hatch)
        line += QStringLiteral("1\t") + shape.mType_Hatch->Fichier_Texte();
    else
        line += QStringLiteral("2\t") + shape.mType_Texture->Fichier_Texte_OneLine();
    return line;
}

} // namespace Module1
