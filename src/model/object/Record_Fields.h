#pragma once

// The fields of one tab-separated record line of a drawing file, as the layer and layout
// readers take them: counted from 1, a field beyond the end of the line is empty, numbers are
// the number at the start of the field (0 when there is none), integers are cut toward zero
// and a flag is true exactly when its field is "1".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

class Record_Fields {
public:
    explicit Record_Fields(const QByteArray& line);
    // The fields of bytes that stay where they are while the fields are read (a line a reader
    // hands out): they are cut where they lie, without a copy.
    static Record_Fields En_Place(QByteArrayView line);

    // The number of fields: one more than the number of tabs.
    int64_t Count() const { return mFields.size(); }
    // Field n as text: UTF-8 when utf8 is set, otherwise Windows-1252, the single-byte set of
    // old drawing files.
    QString Texte(int64_t n, bool utf8 = true) const;
    double Nombre(int64_t n) const;
    int64_t Entier(int64_t n) const;
    bool Drapeau(int64_t n) const;

private:
    void coupe();
    QByteArrayView field(int64_t n) const;
    // The line, and its fields as parts of it: cutting a line makes no copy of each field.
    QByteArray mLine;
    QVarLengthArray<QByteArrayView, 16> mFields;
};

// A double cut toward zero to a 64-bit integer; not-a-number gives 0 and values beyond the range
// stop at its ends.
int64_t Entier_Tronque(double value);

// The text as one field of a tab-separated line: each tab or line break becomes a blank.
QString Champ_Sur_Une_Ligne(const QString& text);
