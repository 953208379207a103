// The sections of the drawing file that follow the layer lines: the seventeen settings lines, the
// layer layouts, the stored views and the printer setup, written and read back.
//
// Texts go into the lines as they are, so a line break inside one (or a tab in a tab-separated
// field) would shift every later line of the file: the writer puts a blank in their place.
// The reader takes every number with Val (leading number, 0 for none) but the counts of layouts
// and views, which must be whole numbers: lines of another section read in their place are
// damage. It fails on a file that ends before the printer setup, which is damage too, rather
// than reading empty lines.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/file/WDessin_FileSupport.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/render/View_stored.h"
#include "model/layers/Layout.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "pdf/printing/PrinterSetup.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Base64.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString Blanc = QStringLiteral(" ");
const QString SeparateurQZ = QStringLiteral("/QZ/");
// The five fields the writer always puts between the dimension line width and the fraction
// denominator; the reader finds the fields around a font name with blanks by them.
const QStringList Suite_Constante = { "7", "100", "7", "100", "0" };

int64_t Arrondi(const QString& text)
{
    return FichierDessin::Entier(std::round(vk::Val(text)));
}

// The dimension style's values that follow the radius and diameter parts of their line: the
// angle unit, accuracy and sign, the text's place, the trailing zeros, the turned text and the
// tolerance with its two texts. Readers that know only the first four parts pass over them.
QStringList Parties_Style(const Data_Cote& c)
{
    return { vk::Str(c.Angle_Unite), vk::Str(c.Angle_Nb_virgule), FichierDessin::Flag(c.Angle_AfficheU),
        vk::Str(c.Cote_Text_Pos), FichierDessin::Flag(c.Cote_Flag_nozero),
        FichierDessin::Flag(c.Cote_Flag_Tournetexte), vk::Str(c.Cote_Tolerance),
        FichierDessin::Sur_Une_Ligne(c.Cote_Tolerance_String1, false),
        FichierDessin::Sur_Une_Ligne(c.Cote_Tolerance_String2, false) };
}

// The parts Parties_Style wrote, from part 5 of `rest` on; a file without them (written before
// they were kept) leaves the style as the drawing had it, and so does a part out of its range.
void Lit_Parties_Style(const QString& rest, Data_Cote& c)
{
    const auto part = [&rest](int64_t n) { return vk::NthField(rest, SeparateurQZ, n); };
    const auto code = [&](int64_t n, int64_t least, int64_t most, int64_t& value) {
        const QString text = part(n);
        if (!FichierDessin::Est_Nombre(QStringView(text)) || !std::isfinite(vk::Val(text)))
            return;
        const int64_t read = Arrondi(text);
        if (read >= least && read <= most)
            value = read;
    };
    const auto flag = [&](int64_t n, bool& value) {
        const QString text = part(n);
        if (text == QStringLiteral("1") || text == QStringLiteral("0"))
            value = text == QStringLiteral("1");
    };
    if (vk::CountFields(rest, SeparateurQZ) < 13)
        return;
    code(5, 1, 3, c.Angle_Unite);
    code(6, 0, 8, c.Angle_Nb_virgule);
    flag(7, c.Angle_AfficheU);
    code(8, 0, 2, c.Cote_Text_Pos);
    flag(9, c.Cote_Flag_nozero);
    flag(10, c.Cote_Flag_Tournetexte);
    code(11, 0, 2, c.Cote_Tolerance);
    c.Cote_Tolerance_String1 = part(12);
    c.Cote_Tolerance_String2 = part(13);
}

} // namespace

