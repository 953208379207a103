// The system clipboard, looked at each time the program becomes active, once per change of it:
// an activation while it holds what it held at the last look takes nothing from it, so that
// whatever it holds (a text of a hundred megabytes) costs nothing then.
//
// A vector picture goes without a question into the internal object clipboard. Drawing text or
// DXF text is offered, after a question, as a new drawing without a file; the clipboard's text is
// emptied once that drawing exists, and a text the user declined is not offered again until the
// clipboard changes. The kind of a text is read from its start alone, and on X11 another
// program's text is taken whole from it only when that start is a drawing's or a DXF file's.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"
#include "platform/files/UserFolders.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Encodings.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/Ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

namespace {

// The clipboard format of vector pictures.
const QString Format_Image_Vectorielle = QStringLiteral("image/svg+xml");

// The characters of a text that its kind is read from: a drawing names itself on its first line,
// a DXF file on its sixth, both within a few dozen characters.
constexpr qsizetype kKindReadFrom = 64 * 1024;

// Line `index` (from 0) of the text, when it lies whole within the text's first kKindReadFrom
// characters; empty beyond the text's end; none when the line goes on past them. Lines end at
// CR LF, LF or a lone CR, so text copied from programs of any system is recognised.
std::optional<QStringView> Ligne(QStringView text, qsizetype index)
{
    const QStringView start = text.first(std::min(text.size(), kKindReadFrom));
    const bool cut = start.size() < text.size();
    qsizetype from = 0;
    for (qsizetype line = 0;; ++line) {
        qsizetype end = from;
        while (end < start.size() && start[end] != u'\n' && start[end] != u'\r')
            ++end;
        if (end == start.size() && cut)
            return std::nullopt;
        if (line == index)
            return start.sliced(from, end - from);
        if (end == start.size())
            return QStringView();
        from = end + (start[end] == u'\r' && end + 1 < start.size() && start[end + 1] == u'\n' ? 2 : 1);
    }
}

bool Egal(const std::optional<QStringView>& line, QLatin1StringView expected)
{
    return line && line->compare(expected, Qt::CaseInsensitive) == 0;
}

// The clipboard's text when it may be a drawing or a DXF text, else none. Another program's text
// on X11 comes whole from that program whenever it is asked for: its start is read first, and the
// whole text only when that start is a drawing's or a DXF file's.
QString TexteAOffrir(const QClipboard& clipboard, const QMimeData& data)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb") || clipboard.ownsClipboard())
        return data.text();
    // A text's kind is read from its first kKindReadFrom characters: four bytes of UTF-8 for each
    // leave more of them than that when the text goes on, as the reading of its kind needs.
    const vk::ClipboardText read = vk::ReadClipboardText(4 * kKindReadFrom, [](const QString& start) {
        return Vorkanda::Genre_Texte_PressePapiers(start) != Vorkanda::Genre_Texte::Aucun;
    });
    switch (read.outcome) {
    case vk::ClipboardText::Outcome::CannotTell:
        return data.text();
    case vk::ClipboardText::Outcome::NoAnswer:
        return QString();
    case vk::ClipboardText::Outcome::Read:
        break;
    }
    return read.whole ? read.text : QString();
}

} // namespace

Vorkanda::Genre_Texte Vorkanda::Genre_Texte_PressePapiers(const QString& text)
{
    if (Egal(Ligne(text, 0), QLatin1StringView("VRKD")))
        return Genre_Texte::Dessin;
    // In a DXF file the sixth line names the first variable of the header section.
    if (Egal(Ligne(text, 5), QLatin1StringView("$ACADVER")))
        return Genre_Texte::DXF;
    return Genre_Texte::Aucun;
}

void Vorkanda::Importe_PressePapiers()
{
    // Unchanged since the last look: its picture went in then, and its text was offered then,
    // or was none to offer. Objects the user copied inside the program since stay, and a text
    // declined is not asked about again.
    if (!Fl_PressePapiers_Change)
        return;
    Fl_PressePapiers_Change = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return;
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr)
        return;
    // Both taken first: importing a picture runs windows, and the clipboard data may change. The
    // picture before the text, whose reading may leave the rest of its transfer passing on.
    std::optional<QByteArray> vectorPicture;
    if (data->hasFormat(Format_Image_Vectorielle))
        vectorPicture = data->data(Format_Image_Vectorielle);
    const QString text = data->hasText() ? TexteAOffrir(*clipboard, *data) : QString();

    if (vectorPicture) {
        const std::shared_ptr<vk::Picture> picture = Service.Lit_Image_Vectorielle(*vectorPicture);
        if (picture && Service.A_Des_Formes(picture))
            Importe_Image(picture);
    }

    const Genre_Texte genre = Genre_Texte_PressePapiers(text);
    if (genre != Genre_Texte::Aucun)
        Importe_Texte(text, genre);
}

void Vorkanda::Importe_Image(const std::shared_ptr<vk::Picture>& picture)
{
    Service.Copie_Image_Vectorielle(picture);
}

void Vorkanda::Importe_Texte(const QString& text, Genre_Texte genre)
{
    const bool drawing = genre == Genre_Texte::Dessin;
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = drawing ? Translation::dc_VRKD_clipboard() : Translation::dc_DXF_clipboard();
    question.ActionCaption = Translation::dc_yes();
    question.AlternateCaption = Translation::dc_No();
    if (vk::ui().showMessage(question) != vk::MessageButton::Action)
        return;

    // A file of the run's own temporary folder under a name nobody else can take; it goes when
    // this scope ends, whatever the opener did.
    const QByteArray bytes = drawing ? text.toUtf8() : vk::encodeWindows1252(text);
    std::unique_ptr<QTemporaryFile> temporary;
    try {
        temporary = std::make_unique<QTemporaryFile>(
            vk::temporaryFolder().Child(QStringLiteral("TempClipBoardFile.XXXXXX")).NativePath());
    } catch (const vk::IOException&) {
        temporary.reset();
    }
    if (!temporary || !temporary->open() || temporary->write(bytes) != bytes.size() || !temporary->flush()) {
        vk::ui().beep();
        vk::ui().beep();
        return;
    }
    temporary->close();
    const vk::FileRef file(temporary->fileName());

    const vk::Ref<WDessin> before = Module1::Dernier_Dessin;
    if (drawing)
        Service.Do_OpenVRKDFile(file);
    else
        Service.Do_Open_DWg_DXF_File(file, QStringLiteral(".dxf"));
    const vk::Ref<WDessin> opened = Module1::Dernier_Dessin;

    // Only a window that this open made is marked: when the open failed, Dernier_Dessin still
    // names an earlier drawing, which must keep its file and its state; the clipboard then
    // keeps its text too.
    if (!opened || opened.get() == before.get())
        return;
    opened->MyFile = vk::FileRef();
    opened->Fl_Fichiermodifie = true;
    opened->setWindowModified(true);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString());
}
