// The composed line's copy and its records: the drawing-file record with its model inside, the
// model read back from it, and the undo record.

#include "model/composed/Objet_ComposedLine.h"

#include "model/object/Objet_Dessin_Clone.h"
#include "model/records/Module1_RecordLines.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// What stands for a line end of the model's records inside the one line that carries them. A
// text's own line breaks are written "\&13\" in its record, which this token leaves alone.
const QString Fin_De_Ligne_Modele = QStringLiteral("\\&&13\\");

// A composed line of the model carries its own model in one line of its record, with its line
// ends already written as the token. So that the two levels stay apart, each level's tokens take
// one "&" more as they go one level down: "\&&&13\" inside the model of a model, and so on.
// Files with no composed line inside a model hold the token of the first level only, and read
// as they did.
QString Change_Profondeur(const QString& text, qsizetype least, qsizetype change)
{
    static const QRegularExpression token(QStringLiteral("\\\\(&+)13\\\\"));
    QString changed;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype ampersands = match.capturedLength(1);
        if (ampersands < least)
            continue;
        changed += QStringView(text).mid(from, match.capturedStart() - from);
        changed += u'\\' + QString(ampersands + change, u'&') + QStringLiteral("13\\");
        from = match.capturedEnd();
    }
    changed += QStringView(text).mid(from);
    return changed;
}

QString Modele_Sur_Une_Ligne(const QString& records)
{
    return Change_Profondeur(records, 2, 1).replace(vk::EndOfLine, Fin_De_Ligne_Modele);
}

QString Modele_En_Lignes(QString text)
{
    return Change_Profondeur(text.replace(Fin_De_Ligne_Modele, vk::EndOfLine), 3, -1);
}

} // namespace

void Objet_ComposedLine::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_Line::Constructor(source);
        const auto* style = Source_Du_Genre<Objet_ComposedLine>(source);
        if (!style || style == this)
            return;
        baseLength = style->baseLength;
        largDrawnCL = style->largDrawnCL;
        largModelCL = -1.0;
        indObjMinY = 0;
        indObjMaxY = 0;
        listObjects.RemoveAll();
        optionObjects.RemoveAll();
        for (int64_t i = 0; i <= style->listObjects.LastIndex(); ++i) {
            listObjects.Append(Module1::Copie_Objet(style->listObjects(i)));
            optionObjects.Append(i <= style->optionObjects.LastIndex() ? style->optionObjects(i) : 0);
        }
    }
    VK_CATCH("Objet_ComposedLine:Constructor")
}

QStringList Objet_ComposedLine::Lignes_Composees()
{
    const int64_t n = listObjects.Count();
    QString model;
    for (const vk::Ref<Objet_Dessin>& object : listObjects) {
        const QString record = object->Return_As_String();
        if (record.isEmpty())
            throw vk::IOException(
                QStringLiteral("An object of a composed line's model could not be written"));
        model += record;
    }

    QStringList lines = Lignes_Enregistrement();
    lines.first() += QStringLiteral(" 15");
    lines[1] += u' ' + vk::Str(baseLength) + u' ' + vk::Str(n) + u' ' + vk::Str(largDrawnCL);
    lines[2] += u' ' + Modele_Sur_Une_Ligne(model);
    for (int64_t i = 0; i < n; ++i)
        lines.last() += u' ' + vk::Str(i <= optionObjects.LastIndex() ? optionObjects(i) : 0);
    return lines;
}

void Objet_ComposedLine::Fichier_Texte2(vk::LineWriter& stream)
{
    Module1::Ecrit_Lignes(stream, Lignes_Composees());
}

QString Objet_ComposedLine::Return_As_String()
{
    try {
        return Module1::Str_Lignes(Lignes_Composees());
    }
    VK_CATCH("Objet_ComposedLine:Return_As_String", QString())
}

void Objet_ComposedLine::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::ComposedLine);
    Ecrit_Undo_Segment(data);
    data->Ajoute_Double(baseLength);
    data->Ajoute_Double(largDrawnCL);
    data->Ajoute_Integer(listObjects.Count());
    for (const vk::Ref<Objet_Dessin>& object : listObjects)
        object->WriteUndo(data);
    for (int64_t i = 0; i < listObjects.Count(); ++i)
        data->Ajoute_Integer(i <= optionObjects.LastIndex() ? optionObjects(i) : 0);
    Objet_Dessin::WriteUndo(data);
}

void Objet_ComposedLine::Extract_Options_From(
    const QString& line, int64_t count, double base, double drawnWidth)
{
    const QStringList fields = line.split(u' ');
    // An option that is no whole number of a file (not finite, or too large) reads as 0.
    for (int64_t i = 1; i <= count; ++i)
        optionObjects.Append(i < fields.size() ? vk::ValInteger(fields.at(i)) : 0);
    // A period or a width that is no finite number (a damaged file) is not set: nothing is laid
    // out for such a line, and the drawn width is left to the model.
    baseLength = std::isfinite(base) ? base : 0.0;
    largDrawnCL = std::isfinite(drawnWidth) ? drawnWidth : -1.0;
    largModelCL = -1.0;
}

void Objet_ComposedLine::Extract_Objects_From(const QString& text, int64_t count, const ModelReader& read)
{
    // Each model of a model is read by the reader of the level above it: a damaged file may not
    // nest them deeper than the stack and the copies of their texts allow.
    static int64_t depth = 0;
    if (depth >= Modeles_Imbriques_Maximum) {
        ++tooDeepModels;
        return;
    }
    struct Niveau {
        Niveau() { ++depth; }
        ~Niveau() { --depth; }
        Niveau(const Niveau&) = delete;
        Niveau& operator=(const Niveau&) = delete;
    } level;

    vk::LineReader stream(Modele_En_Lignes(text).toUtf8());
    for (vk::Ref<Objet_Dessin>& object : read(stream, count))
        listObjects.Append(std::move(object));
}