namespace FichierDessin {

int64_t Entier(double value)
{
    return vk::ToInteger(value);
}

int64_t Entier(const QString& text)
{
    return vk::ValInteger(text);
}

namespace {

template <class View> bool Chiffre(View text, qsizetype at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// The digits from `at` on; `at` moves past them.
template <class View> qsizetype Chiffres(View text, qsizetype& at)
{
    const qsizetype start = at;
    while (Chiffre(text, at))
        ++at;
    return at - start;
}

template <class View> void Signe(View text, qsizetype& at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
}

// Whether the text from `at` to its end is NaN or INF, letter case ignored.
bool Mot_Non_Fini(QStringView text, qsizetype at)
{
    const QStringView rest = text.mid(at);
    return rest.compare(u"NaN", Qt::CaseInsensitive) == 0 || rest.compare(u"INF", Qt::CaseInsensitive) == 0;
}

bool Mot_Non_Fini(QByteArrayView text, qsizetype at)
{
    const QByteArrayView rest = text.sliced(std::min(at, text.size()));
    return rest.size() == 3
        && (qstrnicmp(rest.data(), "nan", 3) == 0 || qstrnicmp(rest.data(), "inf", 3) == 0);
}

template <class View> bool Est_Nombre_Dans(View text)
{
    text = text.trimmed();
    qsizetype at = 0;
    Signe(text, at);
    if (Mot_Non_Fini(text, at))
        return true;
    qsizetype digits = Chiffres(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += Chiffres(text, at);
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        Signe(text, at);
        if (Chiffres(text, at) == 0)
            return false;
    }
    return at == text.size();
}

} // namespace

bool Est_Nombre(QStringView text)
{
    return Est_Nombre_Dans(text);
}

bool Est_Nombre(QByteArrayView utf8)
{
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) // blanks beyond ASCII: the decoded text's
            return Est_Nombre_Dans(QStringView(QString::fromUtf8(utf8)));
    return Est_Nombre_Dans(utf8);
}

int64_t Compte(const QString& text, int64_t minimum)
{
    const QStringView count = QStringView(text).trimmed();
    qsizetype at = 0;
    Signe(count, at);
    // Beyond fifteen digits no file holds that many lines.
    const qsizetype digits = Chiffres(count, at);
    if (digits > 0 && digits <= 15 && at == count.size()) {
        const int64_t value = count.toLongLong();
        if (value >= minimum)
            return value;
    }
    throw vk::IOException(QStringLiteral("The drawing file is damaged: a count is not a whole number"));
}

QString Sur_Une_Ligne(QString text, bool tabsToo)
{
    for (const QChar end :
        { QChar(u'\r'), QChar(u'\n'), QChar(u'\v'), QChar(u'\f'), QChar(0x2028), QChar(0x2029) })
        text.replace(end, u' ');
    if (tabsToo)
        text.replace(u'\t', u' ');
    return text;
}

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QByteArray Lit_Ligne_Octets(vk::LineReader& stream)
{
    if (stream.EndOfFile())
        throw vk::IOException(QStringLiteral("The drawing file ends too early: it is damaged"));
    return stream.ReadLineBytes();
}

QString Lit_Ligne(vk::LineReader& stream)
{
    if (stream.EndOfFile())
        throw vk::IOException(QStringLiteral("The drawing file ends too early: it is damaged"));
    return stream.ReadLine();
}

} // namespace FichierDessin

using FichierDessin::Entier;
using FichierDessin::Flag;
using FichierDessin::Lit_Ligne;
using FichierDessin::Sur_Une_Ligne;

// ---- Writing

