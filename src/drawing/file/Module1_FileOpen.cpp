#include "drawing/file/Module1_FileOpen.h"

#include "common/AppServices.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemoryLeft.h"
#include "platform/files/WholeFiles.h"
#include "platform/process/FileConverter.h"
#include "platform/ui/Ui.h"
#include "xmlimport/PCXML_Import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QRect>
#include <QSizeF>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

namespace Module1 {

namespace {

bool Finit_Par(const QString& name, const QString& ending)
{
    return name.endsWith(ending, Qt::CaseInsensitive);
}

// Whether an open drawing's Window-menu entry bears that name, letter case ignored.
bool Deja_Ouvert(const QString& name)
{
    QMenu* menu = MWindows::Menu();
    if (menu == nullptr)
        return false;
    for (QAction* action : menu->actions()) {
        auto* entry = dynamic_cast<MWindows*>(action);
        if (entry != nullptr && entry->text().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The part of `path` (a folder on its way, or the file itself) whose name on the disk is not
// UTF-8 text: it reaches the program with U+FFFD in place of its bytes and names nothing, so what
// lies there cannot be reached by its name. Empty when every part is there or is simply missing.
QString PartNotText(const QString& path)
{
    QString reached;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        reached += QLatin1Char('/') + part;
        if (QFileInfo::exists(reached) || QFileInfo(reached).isSymLink())
            continue;
        return vk::FileRef(reached).NameIsNotText() ? reached : QString();
    }
    return {};
}

// Why the file cannot be opened, in words that name the file, or the folder on its way, at fault.
QString WhyItCannotBeOpened(const vk::FileRef& file)
{
    const QString path = file.NativePath();
    const auto shown = [](const QString& part) { return QDir::toNativeSeparators(part); };
    if (const QString part = PartNotText(path); !part.isEmpty()) {
        return part == path ? Translation::dc_FileNameNotText().arg(shown(part))
                            : Translation::dc_FolderNameNotText().arg(shown(part));
    }
    const QByteArray bytes = QFile::encodeName(path);
    struct stat status { };
    if (::stat(bytes.constData(), &status) != 0) {
        const int error = errno;
        if (error != ENOENT)
            return Translation::dc_CannotBeReadBecause().arg(shown(path), qt_error_string(error));
        // The first part that is missing: a folder on the way, or the file itself (or what the
        // file, a link, points to).
        QString reached;
        for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            reached += QLatin1Char('/') + part;
            if (reached != path && !QFileInfo::exists(reached))
                return Translation::dc_FolderDoesNotExist().arg(shown(reached));
        }
        if (QFileInfo(path).isSymLink())
            return Translation::dc_LinkLeadsNowhere().arg(shown(path));
        return Translation::dc_FileDoesNotExist().arg(shown(path));
    }
    if (::access(bytes.constData(), R_OK) != 0)
        return Translation::dc_CannotBeReadBecause().arg(shown(path), qt_error_string(errno));
    return Translation::dc_CannotBeReadBecause().arg(shown(path), qt_error_string(EACCES));
}

// A file that cannot be reached by its name, or that the system does not let the program read, is
// refused with one message: the file that cannot be opened, and the true reason under it.
bool RefusedAsUnopenable(const vk::FileRef& file, bool unreadableToo)
{
    if (PartNotText(file.NativePath()).isEmpty() && (!unreadableToo || file.IsReadable()))
        return false;
    vk::ui().beep();
    vk::ui().beep();
    vk::MessageDialog dialog;
    dialog.Icon = vk::MessageIcon::Caution;
    dialog.Message = Translation::dc_CannotBeOpened().arg(file.Name());
    dialog.Explanation = WhyItCannotBeOpened(file);
    vk::ui().showMessage(dialog);
    return true;
}

// An item that is there but is no file (a folder, a named pipe, a device: reading a pipe would
// wait for a writer without end) is refused with a word.
bool Pas_Un_Fichier(const vk::FileRef& file)
{
    if (!vk::IsNotAFile(file.NativePath()))
        return false;
    vk::ui().beep();
    vk::ui().beep();
    vk::ui().msgBox(Translation::dc_NotAFileCannotBeOpened().arg(vk::NotAFileWords(file.Name())),
        vk::MessageIcon::Caution);
    return true;
}

// The bytes a file's kind is told by: a drawing's first line, a DXF file's first group.
constexpr qint64 kHeadLength = 4096;

// The first line of a file's first bytes, after a UTF-8 byte-order mark, without its line end.
QString TakeFirstLine(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    qsizetype end = 0;
    while (end < head.size() && head[end] != '\r' && head[end] != '\n')
        ++end;
    return QString::fromUtf8(head.first(end));
}

// A file that is there and can be read but is not what its name says (a text named as a drawing
// or as a DXF file, an empty file) opens nothing and is told so, `words` naming it.
void TellNotWhatItsNameSays(const vk::FileRef& file, const QString& words)
{
    vk::ui().beep();
    vk::ui().beep();
    vk::ui().msgBox(words.arg(file.Name()), vk::MessageIcon::Caution);
}

// A drawing that holds nothing of the user's: untitled, with no file, no object and no change.
bool HoldsNothing(const WDessin& window)
{
    return !window.MyFile.isValid() && window.Dim_Liste == 0 && !window.Fl_Fichiermodifie
        && window.WName.startsWith(Translation::dc_defautfilename());
}

// The wait cursor and the progress window for the time of a reading, taken away on every path.
class Attente_Lecture {
public:
    Attente_Lecture()
    {
        DialogRead& progress = DialogRead::Instance();
        progress.ProgressBar1.Set_Value(-1);
        progress.Show();
    }
    ~Attente_Lecture()
    {
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
    }
    Attente_Lecture(const Attente_Lecture&) = delete;
    Attente_Lecture& operator=(const Attente_Lecture&) = delete;

private:
    const WaitCursor mCursor;
};

// A side of a window just filled: cut to what the drawing needs when it is longer, lengthened to
// it as far as `room` allows when it is shorter, never below the window's minimum.
int Ajuste(int current, int minimum, double needed, int room)
{
    const double wanted = std::clamp(needed, -1.0e9, 1.0e9);
    int length = current;
    if (length > wanted)
        length = static_cast<int>(std::trunc(wanted));
    else if (length < wanted && length < room)
        length = static_cast<int>(std::trunc(std::min<double>(wanted, room)));
    return std::max(length, minimum);
}

// How far the drawing's objects reach right and down, in drawing units.
QSizeF Etendue_Objets(const WDessin& window)
{
    double right = 0;
    double bottom = 0;
    for (int64_t i = 1; i <= window.Dim_Liste && i <= window.Liste_Objet.LastIndex(); ++i) {
        const Objet_Dessin& object = *window.Liste_Objet(i);
        if (std::isfinite(object.Max_x))
            right = std::max(right, object.Max_x);
        if (std::isfinite(object.Max_y))
            bottom = std::max(bottom, object.Max_y);
    }
    return { right, bottom };
}

// The memory a reading of the program's drawings, DXF files and property lists holds for each byte
// of the file, at most: a line's bytes and its text, of two bytes a character.
constexpr int64_t kReadingBytesPerByte = 3;

} // namespace

bool RefusedAsTooLarge(const vk::FileRef& file, const QString& shownName)
{
    const qint64 size = QFileInfo(file.NativePath()).size();
    if (vk::ReadingFits(size, kReadingBytesPerByte))
        return false;
    const auto shown = [](int64_t bytes) {
        return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    };
    vk::ui().beep();
    vk::ui().beep();
    vk::MessageDialog dialog;
    dialog.Icon = vk::MessageIcon::Caution;
    dialog.Message
        = Translation::dc_TooLargeToOpen().arg(shownName.isEmpty() ? file.Name() : shownName, shown(size));
    dialog.Explanation = Translation::dc_TooLargeForTheMemory().arg(
        shown(std::max<int64_t>(vk::MemoryTheSystemCanGive(), 0)));
    vk::ui().showMessage(dialog);
    return true;
}

void Test_and_Open(const vk::FileRef& file)
{
    try {
        if (!file.isValid())
            return;
        Dernier_Dossier = file.Parent();
        if (RefusedAsUnopenable(file, true))
            return;
        if (Deja_Ouvert(file.Name())) {
            vk::MessageDialog dialog;
            dialog.Icon = vk::MessageIcon::Caution;
            dialog.Message = Translation::dc_already_opened();
            dialog.Explanation = Translation::dc_open_anyway();
            dialog.ActionCaption = Translation::dc_Open();
            dialog.CancelCaption = Translation::dc_CancelButton();
            if (vk::ui().showMessage(dialog) != vk::MessageButton::Action)
                return;
        }
        Do_OpenFile(file);
    }
    VK_CATCH("App1:Test_and_Open")
}

void Do_OpenFile(const vk::FileRef& file)
{
    try {
        if (RefusedAsUnopenable(file, false) || Pas_Un_Fichier(file))
            return;
        const QString name = file.Name();
        if (Finit_Par(name, QStringLiteral(".plist"))) {
            if (!RefusedAsTooLarge(file))
                PCXML_class::LoadPCFile(file);
            return;
        }
        QFile input(file.NativePath());
        if (!input.open(QIODevice::ReadOnly)) {
            RefusedAsUnopenable(file, true);
            return;
        }
        const QByteArray head = input.read(kHeadLength);
        input.close();
        const QString first = TakeFirstLine(head);
        if (first.compare(QStringLiteral("VRKD"), Qt::CaseInsensitive) == 0
            || first.compare(QStringLiteral("MVRKD"), Qt::CaseInsensitive) == 0) {
            if (!RefusedAsTooLarge(file))
                Do_OpenVRKDFile(file);
            return;
        }
        const bool dwg = Finit_Par(name, QStringLiteral(".dwg"));
        const bool dxf = Finit_Par(name, QStringLiteral(".dxf"));
        // What is no DWG drawing by the converter's own rule, or no DXF file, is told before the
        // converter runs or the options of a DXF file are asked. A DXF file is weighed by the
        // import, which weighs the one a DWG file is converted to.
        if ((dwg && vk::ConverterReadsAsDwg(head)) || (dxf && vk::BeginsAsDxf(head)))
            application::OpenDwgOrDxf(file, name.right(4));
        else
            TellNotWhatItsNameSays(file,
                dwg       ? Translation::dc_NotADwgDrawing()
                    : dxf ? Translation::dc_NotADxfFile()
                          : Translation::dc_NotADrawingOfThisProgram());
    }
    VK_CATCH("App1:Do_OpenFile")
}

void Ajuste_Au_Dessin(WDessin& window, double margin)
{
    // What stands round the canvas (the rulers, the scroll bars, the bar of controls) comes on top
    // of what the canvas shows: the page or the objects, whichever reach further.
    const QSize around = window.Canvas1 != nullptr ? window.size() - window.Canvas1->size() : QSize();
    const QSizeF objects = Etendue_Objets(window);
    const double wide = std::max(static_cast<double>(window.Largeur_Dessin_initiale), objects.width());
    const double high = std::max(static_cast<double>(window.Hauteur_Dessin_initiale), objects.height());
    // The room: what the palettes leave to the drawings, else the whole window area.
    QRect room = Place_Libre_Dessins();
    if (room.isEmpty())
        room = Zone_Dessins();
    const int width = Ajuste(window.width(), window.minimumWidth(),
        around.width() + static_cast<double>(window.Print_dx) + window.Coef_Zoom * wide + margin,
        std::max(room.width(), window.width()));
    const int height = Ajuste(window.height(), window.minimumHeight(),
        around.height() + static_cast<double>(window.Print_dy) + window.Coef_Zoom * high + margin,
        std::max(room.height(), window.height()));
    QRect bounds(window.pos(), QSize(width, height));
    // Grown, it stays inside the room where it can.
    if (!room.isEmpty() && (width > window.width() || height > window.height()))
        bounds = Cadre_Dans_Zone(bounds, room);
    window.setGeometry(bounds);
}

void Do_OpenVRKDFile(const vk::FileRef& file)
{
    try {
        vk::Ref<WDessin> window;
        const vk::Ref<WDessin> previous = Dessin_Courant;
        {
            Attente_Lecture waiting;
            // The reading sets the rulers' origin and the fitting their size: they are drawn
            // once, after both.
            Regles_Tenues rulers;
            window = New_Dessin(true, rulers);
            if (!window)
                return;
            // A file that could not be read whole opens nothing: the reader has said why. The
            // window goes without a question, and the program goes on even with no drawing left.
            if (!window->Open_File(file, true)) {
                Abandonne_Fenetre_Dessin(window, previous);
                return;
            }
            Ajuste_Au_Dessin(*window, 20);
        }
        window->Update_Menu_Views();
        window->Update_Menu_LayersLayout();
        window->WP_Coef_Zoom = -1;
        Montre_Fenetre_Dessin(*window);
        window->setFocus();
        Dernier_Dessin = window;
        // The empty drawing that the start made, left untouched, gives its place to the drawing
        // opened, as it would have had the drawing been given at start.
        if (previous && previous != window && Nb_Fenetres_Dessin == 2 && HoldsNothing(*previous))
            previous->close();
    }
    VK_CATCH("Module1:Do_OpenVRKDFile")
}

} // namespace Module1
