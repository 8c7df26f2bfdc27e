#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The number of different keys an INI file's text names, counted line by
// line the way Qt's INI reader splits it into lines: a line goes on past a
// backslash at its end and past line ends inside double quotes; a ";"
// outside quotes ends it, and a line starting with ";" is a comment. Each
// "key=..." line counts once per section and key (percent escapes in keys
// decoded, so "Text3%285%29" and "Text3(5)" are one key); "[General]" holds
// the keys without a section.
//
// A store that Qt reads back with fewer keys than this has lost lines in the
// reading: one stray double quote, say, swallows the rest of the file.
qsizetype iniKeyCount(QByteArrayView text);
