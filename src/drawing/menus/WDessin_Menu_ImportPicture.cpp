// File > Import a picture: a vector picture (an SVG file) becomes drawing objects (ImportPicture);
// a bitmap becomes one picture object, stored in the drawing file or referenced by its path. The
// new objects go to the end of the active layer's objects and are selected. A PDF file keeps its
// bytes with the picture object. Cancelling changes nothing, not even the undo history; a file
// that is no picture is reported, and a vector picture of which nothing could be imported leaves
// the history alone too.

#include "drawing/WDessin.h"

#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialImportPicture.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/layers/Layer.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"
#include "platform/text/Base64.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

const vk::FileFilter pictureFiles { QStringLiteral("image"),
    { QStringLiteral("jpe"), QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("gif"),
        QStringLiteral("pict"), QStringLiteral("pic"), QStringLiteral("pct"), QStringLiteral("bmp"),
        QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("svg") } };

} // namespace

// The size the picture would add to the drawing file, in thousands of characters: its PNG data
// as Base64 text in lines of 76.
int64_t WDessin::Taille_Picture_Ko(const vk::Picture& picture)
{
    return static_cast<int64_t>(vk::EncodeBase64(picture.ToData(QStringLiteral("PNG")), 76).size() / 1000);
}

// Moves the selected objects, the last ones of the list in selection order, to the end of the
// active layer's objects in one splice, and updates the layers' ranges.
void WDessin::Range_Nouveaux_Dans_Layer_Actif()
{
    const int64_t count = NbSelected;
    if (count <= 0)
        return;
    int64_t target = 1;
    for (int64_t i = 0; i <= Actif_Layer; ++i)
        target += Tab_Layers(i)->nombre_object;
    const int64_t firstNew = Dim_Liste - count + 1;
    for (int64_t k = 1; k <= count; ++k) {
        if (Liste_Selected(k) != firstNew + k - 1)
            throw vk::OutOfBoundsException(QStringLiteral("The new objects are not the last of the list"));
    }
    if (target < firstNew) {
        auto* objects = &Liste_Objet(0);
        std::rotate(objects + target, objects + firstNew, objects + Dim_Liste + 1);
    }
    for (int64_t k = 1; k <= count; ++k)
        Liste_Selected(k) = std::min(target, firstNew) + k - 1;
    Tab_Layers(Actif_Layer)->nombre_object += count;
    for (int64_t i = Actif_Layer + 1; i <= Tab_Layers.LastIndex(); ++i)
        Tab_Layers(i)->first_object += count;
}

bool WDessin::_FileImportPicture_Action()
{
    try {
        QString path;
        {
            Module1::Fl_PaletteFocus = false;
            const auto focus = qScopeGuard([] { Module1::Fl_PaletteFocus = true; });
            path = Module1::Choisit_Fichier(QString(), { pictureFiles });
        }
        if (path.isEmpty()) {
            vk::ui().beep();
            Update_Mouse_Cursor();
            return true;
        }
        const vk::FileRef file(path);

        QByteArray pdfBytes;
        const bool isPdf = file.Extension().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
        if (isPdf) {
            QFile pdf(path);
            if (pdf.open(QIODevice::ReadOnly))
                pdfBytes = pdf.readAll();
        }
        std::shared_ptr<vk::Picture> picture;
        if (file.Extension().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
            QFile svg(path);
            if (svg.open(QIODevice::ReadOnly))
                picture = vk::ReadSvgPicture(svg.readAll());
        } else {
            picture = vk::Picture::Open(path);
        }
        if (!picture) {
            vk::ui().msgBox(Translation::dc_NotAPicture().arg(file.Name()), vk::MessageIcon::Caution);
            Update_Mouse_Cursor();
            return true;
        }
        Deselect_All(true);

        if (picture->Objects) {
            ImportPicture(picture);
            if (NbSelected == 0) {
                Update_Mouse_Cursor();
                return true;
            }
            Range_Et_Montre_Importes();
            return true;
        }

        DialImportPicture& question = DialImportPicture::Instance();
        question.Label5.setText(QString::number(Taille_Picture_Ko(*picture)));
        question.ShowModal();
        const bool byReference = question.Fl_ByRef;
        question.Close();
        const int64_t before = Dim_Liste;
        Add_Pict(picture, 50, 50, static_cast<double>(picture->Width()) + 50,
            static_cast<double>(picture->Height()) + 50, byReference ? file.NativePath() : QString());
        if (Dim_Liste == before)
            return true; // Add_Pict reported its failure
        auto* added = dynamic_cast<Objet_Picture*>(Liste_Objet(Dim_Liste).get());
        if (added != nullptr && isPdf)
            added->pdf_data = vk::EncodeBase64(pdfBytes, 76);
        NbSelected += 1;
        Liste_Selected.ResizeTo(NbSelected);
        Liste_Selected(NbSelected) = Dim_Liste;
        Liste_Objet(Dim_Liste)->isSelected = true;

        Range_Et_Montre_Importes();
        return true;
    }
    VK_CATCH("WDessin:FileImportPicture", false)
}

// Files the imported objects, the selection, in the active layer, shows them in the palettes and
// takes the undo state.
void WDessin::Range_Et_Montre_Importes()
{
    Range_Nouveaux_Dans_Layer_Actif();

    Redraw_Selected();
    Expand_Attribut_and_Edit_Palette();
    w_Data_Prefs->echelle = Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(1)));
    Num_Displayed = 1;
    Selection::ShowCount(*this, Num_Displayed);
    Update_Mouse_Cursor();
    Empile_Undo();
}
