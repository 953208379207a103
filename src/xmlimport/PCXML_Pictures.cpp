// Picture records of the property-list import: the whole picture file packed in Base64 fills the
// destination box, turned by the record's angle. The record's crop and source boxes are not
// applied, and the picture takes none of the record's pen or fill values. A record without a
// picture, or whose bytes are no picture, makes nothing and says nothing; one past the memory the
// file's pictures may take together is the missing picture (PictureBudget.h).

#include "xmlimport/PCXML_Import.h"

#include "common/ProjectPictures.h"
#include "drawing/WDessin.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/text/Base64.h"
#include "xmlimport/PCXML_Values.h"

#include <optional>

namespace PCXML_class {

void LoadPCImage(WDessin& w, const PCNode* variant)
{
    if (variant == nullptr)
        throw vk::NilObjectException(QStringLiteral("The picture record has no variant."));
    std::optional<PCRect> destination;
    double degrees = 0;
    QString base64;
    for (int64_t k = 0; k <= variant->ChildCount() - 1; k += 2) {
        const QString key = Texte_Element(variant->Child(k));
        const PCNode* value = variant->Child(k + 1);
        if (Meme_Cle(key, QStringLiteral("dstRect"))) {
            if (value == nullptr)
                throw vk::NilObjectException(QStringLiteral("The picture's box has no value."));
            destination = ReadPCRect(value);
        } else if (Meme_Cle(key, QStringLiteral("rotationAngle"))) {
            degrees = Lit_Nombre(Texte_Element(value)) * Degres_Par_Radian;
        } else if (Meme_Cle(key, QStringLiteral("image"))) {
            base64 = Texte_Element(value);
        }
    }
    if (base64.isEmpty())
        return;
    bool decoded = false;
    const QByteArray bytes = vk::DecodeBase64(base64, &decoded);
    if (!decoded || bytes.isEmpty())
        return;
    const int64_t heldBack = vk::PictureBudget::HeldBack();
    std::shared_ptr<vk::Picture> picture = vk::Picture::FromData(bytes);
    // A picture past the memory the file's pictures may take comes in as the missing picture
    // that keeps its bytes.
    if (!picture && vk::PictureBudget::HeldBack() > heldBack && MwRbHzSm())
        picture = vk::Picture::Unread(*MwRbHzSm(), bytes);
    if (!picture)
        return;
    if (!destination)
        throw vk::NilObjectException(QStringLiteral("The picture record has no destination box."));
    const int64_t before = w.Liste_Objet.LastIndex();
    w.Add_Pict(
        picture, destination->left, destination->top, destination->right(), destination->bottom(), QString());
    if (w.Liste_Objet.LastIndex() <= before)
        return;
    auto* object = dynamic_cast<Objet_Picture*>(w.Liste_Objet(w.Dim_Liste).get());
    if (object == nullptr)
        throw vk::IllegalCastException(QStringLiteral("The picture was not made."));
    object->angle = degrees;
    object->Min_Max();
}

} // namespace PCXML_class
