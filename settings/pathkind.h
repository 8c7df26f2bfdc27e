#pragma once

#include <QString>

// What a path names on disk, symbolic links followed to their end.
enum class PathKind {
    Missing,  // nothing there yet (also a link to nothing, or a path through a file)
    RegularFile,
    Directory,
    Fifo,
    Device,  // character or block device
    Socket,
    LinkLoop,     // symbolic links that never end in anything
    Unreachable,  // a folder on the way may not be searched
    Other,
};

// Looks without opening anything, so a FIFO or a device is never touched.
PathKind pathKind(const QString& path);

// The kind in a sentence "<path> is <phrase>": "a FIFO", "a directory",
// "a device", "a socket", "a symbolic link loop", "not readable", "not a file";
// empty for Missing and RegularFile.
QString pathKindPhrase(PathKind kind);

// The last name a chain of symbolic links starting at path leads to (the
// path itself when it is no link); empty for a loop. The name may not exist.
QString symbolicLinkEnd(const QString& path);
