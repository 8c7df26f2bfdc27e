#include "bench/settings/largestore.h"

QByteArray largeStore(int shape) {
    QByteArray text("[DP]\nDP=\"###,##0.00\"\n\n[Startup]\nUSDollarBase=False\n\n[Values]\n");
    for (int slot = 0; slot <= 22; ++slot)
        text += "Text3%28" + QByteArray::number(slot) + "%29=1.5\n";
    text.reserve(LargeStoreBytes + 4096);
    for (int section = 0; text.size() < LargeStoreBytes; ++section) {
        text += "\n[Section" + QByteArray::number(section) + "]\n";
        if (shape == 0) {
            for (int key = 0; key < 100; ++key)
                text += "Key" + QByteArray::number(key)
                        + "=a value of some forty characters, no more\n";
        } else {
            text += "Big=" + QByteArray(qsizetype{1024} * 1024, 'x') + '\n';
        }
    }
    return text;
}