QStringList WDessin::Lignes_Reglages() const
{
    const Data_Prefs& p = *w_Data_Prefs;
    const Data_Cote& c = *w_Data_Cote;
    QStringList lines;

    // The grid colour goes in as a palette index; a custom one as the palette colour nearest it.
    const int64_t gridIndex = p.grid_Color >= 0
        ? p.grid_Color
        : Module1::Return_Color_Index(Module1::Couleur_Enregistree(p.grid_Color, p.grid_hexColor, 100));
    lines << QStringList { vk::Str(p.pas_Grille), Flag(Module1::Fl_Attir_Grille), Flag(p.fl_Grid_visible),
        Flag(p.fl_Grid_dotted), vk::Str(p.grid_X), vk::Str(p.grid_Y), vk::Str(p.grid_Divisions),
        vk::Str(gridIndex), Flag(p.fl_Grid_Isometric), Sur_Une_Ligne(p.grid_hexColor, true).remove(u' '),
        vk::Str(w_mode_display) }
                 .join(Blanc);
    lines << vk::Str(p.unite) << vk::Str(p.unite_Angle) << vk::Str(p.nb_virgule)
          << vk::Str(p.frac_Denominator) << Flag(p.fl_Affiche_Unite);

    lines << QStringList { vk::Str(c.Cote_L1), Sur_Une_Ligne(c.Cote_TextFont, true), vk::Str(c.Cote_TextSize),
        vk::Str(c.Cote_Option1), vk::Str(c.Cote_LineSize) }
                 .join(Blanc)
            + Blanc + Suite_Constante.join(Blanc) + Blanc + vk::Str(c.Cote_Frac_Denominator) + Blanc
            + vk::Str(fl_AttrFreeLine);
    lines << vk::Str(c.Cote_L2) + Blanc + Sur_Une_Ligne(c.mPointille->Fichier_Texte(), false);
    lines << vk::Str(c.Cote_L3) + Blanc
            + (QStringList { vk::Str(c.Cote_L4), Sur_Une_Ligne(c.Cote_AdText_R, false),
                   Sur_Une_Ligne(c.Cote_AdText_D, false), Flag(c.Cote_Flag_RD_G) }
                << Parties_Style(c))
                  .join(SeparateurQZ);
    lines << Flag(c.Cote_L2Fixed) << Flag(c.Cote_AfficheU) << c.Cote_Fleche->Fichier_Texte()
          << Sur_Une_Ligne(p.s_DFName, false) << vk::Str(c.Cote_Unite) << vk::Str(c.Cote_Nb_virgule);
    lines << Ligne_Largeur() << Ligne_Hauteur();

    lines << vk::Str(Layers_Layout.LastIndex());
    for (const auto& layout : Layers_Layout)
        lines << layout->Fichier_Texte();
    lines << vk::Str(Activ_Layout);

    lines << vk::Str(Views_stored.LastIndex());
    for (const auto& view : Views_stored)
        lines << Sur_Une_Ligne(view->name_view, false) << vk::Str(view->deltaX_view)
              << vk::Str(view->deltaY_view) << vk::Str(view->zoom_View);

    // The printer setup ends the file; an empty one is one empty line.
    const QStringList setup = Lignes_Setup();
    lines << (setup.isEmpty() ? QStringList { QString() } : setup);
    return lines;
}

// ---- Reading

namespace {

void Label_Progression(bool interactive, const QString& text)
{
    if (!interactive)
        return;
    DialogRead& progress = DialogRead::Instance();
    progress.Label1.setText(text);
    progress.Label1.update();
}

} // namespace

