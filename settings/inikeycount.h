#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The number of different keys an INI file's text names on its lines, each
// line taken by itself: a "key=..." line counts once per section and key
// (percent escapes in keys decoded, so that a key with a bracket written
// as "%28" and the same key written plain are one key); lines starting with ";" are comments;
// "[General]" holds the keys without a section; any other line counts as a key of its own.
//
// Qt's reader joins lines: after a backslash at a line's end, and while a
// double quote is open. Qt never writes such lines, so a store that Qt reads
// back with fewer keys than this has lost lines in the reading: one stray
// double quote, say, swallows the rest of the file.
qsizetype iniKeyCount(QByteArrayView text);

// The number of lines iniKeyCount counts, repeated keys included: never less
// than iniKeyCount, and quicker to find.
qsizetype iniKeyLineCount(QByteArrayView text);
