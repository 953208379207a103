/*
 * Fills a recent-files entry from a file and matches files against its stored path.
 */
#include "app/preferences/TFile.h"

#include "platform/base/ErrorGuard.h"

QString TFile::Sans_Extension(const QString& name)
{
    if (name.endsWith(QStringLiteral(".vrkd"), Qt::CaseInsensitive))
        return name.left(name.size() - 5);
    return name;
}

void TFile::AffecteName(const vk::FileRef& file)
{
    try {
        // Both strings are obtained before either field changes, so a throw here leaves the old
        // path and name paired.
        const QString path = file.NativePath();
        const QString name = Sans_Extension(file.DisplayName());
        TAbsolutePath = path;
        TDisplayName = name;
    }
    VK_CATCH("TFile:AffecteName")
}

bool TFile::IsTheSame(const vk::FileRef& file) const
{
    try {
        return file.NativePath() == TAbsolutePath;
    }
    VK_CATCH("TFile:IsTheSame", false)
}