void WDessin::Lit_Reglages(vk::LineReader& stream, double version, bool interactive, int64_t& scrollX,
    int64_t& scrollY, PrinterSetup& setup)
{
    Data_Prefs& p = *w_Data_Prefs;
    Data_Cote& c = *w_Data_Cote;
    if (version >= 2) {
        Label_Progression(interactive, Translation::dc_ReadingPreferences());
        QCoreApplication::processEvents();

        const QString grid = Lit_Ligne(stream);
        const int64_t gridFields = vk::CountFields(grid, Blanc);
        const auto field = [&grid](int64_t n) { return vk::NthField(grid, Blanc, n); };
        p.pas_Grille = vk::Val(field(1));
        if (gridFields > 1) {
            Module1::Fl_Attir_Grille = field(2) == QStringLiteral("1");
            Palettes_Attir::Montre_Drapeaux();
        }
        if (gridFields > 3) {
            p.fl_Grid_visible = field(3) == QStringLiteral("1");
            p.fl_Grid_dotted = field(4) == QStringLiteral("1");
            p.grid_X = vk::Val(field(5));
            p.grid_Y = vk::Val(field(6));
            p.grid_Divisions = Entier(field(7));
            p.grid_Color = Entier(field(8));
            p.fl_Grid_Isometric = field(9) == QStringLiteral("1");
            if (gridFields > 9)
                p.grid_hexColor = field(10);
            if (gridFields > 10)
                w_mode_display = Entier(field(11));
        }
        p.unite = vk::Val(Lit_Ligne(stream));
        p.unite_Angle = vk::Val(Lit_Ligne(stream));
        p.nb_virgule = Entier(Lit_Ligne(stream));
        if (version > 3.0)
            p.frac_Denominator = Entier(Lit_Ligne(stream));
        p.fl_Affiche_Unite = Lit_Ligne(stream) == QStringLiteral("1");
        if (!Data_Prefs::Unite_Connue(p.unite)) {
            p.pas_Grille = 0.001;
            p.unite = 1;
            p.unite_Angle = 2;
            p.nb_virgule = 6;
            p.frac_Denominator = 64;
            p.fl_Affiche_Unite = false;
        }
        // An angle unit the program does not know, a number past every range included, reads as degrees.
        if (!Data_Prefs::IsKnownAngleUnit(p.unite_Angle))
            p.unite_Angle = 2;

        Lit_Ligne_Cotes(Lit_Ligne(stream));

        // The dash text runs from the first blank to the end of the line, names with blanks
        // included.
        const QString dashLine = Lit_Ligne(stream);
        if (vk::CountFields(dashLine, Blanc) > 1) {
            c.Cote_L2 = Entier(vk::NthField(dashLine, Blanc, 1));
            c.mPointille->Affecte_Str(dashLine.mid(dashLine.indexOf(Blanc) + 1));
        } else {
            c.Cote_L2 = Entier(dashLine);
        }

        const QString radiusLine = Lit_Ligne(stream);
        c.Cote_L3 = Entier(vk::NthField(radiusLine, Blanc, 1));
        const qsizetype firstBlank = radiusLine.indexOf(Blanc);
        const QString rest = firstBlank < 0 ? QString() : radiusLine.mid(firstBlank + 1);
        if (!rest.isEmpty()) {
            c.Cote_L4 = Entier(vk::NthField(rest, SeparateurQZ, 1));
            c.Cote_AdText_R = vk::NthField(rest, SeparateurQZ, 2);
            c.Cote_AdText_D = vk::NthField(rest, SeparateurQZ, 3);
            c.Cote_Flag_RD_G = vk::NthField(rest, SeparateurQZ, 4) == QStringLiteral("1");
            Lit_Parties_Style(rest, c);
        }
        c.Cote_L2Fixed = Lit_Ligne(stream) == QStringLiteral("1");
        c.Cote_AfficheU = Lit_Ligne(stream) == QStringLiteral("1");
        if (version > 5.01) {
            const QString arrow = Lit_Ligne(stream);
            const auto a = [&arrow](int64_t n) { return vk::NthField(arrow, QStringLiteral("\t"), n); };
            c.Cote_Fleche->Affecte(Arrondi(a(1)), Entier(a(2)), Entier(a(3)), vk::Val(a(4)),
                Arrondi(a(5)) == 1, Arrondi(a(6)), Arrondi(a(7)));
            p.s_DFName = Lit_Ligne(stream);
        } else {
            Lit_Ligne(stream);
            Lit_Ligne(stream);
        }
        c.Cote_Unite = vk::Val(Lit_Ligne(stream));
        c.Cote_Nb_virgule = Entier(Lit_Ligne(stream));

        if (version > 3.99) {
            const QString width = Lit_Ligne(stream);
            const QString height = Lit_Ligne(stream);
            const auto w = [&width](int64_t n) { return vk::NthField(width, Blanc, n); };
            const auto h = [&height](int64_t n) { return vk::NthField(height, Blanc, n); };
            if (vk::Val(w(1)) > 250)
                Largeur_Dessin_initiale = Entier(w(1));
            if (vk::Val(h(1)) > 150)
                Hauteur_Dessin_initiale = Entier(h(1));
            dx_origine = vk::Val(w(2));
            dy_origine = vk::Val(h(2));
            scrollX = Entier(w(4));
            scrollY = Entier(h(4));
            // A zoom of 0 is read as 1; what no window can show is brought into range.
            const double zoom = vk::Val(w(5));
            Coef_Zoom = zoom == 0 || !std::isfinite(zoom) ? 1.0 : std::clamp(zoom, 0.0001, 1000.0);
            Lit_Ligne_Largeur(width);
            Lit_Ligne_Hauteur(height);
            if (topRuler && topRuler->ruler)
                topRuler->SetOrigin(dx_origine);
            if (leftRuler && leftRuler->ruler)
                leftRuler->SetOrigin(dy_origine);
        } else if (version > 2.1) {
            Largeur_Dessin_initiale = Entier(Lit_Ligne(stream));
            Hauteur_Dessin_initiale = Entier(Lit_Ligne(stream));
        }

        if (version > 2.101) {
            Label_Progression(interactive, Translation::dc_ReadingLayouts());
            const int64_t last = FichierDessin::Compte(Lit_Ligne(stream), -1);
            // Every layout takes a line of the file: they are made as their lines come, so a
            // damaged count asks for no more than the file holds.
            Layers_Layout.RemoveAll();
            for (int64_t i = 0; i <= last; ++i) {
                const QByteArray line = FichierDessin::Lit_Ligne_Octets(stream);
                auto layout = std::make_shared<::Layout>();
                layout->Lit_Fichier(line, version);
                Layers_Layout.Append(layout);
            }
            Activ_Layout = std::clamp<int64_t>(Entier(Lit_Ligne(stream)), -1, Layers_Layout.LastIndex());
        }

        if (version > 4.401) {
            const int64_t last = FichierDessin::Compte(Lit_Ligne(stream), -1);
            for (int64_t i = 0; i <= last; ++i) {
                auto view = std::make_shared<View_stored>();
                view->name_view = Lit_Ligne(stream);
                view->deltaX_view = vk::Val(Lit_Ligne(stream));
                view->deltaY_view = vk::Val(Lit_Ligne(stream));
                view->zoom_View = vk::Val(Lit_Ligne(stream));
                Views_stored.Append(view);
            }
        }
    }

    Label_Progression(interactive, Translation::dc_ReadingSetup());
    QStringList setupLines;
    while (!stream.EndOfFile())
        setupLines << stream.ReadLine();
    const QString text = Lit_Lignes_Setup(setupLines, version);
    if (!text.isEmpty()) {
        const QString old = MySetupString;
        MySetupString = text;
        setup.SetSetupString(text);
        if (setup.PageHeight() == 0) {
            MySetupString = old;
            setup.SetSetupString(old);
        }
    }
    if (fl_onePage) {
        PageW = static_cast<double>(Largeur_Dessin_initiale + 1);
        PageH = static_cast<double>(Hauteur_Dessin_initiale + 1);
    } else {
        PageW = static_cast<double>(setup.Width());
        PageH = static_cast<double>(setup.Height());
    }
}

