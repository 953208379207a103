// PENDING: stand-in bodies of drawing-window members that saving and opening drawing files call
// and whose own subsystems are not built yet. Each says which subsystem owns it; the owner
// replaces the body and this file goes.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"

#include "model/Layer.h"
#include "model/Objet_Line.h"
#include "model/TArrow.h"
#include "model/Undo_Data.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/LineStreams.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>

namespace {

int64_t Entier_Lu(const QString& text)
{
    const double value = vk::Val(text);
    return std::isfinite(value) && std::abs(value) < 1e15 ? static_cast<int64_t>(std::trunc(value)) : 0;
}

} // namespace

// PENDING (undo, redo and object clipboard): a snapshot that holds nothing of the drawing yet;
// it marks the drawing modified and empties the redo stack as the real one does.
std::shared_ptr<Undo_Data> WDessin::Enregistre_Undo(bool clearRedo)
{
    if (!Fl_Fichiermodifie)
        Marque_Modification();
    if (clearRedo)
        Array_RedoData.RemoveAll();
    return std::make_shared<Undo_Data>();
}

// PENDING (undo, redo and object clipboard): both stacks emptied, one base snapshot, unmodified.
void WDessin::Reset_UndoData()
{
    Array_RedoData.RemoveAll();
    Array_UndoData.RemoveAll();
    Fl_Fichiermodifie = true;
    Array_UndoData.Append(Enregistre_Undo(true));
    Set_Fichiermodifie(false);
}

void WDessin::Update_Menu_Views() { }
void WDessin::update_BZoom() { }
void WDessin::Update_Menus_Font() { }

// PENDING (object record reader): reads the colour line as files above version 4.1 hold it.
void WDessin::Text_To_ObjectColor(
    const QString& line, double version, int64_t& colour, int64_t& opacity, QString& hex)
{
    if (version <= 4.1) {
        colour = Entier_Lu(line);
        return;
    }
    colour = Entier_Lu(vk::NthField(line, QStringLiteral(" "), 1));
    opacity = Entier_Lu(vk::NthField(line, QStringLiteral(" "), 2));
    hex = vk::NthField(line, QStringLiteral(" "), 3);
    if (!hex.isEmpty())
        colour = -1;
}

// PENDING (object record reader): reads the records of segments of current files only; any
// other record raises, which ends the reading as damage.
void WDessin::Text_To_Object2(vk::LineReader& stream, double, double version)
{
    const QString type = stream.ReadLine().trimmed();
    if (type != QStringLiteral("1"))
        throw vk::UnsupportedOperationException(
            QStringLiteral("Records of kind %1 cannot be read yet").arg(type));
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    line->Ep_Trait = vk::Val(stream.ReadLine());
    line->Ech_Obj = vk::Val(stream.ReadLine());
    Text_To_ObjectColor(stream.ReadLine(), version, line->CLine, line->TrLine, line->hexColorLine);
    for (int64_t end = 0; end <= 1; ++end) {
        line->LPointsX(end) = vk::Val(stream.ReadLine());
        line->LPointsY(end) = vk::Val(stream.ReadLine());
    }
    if (std::lround(vk::Val(stream.ReadLine())) == 1) {
        vk::Array<double> dashes;
        for (int i = 0; i < 3; ++i)
            dashes.Append(static_cast<double>(std::lround(vk::Val(stream.ReadLine()))));
        for (const QString& field : vk::Split(stream.ReadLine(), QStringLiteral(" ")))
            if (dashes.Count() < 8)
                dashes.Append(static_cast<double>(std::lround(vk::Val(field))));
        line->APointille(true, dashes);
    }
    const QString group = stream.ReadLine();
    if (Entier_Lu(vk::NthField(group, QStringLiteral(" "), 1)) == 1) {
        line->isGrouped = true;
        for (const QString& field : vk::Split(stream.ReadLine(), QStringLiteral(" ")))
            line->Num_Group.Append(Entier_Lu(field));
    }
    line->isLocked = vk::NthField(group, QStringLiteral(" "), 2) == QStringLiteral("1");
    if (Entier_Lu(stream.ReadLine()) == 1) {
        const QString types = stream.ReadLine();
        const QString angles = stream.ReadLine();
        const QString values = stream.ReadLine();
        vk::Ref<TArrow> heads[2] = { vk::Ref<TArrow>::make(), vk::Ref<TArrow>::make() };
        for (int end = 0; end <= 1; ++end) {
            const int64_t code = Entier_Lu(vk::NthField(types, QStringLiteral(" "), end + 1));
            const auto value
                = [&](int n) { return vk::Val(vk::NthField(values, QStringLiteral(" "), n + end)); };
            heads[end]->Affecte(code > 10 ? code - 10 : code, 0, 0, 0, code > 10, 1, 0);
            heads[end]->Angle = vk::Val(vk::NthField(angles, QStringLiteral(" "), end + 1));
            heads[end]->Longueur1 = value(1);
            heads[end]->Longueur2 = value(3);
            heads[end]->Nombre = static_cast<int64_t>(value(5));
            heads[end]->Delta = value(7);
            if (Entier_Lu(stream.ReadLine()) == 0)
                heads[end]->Type = 0;
        }
        line->FlecheD = heads[0];
        line->FlecheF = heads[1];
    }
    line->Num_Layer = Entier_Lu(stream.ReadLine());
    line->Min_Max();
    Liste_Objet.Append(line);
    Dim_Liste += 1;
}

// PENDING (object record reader): the one-line records of files older than version 2.1.
void WDessin::Text_To_Object(const QString&, int64_t, double)
{
    throw vk::UnsupportedOperationException(
        QStringLiteral("Records of files older than 2.1 cannot be read yet"));
}

// PENDING (command line and keyboard): no construction open, no second click awaited, no action
// of a canvas press still open.
bool WDessin::No_action_en_cours()
{
    return !(Fl_Arc || Fl_CoteM || Fl_CoteS || Fl_Polygone) && !(Fl_ClicClicLocal && MMouseDown == 1)
        && !Module1::Fl_Action_En_Cours;
}

// PENDING (scene rendering): white, then the objects of the visible layers in layer order, with
// the view offsets and zoom; no grid, page breaks or culling yet.
void WDessin::Dessine_Liste_Objet(vk::Graphics& g)
{
    g.SetDrawingColor(vk::Color(255, 255, 255));
    g.FillRectangle(0, 0, g.Width(), g.Height());
    for (const auto& layer : Tab_Layers) {
        if (!layer->Fl_Visible)
            continue;
        const int64_t last = std::min(layer->first_object + layer->nombre_object - 1, Dim_Liste);
        for (int64_t i = std::max<int64_t>(layer->first_object, 1); i <= last; ++i)
            Liste_Objet(i)->Dessine(g, static_cast<int64_t>(std::lround(deltax)),
                static_cast<int64_t>(std::lround(deltay)), Coef_Zoom, true);
    }
}
