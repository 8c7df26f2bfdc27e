#include "settings/pathkind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

PathKind pathKind(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return PathKind::Missing;
        case ELOOP:
            return PathKind::LinkLoop;
        case EACCES:
            return PathKind::Unreachable;
        default:
            return PathKind::Other;
        }
    }
    if (S_ISREG(status.st_mode)) return PathKind::RegularFile;
    if (S_ISDIR(status.st_mode)) return PathKind::Directory;
    if (S_ISFIFO(status.st_mode)) return PathKind::Fifo;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return PathKind::Device;
    if (S_ISSOCK(status.st_mode)) return PathKind::Socket;
    return PathKind::Other;
}

QString pathKindPhrase(PathKind kind) {
    switch (kind) {
    case PathKind::Missing:
    case PathKind::RegularFile:
        return {};
    case PathKind::Directory:
        return QCoreApplication::translate("SettingsStore", "a directory");
    case PathKind::Fifo:
        return QCoreApplication::translate("SettingsStore", "a FIFO");
    case PathKind::Device:
        return QCoreApplication::translate("SettingsStore", "a device");
    case PathKind::Socket:
        return QCoreApplication::translate("SettingsStore", "a socket");
    case PathKind::LinkLoop:
        return QCoreApplication::translate("SettingsStore", "a symbolic link loop");
    case PathKind::Unreachable:
        return QCoreApplication::translate("SettingsStore", "not readable");
    case PathKind::Other:
        break;
    }
    return QCoreApplication::translate("SettingsStore", "not a file");
}

QString symbolicLinkEnd(const QString& path) {
    // The kernel gives up after 40 links; so does this.
    QString current = path;
    for (int links = 0; links <= 40; ++links) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        current = info.symLinkTarget();
    }
    return {};
}