// The dimension line. Its writer always puts the run "7 100 7 100 0" between the line width and
// the fraction denominator, so a font name with blanks is found between field 1 and the three
// fields before that run, counted from the right. Without the run where it belongs the fields
// are taken by position.
void WDessin::Lit_Ligne_Cotes(const QString& line)
{
    Data_Cote& c = *w_Data_Cote;
    const vk::Array<QString> fields = vk::Split(line, Blanc);
    const int64_t count = fields.Count();
    c.Cote_L1 = Entier(fields(0));
    int64_t run = 5; // 0-based index of the run's first field when the font has no blank
    if (count > 12) {
        bool found = true;
        for (int64_t i = 0; i < 5; ++i)
            found = found && fields(count - 7 + i) == Suite_Constante.at(i);
        if (found)
            run = count - 7;
    }
    if (count <= 10)
        return;
    QStringList font;
    for (int64_t i = 1; i <= run - 4; ++i)
        font << fields(i);
    c.Cote_TextFont = font.join(Blanc);
    c.Cote_TextSize = Entier(fields(run - 3));
    c.Cote_Option1 = Entier(fields(run - 2));
    c.Cote_LineSize = vk::Val(fields(run - 1));
    c.Cote_Frac_Denominator = Entier(fields(run + 5));
    if (count > run + 6)
        fl_AttrFreeLine = Entier(fields(run + 6));
}
