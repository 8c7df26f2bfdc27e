#include "bench/settings/largestore.h"

#include "settings/settingskeys.h"

QByteArray largeStore(int shape) {
    using namespace SettingsKeys;
    QString head = u'[' + formatSection + QStringLiteral("]\n") + formatKey + QStringLiteral("=\"")
                   + twoDecimalsFormat + QStringLiteral("\"\n\n[") + startupSection
                   + QStringLiteral("]\n") + dollarBaseKey + u'=' + falseText
                   + QStringLiteral("\n\n[") + ratesSection + QStringLiteral("]\n");
    // The rate keys as the store writes them, brackets percent-encoded.
    for (int slot = 0; slot <= 22; ++slot) {
        QString key = rateKey(movrant::RateSetKind::PerEuro, slot);
        key.replace(u'(', QStringLiteral("%28")).replace(u')', QStringLiteral("%29"));
        head += key + QStringLiteral("=1.5\n");
    }
    QByteArray text = head.toLatin1();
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
