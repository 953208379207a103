/*
 * Feeds small catalogues to the translation reader and checks which texts come out. The first
 * tests work on bytes and strings in memory: line parsing, escapes, and the file tags made from a
 * language code. The later ones write real files into temporary folders and load them through an
 * ordered folder list, where a later entry overrides an earlier one. Lookups go through a helper
 * that turns a missing entry into a visible marker, so absence can be compared like any text.
 */
#include "common/translation/TranslationCatalogue.h"

#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A literal passed here is converted to QByteArray up to its first zero byte, so test input cannot
// contain one.
Translation::Catalogue parse(const QByteArray& bytes)
{
    Translation::Catalogue catalogue;
    vk::LineReader reader(bytes);
    catalogue.read(reader);
    return catalogue;
}

QString translation(const Translation::Catalogue& catalogue, const char* fullName)
{
    const QString* text = catalogue.find(QString::fromLatin1(fullName));
    return text ? *text : QStringLiteral("<none>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile::open creates the file but not its parent folders, so they must exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT macros need a function returning void, and a failure leaves only this helper: the
    // calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(TranslationCatalogue, ReadsEntriesAndSkipsDamagedLines)
{
    // The input mixes CRLF, lone CR and LF endings after a byte order mark, and its last line has
    // no ending at all.
    const Translation::Catalogue catalogue = parse("\xEF\xBB\xBF"
                                                   "# comment\tthat looks like an entry\r\n"
                                                   "Translation.dc_A\tfirst\r\n"
                                                   "\r\n"
                                                   "Translation.dc_B\t  blanks kept  \r"
                                                   "Translation.dc_C\tinner\ttab\n"
                                                   "no tab on this line\n"
                                                   "\tno name\n"
                                                   "Translation.dc_D\t\n"
                                                   "  Translation.dc_E  \tname trimmed\n"
                                                   "Translation.dc_A\tsecond\n"
                                                   "Translation.dc_F\tbad \xFF byte");
    // The five are A, B, C, E and F: the repeated A counts once, and D, with nothing after its
    // tab, is not stored.
    EXPECT_EQ(catalogue.size(), 5);
    EXPECT_EQ(translation(catalogue, "Translation.dc_A"), QStringLiteral("second"));
    EXPECT_EQ(translation(catalogue, "Translation.dc_B"), QStringLiteral("  blanks kept  "));
    // Only the first tab separates name from text; later ones belong to the text.
    EXPECT_EQ(translation(catalogue, "Translation.dc_C"), QStringLiteral("inner\ttab"));
    EXPECT_EQ(translation(catalogue, "Translation.dc_D"), QStringLiteral("<none>"));
    EXPECT_EQ(translation(catalogue, "Translation.dc_E"), QStringLiteral("name trimmed"));
    // A byte that is not valid UTF-8 becomes U+FFFD and the rest of the line survives.
    EXPECT_EQ(translation(catalogue, "Translation.dc_F"), QStringLiteral("bad \uFFFD byte"));
    // Names are matched with their case.
    EXPECT_EQ(translation(catalogue, "translation.dc_a"), QStringLiteral("<none>"));
}

TEST(TranslationCatalogue, Escapes)
{
    // Raw strings hold each backslash as typed. A doubled backslash is consumed as a pair, so the
    // n after it stays a letter instead of making a line break. Unknown escapes such as \d, and a
    // lone backslash at the end, are kept unchanged.
    const struct {
        QString written;
        QString meant;
    } cases[] = {
        { QStringLiteral(R"(one\ntwo)"), QStringLiteral("one\ntwo") },
        { QStringLiteral(R"(\r\n\t)"), QStringLiteral("\r\n\t") },
        { QStringLiteral(R"(back\\n)"), QStringLiteral("back\\n") },
        { QStringLiteral(R"(C:\dir\x)"), QStringLiteral("C:\\dir\\x") },
        { QStringLiteral(R"(ends with \)"), QStringLiteral("ends with \\") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translation::unescapeCatalogueText(c.written), c.meant) << c.written.toStdString();
}

TEST(TranslationCatalogue, LanguageTags)
{
    // Tags run from general to regional, and the comparison depends on that order. Either
    // separator is accepted and comes out as an underscore; a malformed code gives an empty list,
    // not a shortened one.
    const struct {
        QString language;
        QStringList tags;
    } cases[] = {
        { QStringLiteral("fr"), { QStringLiteral("fr") } },
        { QStringLiteral("fr-CA"), { QStringLiteral("fr"), QStringLiteral("fr_CA") } },
        { QStringLiteral("zh_Hans_CN"),
            { QStringLiteral("zh"), QStringLiteral("zh_Hans"), QStringLiteral("zh_Hans_CN") } },
        // Nothing that could name a file outside the catalogue folders.
        { QStringLiteral("../fr"), {} },
        { QStringLiteral("fr/../../x"), {} },
        { QStringLiteral("fr__CA"), {} },
        { QStringLiteral("fr-"), {} },
        { QStringLiteral("fr CA"), {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translation::catalogueLanguages(c.language), c.tags) << c.language.toStdString();
}

TEST(TranslationCatalogue, UserFilesAndRegionalFilesOverride)
{
    QTemporaryDir program;
    QTemporaryDir user;
    ASSERT_TRUE(program.isValid() && user.isValid());
    writeFile(program.filePath(QStringLiteral("fr.catalogue")),
        "Translation.dc_A\tprogram fr\nTranslation.dc_B\tprogram fr\nTranslation.dc_C\tprogram fr\n");
    writeFile(program.filePath(QStringLiteral("fr_CA.catalogue")), "Translation.dc_B\tprogram fr_CA\n");
    writeFile(user.filePath(QStringLiteral("fr.catalogue")), "Translation.dc_A\tuser fr\n");
    // Neither a folder nor a file far bigger than a catalogue is read.
    QDir(user.path()).mkdir(QStringLiteral("fr_CA.catalogue"));
    // The file starts with a valid entry, so an empty result proves it was refused for its size,
    // not that it held nothing to read. The filler alone reaches the limit, and the entry line
    // takes it 22 bytes over.
    QByteArray huge("Translation.dc_C\thuge\n");
    huge.append(Translation::maxCatalogueBytes, '#');
    writeFile(program.filePath(QStringLiteral("de.catalogue")), huge);

    // Order matters: the user's folder is last, so its entries replace the program's.
    const QList<vk::FileRef> folders { vk::FileRef(program.path()), vk::FileRef(user.path()) };
    const Translation::Catalogue canadian = Translation::loadCatalogue(folders, QStringLiteral("fr-CA"));
    EXPECT_EQ(translation(canadian, "Translation.dc_A"), QStringLiteral("user fr"));
    // The regional file replaces B alone; C, which it lacks, still comes from the general one.
    EXPECT_EQ(translation(canadian, "Translation.dc_B"), QStringLiteral("program fr_CA"));
    EXPECT_EQ(translation(canadian, "Translation.dc_C"), QStringLiteral("program fr"));

    // Three ways to end up empty without failing: a refused file, a language with no file, and no
    // folders to search.
    EXPECT_TRUE(Translation::loadCatalogue(folders, QStringLiteral("de")).isEmpty());
    EXPECT_TRUE(Translation::loadCatalogue(folders, QStringLiteral("it")).isEmpty());
    EXPECT_TRUE(Translation::loadCatalogue({}, QStringLiteral("fr")).isEmpty());
}

// A program installed in bin/ reads the catalogues under share/vorkanda/ of its installation; a
// program in a build reads those beside it.
TEST(TranslationCatalogue, ProgramFindsCataloguesBesideItAndUnderItsShareFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString installed = root.filePath(QStringLiteral("usr/bin"));
    const QString built = root.filePath(QStringLiteral("build/src"));
    ASSERT_TRUE(QDir().mkpath(installed) && QDir().mkpath(built));
    writeFile(root.filePath(QStringLiteral("usr/share/vorkanda/translations/de.catalogue")),
        "Translation.dc_A\tinstalled\n");
    writeFile(built + QStringLiteral("/translations/de.catalogue"), "Translation.dc_A\tbuilt\n");

    // Takes the folder the program runs from, not a catalogue folder, so the search for catalogues
    // is tested along with the loading.
    const auto read = [](const QString& program) {
        return translation(
            Translation::loadCatalogue(
                Translation::programCatalogueFolders(vk::FileRef(program)), QStringLiteral("de")),
            "Translation.dc_A");
    };
    // Nothing lies beside usr/bin, so this text can only come from the share folder next to it.
    EXPECT_EQ(read(installed), QStringLiteral("installed"));
    EXPECT_EQ(read(built), QStringLiteral("built"));
    // The user's folder comes after the program's, so that the user's files win.
    const QList<vk::FileRef> all = Translation::catalogueFolders();
    // An ASSERT, because first() and last() below need a list that is not empty.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.first().NativePath(),
        Translation::programCatalogueFolders(vk::applicationFolder()).first().NativePath());
    EXPECT_TRUE(all.last().NativePath().endsWith(QStringLiteral("/Vorkanda/translations")))
        << all.last().NativePath().toStdString();
}
